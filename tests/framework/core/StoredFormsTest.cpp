#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>

#include "framework/core/PrefsX.h"
#include "framework/core/StoredList.h"
#include "framework/core/StoredValues.h"
#include "platform/engine/Text.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;
using StoredForms = testing::EngineTest;

TEST_F(StoredForms, LongsAreTwoSignedHalves) {
  const struct {
    std::int64_t value;
    int low, high;
  } cases[] = {{4294967296, 0, 1},
               {-1, -1, -1},
               {2147483648, std::numeric_limits<int>::min(), 0},
               {std::numeric_limits<std::int64_t>::max(), -1, std::numeric_limits<int>::max()}};
  for (const auto& c : cases) {
    PrefsX::SetLong("k", c.value);
    EXPECT_EQ(Prefs().GetInt("k_lowBits"), c.low);
    EXPECT_EQ(Prefs().GetInt("k_highBits"), c.high);
    EXPECT_EQ(PrefsX::GetLong("k"), c.value);
  }
  Prefs().DeleteKey("k_highBits");
  EXPECT_TRUE(PrefsX::HasKey("k"));
  EXPECT_EQ(PrefsX::GetLong("k"), 4294967295);
  EXPECT_EQ(PrefsX::GetLong("k", 4294967296), 8589934591);
}

// A half that is there but is no 32-bit integer reads as 0, and is reported, so that the other keeps what
// it holds.
TEST_F(StoredForms, ADamagedHalfReadsAsZeroAndTheOtherHalfCounts) {
  const double null = std::numeric_limits<double>::quiet_NaN();  // What the store gives for a NULL.
  using Half = std::optional<PreferenceValue>;
  const struct {
    Half low, high;
    std::optional<std::int64_t> read;
    int damagedHalves;
  } cases[] = {
      {std::int64_t{5000}, "x"s, 5000, 1},
      {std::int64_t{-1}, null, 4294967295, 1},
      {std::int64_t{5000}, std::int64_t{1} << 40, 5000, 1},
      {"5000"s, std::int64_t{1}, 4294967296, 1},
      {2.0, std::int64_t{-1}, -4294967296, 1},
      {std::int64_t{7}, std::nullopt, 7, 0},
      {"x"s, null, std::nullopt, 2},
      {"x"s, std::nullopt, std::nullopt, 1},
  };
  for (const auto& c : cases) {
    host.preferences.stored.clear();
    if (c.low) host.preferences.stored["k_lowBits"] = *c.low;
    if (c.high) host.preferences.stored["k_highBits"] = *c.high;
    Restart();
    const int reported = log.Count("Ignoring the bad stored value of k_");
    EXPECT_EQ(StoredLong("k", std::numeric_limits<std::int64_t>::min()), c.read) << c.read.value_or(0);
    EXPECT_EQ(PrefsX::IsDamagedLong("k"), c.damagedHalves > 0);
    EXPECT_EQ(log.Count("Ignoring the bad stored value of k_"), reported + c.damagedHalves);
  }
}

TEST_F(StoredForms, ListsKeepTheirBytes) {
  PrefsX::SetBoolArray("bools", {true, false, true});
  PrefsX::SetIntArray("ints", {258, -1});
  PrefsX::SetColor("color", {0, 0.5f, 0, 1});
  PrefsX::SetStringArray("texts", {"ab", "c"});
  EXPECT_EQ(DecodeBase64(Prefs().GetString("bools")), "\2\3\0\0\0\5"s);
  EXPECT_EQ(DecodeBase64(Prefs().GetString("ints")), "\1\2\1\0\0\xff\xff\xff\xff"s);
  EXPECT_EQ(DecodeBase64(Prefs().GetString("color")), "\0\0\0\0\0\0\0\0\x3f\0\0\0\0\0\0\x80\x3f"s);
  EXPECT_EQ(Prefs().GetString("texts"), "AwIB|abc");
  EXPECT_EQ(PrefsX::GetIntArray("ints"), (std::vector{258, -1}));
  EXPECT_EQ(PrefsX::GetColor("color"), (Color{0, 0.5f, 0, 1}));
  EXPECT_EQ(PrefsX::GetColor("absent"), Color::Clear());

  std::vector<bool> picks(80);
  picks[7] = picks[8] = picks[79] = true;
  PrefsX::SetBoolArray("bools", picks);
  EXPECT_EQ(PrefsX::GetBoolArray("bools"), picks);
}

TEST_F(StoredForms, TextListsCountUtf16Units) {
  const Texts texts{"é", "😀|", "", std::string(255, 'x')};
  ASSERT_TRUE(PrefsX::SetStringArray("k", texts));
  EXPECT_TRUE(Prefs().GetString("k").starts_with(EncodeBase64("\3\1\3\0\xff"s) + "|é😀|x"));

  EXPECT_FALSE(PrefsX::SetStringArray("k", {std::string(254, 'x') + "😀"}));
  EXPECT_TRUE(log.Saw("Strings cannot be longer than 255 characters when setting k"));
  EXPECT_FALSE(PrefsX::SetStringArray("k", {}));
  EXPECT_TRUE(log.Saw("The string array cannot have 0 entries when setting k"));
  EXPECT_EQ(PrefsX::GetStringArray("k"), texts);
}

TEST_F(StoredForms, CorruptListsReadAsEmpty) {
  const auto ints = +[] { return PrefsX::GetIntArray("k").size(); };
  const auto bools = +[] { return PrefsX::GetBoolArray("k").size(); };
  const auto texts = +[] { return PrefsX::GetStringArray("k").size(); };
  const char* corrupt = "Corrupt preference file for k";
  const struct {
    std::size_t (*read)();
    std::string stored;
    const char* complaint;
  } cases[] = {
      {ints, "not Base64!", corrupt},
      {ints, "", corrupt},
      {ints, EncodeBase64("\1\0\0"s), corrupt},
      {ints, EncodeBase64("\0\0\0\0\0"s), "k is not a Int32 array"},
      {bools, EncodeBase64("\2\0"s), corrupt},
      {bools, EncodeBase64("\2\x09\0\0\0\1"s), corrupt},
      {bools, EncodeBase64("\2\xff\xff\xff\xff"s), corrupt},
      {bools, EncodeBase64("\1\0\0\0\0"s), "k is not a boolean array"},
      {texts, "AwIB", corrupt},
      {texts, "|abc", corrupt},
      {texts, "AwIB|ab", corrupt},
      {texts, "AwEB|😀", corrupt},
      {texts, "AQIB|abc", "k is not a string array"},
  };
  for (const auto& c : cases) {
    const int complaints = log.Count(c.complaint);
    Prefs().SetString("k", c.stored);
    EXPECT_EQ(c.read(), 0u) << c.stored;
    EXPECT_EQ(log.Count(c.complaint), complaints + 1) << c.stored;
  }
}

TEST_F(StoredForms, AListThatCantBeReadHoldsEverythingAndIsNeverWrittenOver) {
  const StoredList list("done");
  EXPECT_FALSE(list.Contains("a"));
  EXPECT_TRUE(list.Add("a"));
  EXPECT_TRUE(list.Add("b"));
  list.Remove("a");
  EXPECT_EQ(list.All(), Texts{"b"});
  EXPECT_FALSE(list.Contains("a"));
  list.Remove("b");
  EXPECT_FALSE(Prefs().HasKey("done"));
  Prefs().Flush();

  const std::pair<PreferenceValue, const char*> damaged[] = {
      {"AQIB|abc"s, R"({"done":"AQIB|abc"})"},
      {"25"s, R"({"done":"25"})"},
      {std::int64_t{25}, R"({"done":25})"},
      {std::numeric_limits<double>::quiet_NaN(), R"({"done":null})"}};
  log.Allow("is not a string array");
  log.Allow("Corrupt preference file for done");
  log.Allow("The list done is damaged");
  for (const auto& [value, aside] : damaged) {
    host.preferences.stored = {{"done", value}};
    Restart();
    EXPECT_TRUE(list.IsDamaged());
    EXPECT_TRUE(list.Contains("25"));
    EXPECT_TRUE(list.All().empty());
    EXPECT_FALSE(list.Add("26"));
    list.Remove("25");
    Prefs().Flush();
    EXPECT_EQ(host.preferences.stored.size(), 1u);
    EXPECT_EQ(host.preferences.stored.at("done").index(), value.index());

    // Mended, it is set aside as it was and holds what it could have held, in one flush; from then it is an
    // ordinary list.
    EXPECT_TRUE(list.Mend({"25", std::string(256, '7'), "24", "25"}));
    EXPECT_TRUE(Prefs().IsSaved());
    EXPECT_EQ(host.preferences.stored.at("done_damaged"), PreferenceValue(aside));
    EXPECT_EQ(host.preferences.stored.size(), 2u);
    EXPECT_EQ(list.All(), (Texts{"25", "24"}));
    EXPECT_FALSE(list.Mend({"1"}));
    EXPECT_TRUE(list.Add("26"));
    EXPECT_FALSE(list.Contains("1"));
    Prefs().Flush();
  }
  EXPECT_EQ(log.Count("Not adding to the damaged list done"), 4);
  // With nothing that it could have held, it is empty, which has no stored form.
  host.preferences.stored = {{"done", "25"s}};
  Restart();
  EXPECT_TRUE(list.Mend({}));
  EXPECT_FALSE(Prefs().HasKey("done"));
  EXPECT_EQ(Prefs().GetString("done_damaged"), R"({"done":"25"})");
}

TEST_F(StoredForms, ATimerRunsOutInItsLastSecond) {
  EXPECT_TRUE(IsHourlyBonusReady());
  StoreTimeFromNow(kNextHourlyBonusTimeKey, 7200);
  EXPECT_EQ(Prefs().GetString("next_hourly_bonus_time"), std::to_string(UtcNow() + 72'000'000'000));
  host.clock.Advance(7199);
  EXPECT_FALSE(IsHourlyBonusReady());
  host.clock.Advance(0.01);
  EXPECT_TRUE(IsHourlyBonusReady());
}

// What lies beside a deadline measures its wait only while it is sound, of this boot and for this deadline.
// Anything else leaves the time left to the wall clock, once, and costs no more than that: from then on the
// boot clock measures it, whatever the wall clock is set to and across restarts.
TEST_F(StoredForms, ADeadlinesBootReadingCountsOnlyInItsOwnBoot) {
  constexpr char kKey[] = "wait";
  const struct {
    const char*
        beside;  // Replaces what was stored: {0} the deadline, {1} the boot clock's end, {2} the boot.
    bool newBoot;
    std::int64_t left;  // After half an hour passes and the clock is set an hour ahead.
    bool damaged;
  } cases[] = {
      {nullptr, false, 5400, false},
      {nullptr, true, 1800, false},
      {"", false, 1800, true},
      {"{0} {1} another boot", false, 1800, false},
      {"1{0} {1} {2}", false, 1800, false},  // Kept for another deadline.
      {"{0} 9{1} {2}", false, 1800, false},  // More than the interval to wait.
      {"{0} {1}", false, 1800, true},
      {"{0} {1}x {2}", false, 1800, true},
  };
  log.Allow("Ignoring the bad stored value of wait_boot");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.beside ? c.beside : c.newBoot ? "a new boot" : "as stored");
    game.reset();
    host.preferences.stored.clear();
    Restart();
    StoreTimeFromNow(kKey, 7200);
    if (c.beside) {
      const auto end = SinceBoot() + 7200 * kTicksPerSecond;
      Prefs().SetString("wait_boot", fmt::format(fmt::runtime(c.beside), *StoredTime(kKey), end, BootId()));
    }
    if (c.newBoot) host.clock.NewBoot();
    host.clock.Advance(1800);
    host.clock.MoveWallClock(3600);
    EXPECT_EQ(SecondsUntilDeadline(kKey, 7200), c.left);
    host.clock.MoveWallClock(-7200);
    EXPECT_EQ(SecondsUntilDeadline(kKey, 7200), c.left);
    Restart();
    host.clock.MoveWallClock(7200);
    EXPECT_EQ(SecondsUntilDeadline(kKey, 7200), c.left);
  }
  EXPECT_EQ(log.Count("Ignoring the bad stored value of wait_boot"), 3);
}

// A deadline that an older version stored, with nothing beside it, is as the wall clock tells it when first
// seen, and then it runs down by the boot clock alone.
TEST_F(StoredForms, AnOlderDeadlineIsReadOnceByTheWallClock) {
  Prefs().SetString("wait", std::to_string(UtcNow() + 3600 * kTicksPerSecond));
  host.clock.MoveWallClock(-1800);
  EXPECT_EQ(SecondsUntilDeadline("wait", 7200), 5400);
  host.clock.MoveWallClock(7200);
  host.clock.Advance(60);
  EXPECT_EQ(SecondsUntilDeadline("wait", 7200), 5340);
  EXPECT_EQ(*StoredTime("wait") - UtcNow(), -1860 * kTicksPerSecond) << "the deadline itself is kept";
}

// A deadline's records are parsed once for each change to the store, and kept per game. Whatever changes one
// of them, and a new game on other stored values, is seen at the very next read.
TEST_F(StoredForms, ADeadlineIsReadAfreshAfterAnyChangeToItsRecords) {
  constexpr char kKey[] = "wait";
  const auto seconds = [](std::int64_t count) { return count * kTicksPerSecond; };
  // Its boot reading, for a wait that ends that long after now by the boot clock.
  const auto bootEnd = [&](Ticks deadline, std::int64_t left) {
    return fmt::format("{} {} {}", deadline, host.clock.sinceBoot + seconds(left), host.clock.bootId);
  };
  const auto left = [&] { return SecondsUntilDeadline(kKey, 7200); };
  const struct {
    const char* change;
    std::function<void()> make;
    std::int64_t left;
  } cases[] = {
      {"the deadline alone, with the same number of digits",
       [&] { StoreTime(kKey, UtcNow() + seconds(3000)); }, 3000},
      {"the boot reading alone", [&] { Prefs().SetString("wait_boot", bootEnd(*StoredTime(kKey), 1000)); },
       1000},
      {"the boot reading deleted", [] { Prefs().DeleteKey("wait_boot"); }, 4800},
      {"a batch that read its own change, then was discarded",
       [&] {
         try {
           const Preferences::Batch batch(Prefs());
           Prefs().SetString("wait_boot", bootEnd(*StoredTime(kKey), 1000));
           EXPECT_EQ(left(), 1000);
           throw std::runtime_error("midway");
         } catch (const std::runtime_error&) {
         }
       },
       6600},
  };
  log.Allow("its changes are discarded");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    Restart();
    StoreTimeFromNow(kKey, 7200);
    host.clock.Advance(600);
    host.clock.MoveWallClock(1800);
    EXPECT_EQ(left(), 6600);
    c.make();
    EXPECT_EQ(left(), c.left);
  }

  // With no boot id, a wait that a clock set back has shortened is read from its record in every frame.
  host.clock.bootId.clear();
  Restart();
  StoreTimeFromNow(kKey, 7200);
  host.clock.MoveWallClock(-3600);
  EXPECT_EQ(left(), 7200);
  host.clock.Advance(600);
  EXPECT_EQ(left(), 6600);
  Prefs().SetString("wait_while_clock_wrong",
                    fmt::format("{} {}", *StoredTime(kKey), UtcNow() + seconds(1000)));
  EXPECT_EQ(left(), 1000);
  host.clock.bootId = "boot 1";

  // Two games that each read before they change anything see their own stores.
  for (const std::int64_t stored : {1000, 2000}) {
    game.reset();
    const Ticks deadline = host.clock.now + seconds(stored);
    host.preferences.stored = {{kKey, std::to_string(deadline)}, {"wait_boot", bootEnd(deadline, stored)}};
    Restart();
    EXPECT_EQ(left(), stored);
  }
}

TEST_F(StoredForms, BadValuesAreAbsentAndReportedOnce) {
  Prefs().SetString(kNextHourlyBonusTimeKey, "soon");
  Prefs().SetInt("speed", 4);
  Prefs().SetString("count", "3");
  PrefsX::SetLong("video_poker_bet", 0);
  PrefsX::SetLong("half", 7);
  Prefs().SetString("half_highBits", "0");
  for (int pass = 0; pass < 2; ++pass) {
    // A due time that can't be read was stored by a collect, so its wait is still to run.
    EXPECT_FALSE(IsHourlyBonusReady());
    EXPECT_FALSE(StoredInt("speed", 0, 3));
    EXPECT_FALSE(StoredInt("count"));
    EXPECT_EQ(BetPerCredit(), 100);
    EXPECT_EQ(StoredLong("half"), 7);
  }
  EXPECT_EQ(log.Count("Ignoring the bad stored value"), 5);
}

}  // namespace
}  // namespace Dervanto
