// Every action that stakes, decides or pays, ended after each of its commits: see
// tests/support/KillEveryCommit.h for what holds after each restart.
#include "tests/support/KillEveryCommit.h"

#include "framework/core/Deployment.h"
#include "framework/core/Json.h"
#include "framework/core/PSPlayer.h"

namespace testing {
namespace {

constexpr std::int64_t kBankroll = 10'000'000;
constexpr double kVideoSeconds = 5.5;

class KillEveryCommit;

struct Action {
  const char* name;
  void (KillEveryCommit::*prepare)();
  void (KillEveryCommit::*act)();
  void (KillEveryCommit::*resume)() = nullptr;
  bool greets = false;  // The first start's welcome gift is the action.
  // The wheel's seed stops it off the wedge that it shows before its first spin, so that a restart that
  // shows the wheel unturned can't pass for one that shows its result.
  std::uint64_t seed = 1;
  // For a reward given once: what the player tries after the restart to be paid again.
  void (KillEveryCommit::*again)() = nullptr;
  bool againDrawsAnew = false;
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

class KillEveryCommit : public KillEveryCommitTest, public WithParamInterface<Action> {
 public:
  void StartGame() override {
    KillEveryCommitTest::StartGame();
    Dervanto::SetDeploymentSetting("deep_link_awards", R"({"42": {"amount": 1000, "title": "Gift"}})");
  }

  // Arrivals and their steps, each by real taps from a new player's first start.

  void Arrived() { CloseDialogs(); }
  // The lobby, with the day's hourly bonus collected so that no reminder opens over a table.
  void InTheLobby() {
    Arrived();
    TapAndWait("HourlyBonus", 4);
    SetBalance(kBankroll);
  }
  void AtThePokerTable() {
    InTheLobby();
    Tap("PokerTab");
    Tap("HandCounts/3");
    TapAndWait("JacksOrBetterVideoPoker", 2);
  }
  void Dealt() {
    AtThePokerTable();
    Deal();
  }
  void Held() {
    Dealt();
    Hold();
  }
  // Plays rounds, holding nothing, until one wins.
  void Won() {
    AtThePokerTable();
    for (int round = 0; !CanTap("DoubleUp"); ++round) {
      ASSERT_LT(round, 40) << "No round won";
      Deal();
      Draw();
    }
  }
  void DoublingUp() {
    Won();
    DoubleUp();
  }
  void AtTheKenoBoard() {
    InTheLobby();
    Tap("KenoTab");
    TapAndWait("keno", 2);
    Tap("QuickPick");
  }
  void HourlyReminder() {
    Arrived();
    TapAndWait("keno", 3);
    ASSERT_EQ(Dialogs(), Names{"BonusReadyDialog"});
  }
  void Greeted() { ASSERT_EQ(Dialogs(), Names{"WelcomeDialog"}); }
  // In the lobby on the visit from which the rate button shows.
  void DueForARating() {
    engine::Prefs().SetInt("session", 6);
    engine::Prefs().Flush();
    Restart();
    CloseDialogs();
    ASSERT_TRUE(CanTap("RateButton"));
  }
  void ChoosingAPackage() {
    InTheLobby();
    TapAndWait("BuyCoins");
    TapAndWait("Package0");
  }

  // The actions.

  void Deal() {
    Tap("DealButton");
    WaitUntil([&] { return CanTap("DealButton"); });
  }
  void Hold() {
    Tap("Card0");
    Tap("Card3");
  }
  void Draw() { Deal(); }
  void DoubleUp() { TapAndWait("DoubleUp", 2); }
  void Pick() {
    Tap("Card2");
    WaitUntil([&] { return CanTap("DealButton"); });
  }
  void PlayKeno() {
    Tap("StartButton");
    Wait(1);
    WaitUntil([&] { return CanTap("StartButton"); });
  }
  void CollectHourlyPickUps() { TapAndWait("HourlyBonus", 4); }
  void CollectHourlyPickUpsAgain() {
    CloseDialogs();
    CollectHourlyPickUps();
  }
  void Rate() {
    TapAndWait("RateButton");
    Tap("Star5");
    TapAndWait("Submit");
    TapAndWait("Rate");
  }
  void RateAgain() {
    CloseDialogs();
    if (CanTap("RateButton")) Rate();
  }
  // The link's message owes the award; its close pays it. Followed again, it says that it was claimed.
  void FollowTheAwardLink() {
    OpenLink("tarsivo://v2/bonus/42");
    Wait(1);
    TapAndWait("Close", 3);
  }
  void FollowTheAwardLinkAgain() {
    CloseDialogs();
    FollowTheAwardLink();
  }
  void CollectFromReminder() {
    TapAndWait("Collect");
    TapAndWait("Collect", 3);
  }
  void DoubleFromReminder() {
    TapAndWait("Collect");
    TapAndWait("Double", kVideoSeconds);
    TapAndWait("Confirm", 3);
  }
  // The reminder opens again only while the bonus is ready.
  void CollectFromReminderAgain() {
    if (ReminderOpensAgain()) CollectFromReminder();
  }
  void DoubleFromReminderAgain() {
    if (ReminderOpensAgain()) DoubleFromReminder();
  }
  bool ReminderOpensAgain() {
    CloseDialogs();
    TapAndWait("keno", 3);
    return Has("BonusReadyDialog");
  }
  void SpinTheDailyWheel() {
    TapAndWait("DailyBonus");
    Tap("Spin");
    WaitUntil([&] { return CanTap("Collect"); });
  }
  void CollectDailyBonus() {
    SpinTheDailyWheel();
    TapAndWait("Collect", 3);
  }
  void DoubleDailyBonus() {
    SpinTheDailyWheel();
    TapAndWait("Double", kVideoSeconds);
    TapAndWait("Confirm", 3);
  }
  // The wheel turns again only once a day; a result that waited was collected on the restart.
  void CollectDailyBonusAgain() {
    if (DailyWheelTurnsAgain()) CollectDailyBonus();
  }
  void DoubleDailyBonusAgain() {
    if (DailyWheelTurnsAgain()) DoubleDailyBonus();
  }
  bool DailyWheelTurnsAgain() {
    CloseDialogs();
    if (!CanTap("DailyBonus")) return false;
    TapAndWait("DailyBonus");
    const bool turns = CanTap("Spin");
    CloseDialogs();
    return turns;
  }
  void CollectWelcomeGift() { TapAndWait("Collect", 3); }
  void Buy() {
    TapAndWait("BuyCoins");
    TapAndWait("Package0");
    TapAndWait("Confirm", 3);
  }
  // The disk fills as the purchase is confirmed, and has room again a little later. Nothing is stored
  // meanwhile, so the commits that the test ends the game after are those before and after.
  void BuyAsTheDiskFills() {
    const auto everyCommit = host.preferences.onCommit;
    FailSaves();
    TapAndWait("Confirm", 3);
    host.preferences.onCommit = everyCommit;
    Wait(4);
  }

  // What a player does after a restart to see what waits: the daily bonus's dialog opens by itself.
  void CollectWhatWaits() {
    if (CanTap("Collect")) TapAndWait("Collect", 3);
  }
  // The shop has delivered again what it held, and heard that its credit is stored.
  void ExpectNoPurchaseUnconfirmed() {
    const auto shop = Dervanto::ParseJsonObject(host.data.Read("purchases.json").value_or("{}"));
    EXPECT_TRUE(shop && shop->value("unconfirmed", nlohmann::json::array()).empty())
        << "The shop still holds a purchase";
  }
};

TEST_P(KillEveryCommit, KeepsEveryCoinAndEveryOutcomeShown) {
  const Action& action = GetParam();
  greetsAtStart = action.greets;
  seed = action.seed;
  // A restart may find a store-bought balance or a video's award still owed.
  log.Allow("Paid ");
  log.Allow("RetreiveHitHistory has no key");
  log.Allow("deeplink while app open url");
  std::function<void()> again;
  if (action.again) again = [&] { (this->*action.again)(); };
  KillAfterEveryCommit({.name = action.name,
                        .prepare = [&] { (this->*action.prepare)(); },
                        .act = [&] { (this->*action.act)(); },
                        .resume =
                            [&] {
                              if (action.resume) (this->*action.resume)();
                            },
                        .again = again,
                        .againDrawsAnew = action.againDrawsAnew});
}

using K = KillEveryCommit;

const Action kActions[] = {
    {"Deal", &K::AtThePokerTable, &K::Deal},
    {"Hold", &K::Dealt, &K::Hold},
    {"Draw", &K::Held, &K::Draw},
    {"DoubleUp", &K::Won, &K::DoubleUp},
    {"Pick", &K::DoublingUp, &K::Pick},
    {"Keno", &K::AtTheKenoBoard, &K::PlayKeno},
    {"HourlyPickUps", &K::Arrived, &K::CollectHourlyPickUps, nullptr, false, 1,
     &K::CollectHourlyPickUpsAgain},
    {"HourlyCollect", &K::HourlyReminder, &K::CollectFromReminder, &K::CollectWhatWaits, false, 1,
     &K::CollectFromReminderAgain},
    {"HourlyDoubledByVideo", &K::HourlyReminder, &K::DoubleFromReminder, &K::CollectWhatWaits, false, 1,
     &K::DoubleFromReminderAgain},
    {"DailyWheel", &K::InTheLobby, &K::CollectDailyBonus, &K::CollectWhatWaits, false, 2,
     &K::CollectDailyBonusAgain, true},
    {"DailyWheelDoubledByVideo", &K::InTheLobby, &K::DoubleDailyBonus, &K::CollectWhatWaits, false, 2,
     &K::DoubleDailyBonusAgain, true},
    {"WelcomeGift", &K::Greeted, &K::CollectWelcomeGift, &K::CollectWhatWaits, true},
    {"Purchase", &K::InTheLobby, &K::Buy, &K::ExpectNoPurchaseUnconfirmed},
    {"PurchaseAsTheDiskFills", &K::ChoosingAPackage, &K::BuyAsTheDiskFills, &K::ExpectNoPurchaseUnconfirmed},
    {"RatingAward", &K::DueForARating, &K::Rate, nullptr, false, 1, &K::RateAgain},
    {"LinkAward", &K::Arrived, &K::FollowTheAwardLink, nullptr, false, 1, &K::FollowTheAwardLinkAgain},
};

INSTANTIATE_TEST_SUITE_P(Actions, KillEveryCommit, ValuesIn(kActions),
                         [](const TestParamInfo<Action>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing
