// A due time that a mended store no longer holds may have gone with the damage: it waits its whole interval,
// as one that can't be read does, and no bonus is paid again for it. Where nothing was lost, a due time that
// is absent was never stored, and what it holds back is ready.
#include <limits>
#include <optional>

#include "platform/engine/SalvageReport.h"
#include "rewards/bonuses/BonusTimers.h"
#include "rewards/offers/Deals.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

using namespace std::string_literals;

struct DueTime {
  const char* key;
  std::int64_t interval;
};
constexpr DueTime kDueTimes[] = {
    {kHourlyTimer.key, kHourlyTimer.seconds},      {kDailyTimer.key, kDailyTimer.seconds},
    {kSpeedUpTimer.key, kSpeedUpTimer.seconds},    {deals::kNewPlayerTimerKey, deals::kSeconds},
    {deals::kLastChanceTimerKey, deals::kSeconds},
};

class LostDueTimeTest : public BonusTest {
 protected:
  // A player's record that holds no due time, and one of each before the mend, as a mend that lost them
  // all would leave it.
  LostDueTimeTest() {
    Start();
    CloseDialogs();
    for (const DueTime& due : kDueTimes) StoreDeadline(due.key, 60);
    Quit();
    record = host.preferences.stored;
    std::erase_if(record, [](const auto& entry) {
      return std::ranges::any_of(kDueTimes,
                                 [&](const DueTime& due) { return entry.first.starts_with(due.key); });
    });
  }

  // Each due time waits about its whole interval, or is absent.
  void Check(bool waits, const char* when) {
    for (const DueTime& due : kDueTimes) {
      SCOPED_TRACE(fmt::format("{} {}", due.key, when));
      if (waits) {
        EXPECT_GT(SecondsUntilDeadline(due.key, due.interval), due.interval - 60);
      } else {
        EXPECT_FALSE(Prefs().HasKey(due.key));
      }
    }
    EXPECT_EQ(Text("HourlyBonus") == "COLLECT", !waits) << when;
    EXPECT_EQ(Has("DailyBonus"), !waits) << when;
  }

  PreferenceMap record;
};

TEST_F(LostDueTimeTest, OnlyAMendThatMayHaveLostSomethingHoldsBackAnAbsentDueTime) {
  struct Case {
    const char* what;
    bool player;                        // Whether the store holds the player's record.
    std::optional<std::string> report;  // The mend's, as the preference backend writes it.
    bool waits;
    int nulls = 0;  // Entries that it kept as NULLs, for the entries that it lost.
  };
  const Case cases[] = {
      {"a mend that lost entries", true, "30 2 1", true},
      // Each lost entry whose key is known is kept as a NULL, and waits by its own reader.
      {"a mend that kept the key of every entry it lost", true, "30 2 1", false, 2},
      {"a mend that kept nothing of a player's record", false, "0 0 1", true},
      {"a mend whose report can't be read", true, "30 two", true},
      {"a mend that lost nothing", true, "30 0 1", false},
      {"no mend", true, std::nullopt, false},
      {"a new player", false, std::nullopt, false},
      {"a damaged file that never held a record", false, "0 0 0", false},
  };
  log.Allow("The stored player has no user id");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Quit();
    host.preferences.stored = c.player ? record : PreferenceMap{};
    if (c.report) host.preferences.stored[engine::kSalvageReportKey] = *c.report;
    for (int null = 0; null < c.nulls; ++null)
      host.preferences.stored[fmt::format("lost_entry_{}", null)] = std::numeric_limits<double>::quiet_NaN();
    Start();
    Check(c.waits, "at the first start");
    // What holds them back is stored before anything can pay: a kill loses none of it.
    Kill();
    Start();
    Check(c.waits, "after a kill");
    // Nor does the notice's report, once the notice is closed.
    CloseDialogs();
    EXPECT_FALSE(Prefs().HasKey(engine::kSalvageReportKey));
    Restart();
    Check(c.waits, "after the notice");
    // Each waits once.
    Quit();
    MoveClock(kDay + 60);
    Start();
    for (const DueTime& due : kDueTimes) EXPECT_EQ(SecondsUntilDeadline(due.key, due.interval), 0) << due.key;
    EXPECT_EQ(Text("HourlyBonus"), "COLLECT");
  }
}

}  // namespace
}  // namespace Dervanto
