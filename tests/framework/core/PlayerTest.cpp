/*
 * Covers the item inventory and the player's persistent record: balance, experience, VIP progress,
 * sessions and purchase statistics. The inventory tests compare recorded change announcements with
 * the counts held, while the player tests work on the shared player instance, plant or read stored
 * preferences directly, and replace the level, VIP and dialog ports with one simple object. Many
 * cases use extreme or damaged values to pin down where amounts are capped, refused or replaced.
 */
#include <limits>
#include <tuple>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/Notifications.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/Ports.h"
#include "framework/core/PrefsX.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

// Records each announced change as item, new amount and delta, in the order of arrival.
class InventoryTest : public testing::EngineTest {
 protected:
  using Changes = std::vector<std::tuple<std::string, std::int64_t, std::int64_t>>;

  InventoryTest() {
    EngineNotifications::ResourceChanged().Subscribe(
        Root(),
        [this](const std::string& name, const std::string& item, std::int64_t amount, std::int64_t delta) {
          EXPECT_EQ(name, "");
          // The count must already be updated when the announcement arrives, so a subscriber may
          // read the inventory.
          EXPECT_EQ(inventory.GetCount(item), amount);
          changes.emplace_back(item, amount, delta);
        });
    // Gives each test 100 coins without an entry in the list of changes, which therefore starts
    // empty.
    inventory.SetValueSilently("coin", 100);
  }

  Inventory inventory;
  Changes changes;
};

TEST_F(InventoryTest, AnnouncesEachChange) {
  inventory.Add("coin", 50);
  inventory.SetValue("xp", 7);
  // Deducting all 7 xp announces an amount of 0 and also drops the item from the list of held
  // items.
  EXPECT_TRUE(inventory.DeductInventory({{"coin", 30}, {"xp", 7}}));
  EXPECT_EQ(inventory.GetAllItems(), std::vector<std::string>{"coin"});
  // From 120 the sum would overflow, so the count stops at the maximum and the announced delta is
  // what was really added, kMost - 120, not the amount asked for.
  inventory.Add("coin", kMost);
  EXPECT_EQ(
      changes,
      (Changes{
          {"coin", 150, 50}, {"xp", 7, 7}, {"coin", 120, -30}, {"xp", 0, 0}, {"coin", kMost, kMost - 120}}));
}

TEST_F(InventoryTest, ARefusedChangeChangesNothing) {
  // There are coins enough, but no xp. The deduction is all or nothing, so the coins must stay at
  // 100 and nothing may be announced.
  EXPECT_FALSE(inventory.DeductInventory({{"coin", 50}, {"xp", 1}}));
  EXPECT_THROW(inventory.DeductInventory({{"coin", 50}, {"xp", -1}}), std::out_of_range);
  EXPECT_THROW(inventory.Add("coin", -1), std::out_of_range);
  EXPECT_THROW(inventory.Add("", 1), std::invalid_argument);
  try {
    inventory.Remove("coin", 101);
    ADD_FAILURE();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Inventory contains 100 coin items.  Cannot remove 101.");
  }
  EXPECT_EQ(inventory.Items(), (Inventory::Counts{{"coin", 100}}));
  EXPECT_TRUE(changes.empty());
}

class PlayerTest : public testing::EngineTest {
 protected:
  static PSPlayer& Player() { return PSPlayer::Instance(); }
};

// Each level takes 100 more, and each VIP tier 3.
struct Tables : LevelTablePort, VipTablePort, LevelUpDialogPort {
  // Requirements are total experience, not experience per level: level 2 needs 100, level 3 needs
  // 200 and level 4 needs 300.
  std::int64_t GetXpRequirementForLevel(std::int64_t level) override { return (level - 1) * 100; }
  const XPLevelData* GetDataForLevel(std::int64_t) override { return nullptr; }
  std::int64_t GetLevelUpPercentageforXP(std::int64_t) override { return 0; }
  // Reads the player's current tier, so the requirement grows as the tier rises: 3 at tier 1, 6 at
  // tier 2.
  std::int64_t GetProgressRequirementForTier() override { return PSPlayer::Instance().GetVIPTier() * 3; }
  void OpenLevelUpDialog(const std::string&) override { ++dialogs; }

  int dialogs = 0;
};

TEST_F(PlayerTest, CreditsAndChargesAreSavedAtOnce) {
  CreditCoins(500);
  EXPECT_FALSE(ChargeCoins(501));
  EXPECT_TRUE(ChargeCoins(200));
  // Looks at the host's stored values, not at the balance in memory: 500 - 200 = 300, with the
  // refused charge of 501 leaving no trace.
  EXPECT_EQ(host.preferences.stored.at("currency_lowBits"), PreferenceValue(std::int64_t{300}));
}

TEST_F(PlayerTest, AnOlderRecordIsBroughtUpToDate) {
  Prefs().SetInt("coin", 750);
  PrefsX::SetLong("video_poker_bet", 100);
  Player().RestoreLocalUser();
  // The amount under the old "coin" key becomes the balance, is stored under "currency", and the
  // old key is removed so that it cannot be taken over again.
  EXPECT_EQ(CoinBalance(), 750);
  EXPECT_EQ(PrefsX::GetLong("currency"), 750);
  EXPECT_FALSE(Prefs().HasKey("coin"));
  EXPECT_EQ(PrefsX::GetLong("video_poker_bet"), 5);
  EXPECT_EQ(Player().GetUsername(), "NewPlayer");
  EXPECT_EQ(Prefs().GetString("keno_pick_style"), "modern");
  EXPECT_EQ(Player().GetPlayerCreationDate(), "January 04, 2027");
}

TEST_F(PlayerTest, BadValuesAreTreatedAsAbsent) {
  Player().CreateInitialPlayerState();
  const std::string id = Player().GetUserID();
  // Damage is planted after the initial state is created, so that the user id noted above can be
  // shown to survive it.
  PrefsX::SetLong("currency", -5);
  PrefsX::SetLong("xp", -1);
  PrefsX::SetLong("video_poker_bet", kMost);
  Prefs().SetString("player_creation_time", "yesterday");
  Prefs().SetInt("session", -3);
  {
    // Held in its own scope so that the session is written out before the player is restored.
    const Preferences::Batch batch(Prefs());
    Player().StartSession(batch);
  }
  log.Allow("The stored balance is damaged");
  Player().RestoreLocalUser();
  // Matches the four bad values planted besides the balance, which has a message of its own.
  EXPECT_EQ(log.Count("Ignoring the bad stored value"), 4);
  // The game never stores a negative balance: it is set aside before anything is saved over it, and play
  // starts again from a new player's balance.
  EXPECT_EQ(CoinBalance(), AppSpecificConstants::AppStartingCurrency);
  // The halves of the stored 64-bit value are kept as they were: -5 has a low half of -5 and a
  // high half of -1.
  EXPECT_EQ(Prefs().GetString("currency_damaged"), R"({"currency_lowBits":-5,"currency_highBits":-1})");
  Player().Save();
  // A later save must not overwrite the copy that was set aside.
  EXPECT_EQ(Prefs().GetString("currency_damaged"), R"({"currency_lowBits":-5,"currency_highBits":-1})");
  EXPECT_EQ(PrefsX::GetLong("video_poker_bet"), 5);
  // The stored -3 counts as no sessions, so the one started above is the first, not number -2.
  EXPECT_EQ(Player().GetSessionCount(), 1);
  EXPECT_EQ(Player().GetDaysSinceInstall(), 0);
  EXPECT_EQ(Player().GetUserID(), id);
}

TEST_F(PlayerTest, DaysAreTruncatedTowardZero) {
  Player().CreateInitialPlayerState();
  const Ticks created = host.clock.now;
  // The negative cases tell truncation from rounding down, which would give -1 for -23 hours and
  // -3 for -49.
  for (const auto& [hours, days] : {std::pair{23, 0}, {24, 1}, {-23, 0}, {-49, -2}}) {
    // Multiplies before dividing, since 23 / 24 in integers would be 0.
    host.clock.now = created + hours * kTicksPerDay / 24;
    EXPECT_EQ(Player().GetDaysSinceInstall(), days) << hours;
  }
}

TEST_F(PlayerTest, ExperienceCarriesOverLevelsUpToTheCap) {
  const auto tables = std::make_shared<Tables>();
  Provide<LevelTablePort>(tables);
  Provide<VipTablePort>(tables);
  Provide<LevelUpDialogPort>(tables);
  std::vector<bool> answers;
  const auto note = [&](bool levelled) { answers.push_back(levelled); };

  Player().AddXP(500, true, note);
  // Under the initial level cap the experience is not added, and the callback is not called
  // either: the answers checked below hold only the two later calls.
  EXPECT_EQ(Player().GetXp(), 0);

  Player().levelCap = 10;
  Player().AddXP(40, true, note);
  // 40 + 210 = 250 passes the requirements of levels 2 and 3 but not the 300 of level 4. Two
  // levels are gained in one call, yet only one dialog opens.
  Player().AddXP(210, false, note);
  EXPECT_EQ(answers, (std::vector{false, true}));
  EXPECT_EQ(Player().GetLevel(), 3);
  EXPECT_EQ(Player().GetXp(), 250);
  EXPECT_EQ(tables->dialogs, 1);
  EXPECT_EQ(Player().GetVIPTier(), 2);
  EXPECT_EQ(Player().GetVIPProgress(), 4);

  // The largest possible increment must neither overflow nor climb without end: it stops at tier 9
  // with progress 24, below the 27 that the table asks for there.
  Player().AddVIPProgress(kMost);
  EXPECT_EQ(Player().GetVIPTier(), 9);
  EXPECT_EQ(Player().GetVIPProgress(), 24);
}

TEST_F(PlayerTest, PurchaseStatistics) {
  Player().UpdatePurchaseStats(0);
  Player().UpdatePurchaseStats(0);
  EXPECT_EQ(log.Count("past purchases equals 0"), 1);
  Player().UpdatePurchaseStats(10);
  Player().UpdatePurchaseStats(2);
  EXPECT_EQ(PSPlayer::GetPurchaseMax(), 10);
  EXPECT_EQ(PSPlayer::GetPurchaseTotalAmount(), 12);
  EXPECT_EQ(PSPlayer::GetPurchaseTotalCount(), 4);
  // Purchases of 0 count too: 12 over 4 purchases gives 3, where the two paid ones alone would
  // average 6.
  EXPECT_EQ(PSPlayer::GetPurchaseAverage(), 3);
}

}  // namespace
}  // namespace Dervanto
