// Records damaged on the disk, started as the game starts: a damaged value is never taken for a fresh one.
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Cash.h"
#include "framework/core/Json.h"
#include "framework/core/Owed.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"
#include "platform/device/storage/SqlitePreferences.h"
#include "platform/engine/Text.h"
#include "rewards/bonuses/WelcomeDialog.h"
#include "rewards/reviews/ReviewDialogs.h"
#include "social/support/SupportManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Process.h"

namespace Dervanto {
namespace {

using namespace std::string_literals;

// SQLite stores a NaN as a NULL, and gives a NULL back as one.
const double kNull = std::numeric_limits<double>::quiet_NaN();
// Both halves of the balance hold something.
constexpr std::int64_t kBalance = (std::int64_t{3} << 32) + 12'345;

class DamagedRecordTest : public testing::GameTest {
 protected:
  // A returning player's record, on disk, who has been shown the one support award there is.
  DamagedRecordTest() {
    storage = &*disk;
    Start();
    CloseDialogs();
    SetBalance(kBalance);
    const std::string userId = PSPlayer::Instance().GetUserID();
    PrefsX::SetStringArray("support_awards_completed", {"25"});
    Quit();
    host.data.files["remote-config.json"] =
        nlohmann::json{{"user_support_awards", "{\"" + userId + R"(":{"25":{"amount":50000}}})"}}.dump();
  }

  // The game's last flush goes to the disk, which must still be there.
  ~DamagedRecordTest() override { Quit(); }

  void Plant(const engine::PreferenceChanges& changes) { disk->Commit(changes); }
  // Makes the disk hold just these entries.
  void PutBack(const engine::PreferenceMap& entries) {
    engine::PreferenceChanges back;
    for (const auto& [key, value] : disk->Load()) back[key] = std::nullopt;
    for (const auto& [key, value] : entries) back[key] = value;
    disk->Commit(back);
  }
  // Ends the game as a kill would: the disk keeps what was flushed, and nothing that quitting would write.
  void KillOnDisk() {
    const engine::PreferenceMap flushed = disk->Load();
    Quit();
    PutBack(flushed);
  }
  // The store's file, with rows written after the player's own, which lie on later pages.
  std::string FileWithFiller() {
    engine::PreferenceChanges later;
    for (int row = 0; row < 300; ++row)
      later[fmt::format("filler_{:03}", row)] = fmt::format("a value to fill row {:03}", row);
    Plant(later);
    disk.reset();
    return testing::FileContents(StoreFile());
  }
  // Puts this in place of the store's file, which the next start opens.
  void ReplaceStoreFile(const std::string& contents) {
    disk.reset();
    std::ofstream(StoreFile(), std::ios::binary) << contents;
    disk.emplace(StoreFile());
    storage = &*disk;
  }
  std::string StoreFile() const { return folder / "prefs.db"; }
  std::string Aside() { return Prefs().GetString("currency_damaged"); }
  // A check at any time shows no award that might have been shown.
  void CheckAwards() {
    SupportManager::CheckSupportAwards();
    Wait(1);
    EXPECT_EQ(Dialogs(), Names{});
  }

  // A damaged list of shown awards is set aside, and holds from then the awards on offer when it was found.
  void CheckMendedAwards(const std::string& damaged) {
    CheckAwards();
    EXPECT_EQ(PrefsX::GetStringArray("support_awards_completed"), std::vector<std::string>{"25"});
    EXPECT_EQ(Prefs().GetString("support_awards_completed_damaged"),
              WriteJson(nlohmann::json{{"support_awards_completed", damaged}}));
  }

  testing::ScratchFolder folder;
  std::optional<device::SqlitePreferences> disk{std::in_place, folder / "prefs.db"};
};

TEST_F(DamagedRecordTest, NothingOnceOnlyRepeatsAndNoIntactHalfIsLost) {
  struct Case {
    const char* what;
    engine::PreferenceChanges planted;
    std::int64_t coins;  // After the start, and after the next.
    std::function<void()> check = [] {};
    const char* complaint = "Ignoring the bad stored value";
  };
  const Case cases[] = {
      {"the migration's mark is NULL", {{"four_card_keno_coins_migrated", kNull}}, kBalance},
      {"the migration's mark is text", {{"four_card_keno_coins_migrated", "done"s}}, kBalance},
      {"the shown support awards are a list of integers",
       {{"support_awards_completed", EncodeBase64("\1\x19\0\0\0"s)}},
       kBalance,
       [this] { CheckMendedAwards(EncodeBase64("\1\x19\0\0\0"s)); },
       "Corrupt preference file"},
      {"the shown support awards are a list of another type",
       {{"support_awards_completed", "AQIB|25"s}},
       kBalance,
       [this] { CheckMendedAwards("AQIB|25"); },
       "is not a string array"},
      {"the count of logins is text",
       {{"facebook_login_count", "one"s}},
       kBalance,
       [this] {
         TapAndWait("Settings");
         Tap("Login");
         TapAndWait("Confirm");
         CloseDialogs();
         EXPECT_EQ(Coins(), kBalance);
         EXPECT_EQ(Prefs().GetInt("facebook_login_count"), 2);
         EXPECT_TRUE(log.Saw("this login is not the first"));
       }},
      {"the rating is text",
       {{"app_rating", "five"s}},
       kBalance,
       [] { EXPECT_TRUE(ReviewPrePromtDialog::HasRated()); }},
      {"the user id is NULL",
       {{"user_id", kNull}},
       kBalance,
       [] {
         EXPECT_EQ(PSPlayer::Instance().GetUserID().size(), 36u);
         EXPECT_EQ(PSPlayer::Instance().GetSessionCount(), 2);  // Counted on, not made new.
       },
       "The stored player has no user id"},
      {"the payer flag is NULL",
       {{"payer", kNull}},
       kBalance,
       [] { EXPECT_TRUE(PSPlayer::Instance().IsPayer()); }},
  };
  log.Allow("The list support_awards_completed is damaged");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::PreferenceMap before = disk->Load();
    Plant(c.planted);
    log.Allow(c.complaint);
    for (int start = 0; start < 2; ++start) {
      Start();
      EXPECT_EQ(Dialogs(), Names{});
      EXPECT_EQ(Coins(), c.coins);
      if (start == 0) c.check();
    }
    EXPECT_TRUE(log.Saw(c.complaint));
    Quit();

    // The next case starts from the sound record.
    PutBack(before);
  }
}

// A balance that the game can't have written is told on the first screen until the player closes the notice,
// is set aside as it was, and goes on from what of it is sound: from a new player's, when that is less.
TEST_F(DamagedRecordTest, ABalanceThatCantBeReadIsToldAndSetAside) {
  constexpr std::int64_t kStart = AppSpecificConstants::AppStartingCurrency;
  constexpr char kLow[] = "currency_lowBits";
  constexpr char kHigh[] = "currency_highBits";
  // In the running game's terms.
  const auto told = [](std::int64_t coins) {
    return coins == kStart
               ? fmt::format("Your balance could not be read, so it starts again at {}.",
                             FormatDollars(kStart))
               : fmt::format(
                     "Part of your balance could not be read, so it goes on at {}, from the part that could.",
                     FormatDollars(coins));
  };
  struct Case {
    const char* what;
    engine::PreferenceChanges planted;
    const char* aside;
    std::int64_t coins;
  };
  const Case cases[] = {
      {"the low half is text",
       {{kLow, "12345"s}, {kHigh, std::int64_t{0}}},
       R"({"currency_lowBits":"12345","currency_highBits":0})",
       kStart},
      {"the low half is NULL",
       {{kLow, kNull}, {kHigh, std::int64_t{0}}},
       R"({"currency_lowBits":null,"currency_highBits":0})",
       kStart},
      // A BLOB loads as the text of its bytes.
      {"the low half is a blob",
       {{kLow, "\x01\xff"s}, {kHigh, std::int64_t{0}}},
       "{\"currency_lowBits\":\"\\u0001\xef\xbf\xbd\",\"currency_highBits\":0}",
       kStart},
      {"the low half is a fraction",
       {{kLow, 12.5}, {kHigh, std::int64_t{0}}},
       R"({"currency_lowBits":12.5,"currency_highBits":0})",
       kStart},
      {"the low half is out of its range",
       {{kLow, std::int64_t{1} << 40}, {kHigh, std::int64_t{0}}},
       R"({"currency_lowBits":1099511627776,"currency_highBits":0})",
       kStart},
      {"the high half is negative",
       {{kHigh, std::int64_t{-1}}},
       R"({"currency_lowBits":12345,"currency_highBits":-1})",
       kStart},
      {"both halves are damaged",
       {{kLow, 1.5}, {kHigh, "three"s}},
       R"({"currency_lowBits":1.5,"currency_highBits":"three"})",
       kStart},
      // A sound half is a true part of the balance: none of it is lost.
      {"the high half is text",
       {{kHigh, "3"s}},
       R"({"currency_lowBits":12345,"currency_highBits":"3"})",
       12'345},
      {"the low half is NULL beside a high half",
       {{kLow, kNull}},
       R"({"currency_lowBits":null,"currency_highBits":3})",
       std::int64_t{3} << 32},
      // A player's record is made with its balance, so one that is gone went with damage.
      {"the low half is gone", {{kLow, std::nullopt}}, R"({"currency_highBits":3})", std::int64_t{3} << 32},
      {"both halves are gone", {{kLow, std::nullopt}, {kHigh, std::nullopt}}, "{}", kStart},
  };
  log.Allow("The stored balance is damaged");
  log.Allow("Ignoring the bad stored value of currency_");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::PreferenceMap before = disk->Load();
    Plant(c.planted);
    // Told again after a kill, with nothing set aside twice, until the notice is closed.
    for (int start = 0; start < 2; ++start) {
      Start();
      EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
      EXPECT_TRUE(Shows("SAVED GAME DAMAGED"));
      EXPECT_TRUE(Shows("Your saved game was damaged. " + told(c.coins)));
      EXPECT_EQ(Coins(), c.coins);
      EXPECT_EQ(Aside(), c.aside);
      EXPECT_FALSE(Prefs().HasKey("currency_damaged_2"));
      KillOnDisk();
    }
    Start();
    TapAndWait("Close");
    SetBalance(c.coins + 70);
    Restart();
    EXPECT_EQ(Dialogs(), Names{});
    EXPECT_EQ(Coins(), c.coins + 70);
    EXPECT_EQ(Aside(), c.aside);
    Quit();

    // The next case starts from the sound record.
    PutBack(before);
  }
}

// A page of the file that SQLite can't read loses the rows on it, and nothing else: the player goes on with
// the balance, is told, and is no new player.
TEST_F(DamagedRecordTest, ADamagedPageLosesOnlyItsRowsAndThePlayerIsTold) {
  const std::string file = StoreFile();
  std::string damaged = FileWithFiller();
  constexpr std::size_t kPage = 4096;
  const std::size_t page = damaged.find("a value to fill row 150") / kPage * kPage;
  ASSERT_EQ(damaged.substr(page, kPage).find("currency"), std::string::npos);
  std::fill_n(damaged.begin() + page, kPage, '\xa5');
  ReplaceStoreFile(damaged);

  log.Allow("is damaged");
  Start();
  EXPECT_EQ(Coins(), kBalance);
  EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
  EXPECT_TRUE(Shows("Your saved game was damaged."));
  EXPECT_TRUE(Shows(fmt::format("Your balance of {} is safe.", FormatDollars(kBalance))));
  EXPECT_EQ(PSPlayer::Instance().GetSessionCount(), 2);
  // A row of the damaged page is there, but as damage, which no reader takes for a value.
  EXPECT_TRUE(Prefs().HasKey("filler_150"));
  EXPECT_FALSE(StoredText("filler_150"));
  EXPECT_TRUE(log.Saw("Ignoring the bad stored value of filler_150"));
  EXPECT_TRUE(Prefs().HasKey("filler_000") && Prefs().HasKey("filler_299"));
  EXPECT_TRUE(testing::FileContents(file + ".corrupt") == damaged);

  // A start before the notice is closed tells it again; one after does not.
  Start();
  EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
  TapAndWait("Close");
  Start();
  EXPECT_EQ(Dialogs(), Names{});
  EXPECT_EQ(Coins(), kBalance);
}

// Whatever was salvaged says that the record is a player's: no starting coins, no welcome gift.
TEST_F(DamagedRecordTest, ASalvagedPlayerIsNeverNew) {
  engine::PreferenceChanges left;
  for (const auto& [key, value] : disk->Load()) left[key] = std::nullopt;
  left.erase("support_awards_completed");
  left["salvaged_store"] = "1 40"s;
  Plant(left);
  log.Allow("The stored player has no user id");
  Start();
  EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
  EXPECT_TRUE(Shows("Your saved game was damaged. 1 of its 41 entries could still be read"));
  EXPECT_TRUE(Shows("Your balance could not be read, so it starts again at"));
  EXPECT_EQ(Coins(), AppSpecificConstants::AppStartingCurrency);
  EXPECT_GT(PSPlayer::Instance().GetSessionCount(), 1);
  TapAndWait("Close");
  EXPECT_EQ(Dialogs(), Names{});
  SetBalance(70);
  Start();
  EXPECT_EQ(Dialogs(), Names{});
  EXPECT_EQ(Coins(), 70);
}

// A balance whose low half is lost is lost, though its high half, almost always 0, was kept.
TEST_F(DamagedRecordTest, ASalvagedBalanceWithoutItsLowHalfStartsAgain) {
  Plant({{"currency_lowBits", std::numeric_limits<double>::quiet_NaN()},
         {"currency_highBits", std::int64_t{0}},
         {"salvaged_store", "40 1 1"s}});
  Start();
  EXPECT_TRUE(Shows("Your balance could not be read, so it starts again at"));
  EXPECT_EQ(Coins(), AppSpecificConstants::AppStartingCurrency);
  EXPECT_GT(PSPlayer::Instance().GetSessionCount(), 1);
}

// The mark that an older version's balance was turned into cents may be lost while the balance is kept:
// the balance is not multiplied again.
TEST_F(DamagedRecordTest, ASalvagedBalanceIsNotMigratedAgain) {
  Plant({{"four_card_keno_coins_migrated", std::nullopt}, {"salvaged_store", "20 1 1"s}});
  Start();
  EXPECT_TRUE(Shows(fmt::format("Your balance of {} is safe.", FormatDollars(kBalance))));
  EXPECT_EQ(Coins(), kBalance);
  TapAndWait("Close");
  Start();
  EXPECT_EQ(Coins(), kBalance);
}

// A damaged file of which nothing at all could be read was still a player's: the player is told, starts
// again with a new player's balance but without the welcome, and sees the notice before any offer.
TEST_F(DamagedRecordTest, ASalvageThatKeptNothingIsNoNewPlayer) {
  std::string damaged = FileWithFiller();
  std::fill(damaged.begin() + 4096, damaged.end(), '\xa5');
  ReplaceStoreFile(damaged);

  log.Allow("is damaged");
  log.Allow("The stored player has no user id");
  // A new user id of a test is the old one, which has an award on offer.
  host.data.files.erase("remote-config.json");
  greetsAtStart = true;
  Start();
  EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
  EXPECT_TRUE(
      Shows("Your saved game was damaged, and none of it could be read. Your balance could not be "
            "read, so it starts again at"));
  EXPECT_EQ(Coins(), AppSpecificConstants::AppStartingCurrency);
  EXPECT_GT(PSPlayer::Instance().GetSessionCount(), 1);
  EXPECT_FALSE(FindDebtOfThisRun(kWelcomeGiftDebt));
  // The start-up offer waits for the notice.
  Wait(5);
  EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
  TapAndWait("Close");
  EXPECT_EQ(Dialogs(), Names{"FirstTimeBuyerDialog"});
  EXPECT_EQ(Coins(), AppSpecificConstants::AppStartingCurrency);
}

// A damaged file that never held a record is a new player's, who is welcomed once told.
TEST_F(DamagedRecordTest, ADamagedFileThatHeldNoRecordIsANewPlayers) {
  ReplaceStoreFile("not a database at all, though long enough to have the header of one");
  log.Allow("is damaged");
  host.data.files.erase("remote-config.json");
  greetsAtStart = true;
  Start();
  EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
  EXPECT_TRUE(Shows("none of it could be read, so the game starts afresh."));
  EXPECT_EQ(PSPlayer::Instance().GetSessionCount(), 1);
  TapAndWait("Close");
  EXPECT_EQ(Dialogs(), Names{"WelcomeDialog"});
  Quit();  // Which pays the gift, while the store is still there.
}

}  // namespace
}  // namespace Dervanto
