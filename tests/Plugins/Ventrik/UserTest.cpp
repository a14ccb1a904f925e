/*
 * Checks what the plugin remembers of a player from run to run, and its timers and enum
 * conversions. The user's values lie in the host's preferences, which outlive a restart of the
 * game, so a test changes the clock or the stored values, restarts and reads the user again. The
 * enum conversions need no game and run without the fixture.
 */
#include "Plugins/Ventrik/Core/EnumEx.h"
#include "Plugins/Ventrik/Core/StepCounters.h"
#include "Plugins/Ventrik/Core/VentrikUser.h"
#include "tests/support/EngineTest.h"

namespace testing {
namespace {

using AnalyticsUser = EngineTest;

TEST_F(AnalyticsUser, KeepsItsIdentityAndCountsEachRunOnce) {
  // An offset of an hour makes local time differ from UTC, so the stored install date shows which
  // of them was used.
  host.clock.localOffset = 3600 * engine::kTicksPerSecond;
  const std::string id = VentrikUser::Instance().GetPrimaryIdentifier();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(std::get<std::string>(host.preferences.stored.at("ventrik_install_date_ticks")),
            std::to_string(host.clock.now + host.clock.localOffset));

  // 47.9 hours are 1.996 days. Whole days are counted, which gives 1 where rounding would give 2.
  host.clock.Advance(47.9 * 3600);
  Restart();
  VentrikUser::Instance().SetCustomIdentifer("");
  const VentrikUser& user = VentrikUser::Instance();
  EXPECT_EQ(user.GetSession(), 2);
  EXPECT_EQ(user.GetDaysSinceInstall(), 1);
  EXPECT_EQ(user.GetVentrikIdentifier(), id);
  EXPECT_EQ(user.GetPrimaryIdentifier(), "");
  // Now 24.1 hours before the install. The days are cut towards zero, to -1; rounding down would
  // give -2.
  host.clock.Advance(-3 * 86400);
  EXPECT_EQ(user.GetDaysSinceInstall(), -1);
}

TEST_F(AnalyticsUser, DamagedValuesCountAsAbsent) {
  // Each entry has the wrong type or a value out of range: the count, for one, is 2 to the power
  // of 40, more than 32 bits hold.
  host.preferences.stored = {{"ventrik_install_date_ticks", "yesterday"},
                             {"ventrik_session", std::int64_t{-4}},
                             {"ventrik_player_level", "high"},
                             {"ventrik_purchase_count", std::int64_t{1} << 40},
                             {"ventrik_purchase_total", -1.0},
                             {"ventrik_user_logged_in", std::int64_t{2}}};
  Restart();
  const VentrikUser& user = VentrikUser::Instance();
  // An unreadable install date is replaced by the present, and counting goes on from there, as the
  // day added next shows.
  EXPECT_EQ(user.GetDaysSinceInstall(), 0);
  host.clock.Advance(86400);
  EXPECT_EQ(user.GetDaysSinceInstall(), 1);
  EXPECT_EQ(user.GetSession(), 1);
  EXPECT_EQ(user.GetPlayerLevel(), 1);
  EXPECT_FALSE(user.IsLoggedIn());

  PurchaseAnalytics purchases;
  // With no purchases the average is 0, not the result of a division by zero.
  EXPECT_EQ(purchases.GetPurchaseAverage(), 0);
  purchases.AddPurchase(0.99f);
  purchases.AddPurchase(4.99f);
  EXPECT_FLOAT_EQ(purchases.GetPurchaseAverage(), 2.99f);
  for (const std::string key :
       {"install_date_ticks", "session", "player_level", "purchase_count", "purchase_total"}) {
    EXPECT_TRUE(log.Saw("ventrik_" + key + " cannot be right")) << key;
  }
}

TEST_F(AnalyticsUser, TimersRoundHalvesToEven) {
  const StartupAnalytics startup;
  std::vector<int> readings;
  for (int half = 1; half <= 7; ++half) {
    // Eight steps of 1/16 make exactly half a second, with no rounding error in binary. The
    // readings fall at 0.5, 1.5, 2.5 and 3.5 seconds and give 0, 2, 2 and 4; rounding halves up
    // would give 1, 2, 3 and 4.
    for (int i = 0; i < 8; ++i) game->Step(1.0 / 16);
    if (half % 2 == 1) readings.push_back(startup.GetTotalTime());
  }
  EXPECT_EQ(readings, (std::vector{0, 2, 2, 4}));
}

TEST(EnumDescriptions, ConvertBothWays) {
  EXPECT_EQ(EnumEx::GetEnumDescription<UserLoginMethod>("Apple"), "Apple");
  EXPECT_EQ(EnumEx::GetValueFromDescription<UserLoginMethod>("Google"), UserLoginMethod::Google);
  // Descriptions must match in case, unlike the names that ParseEnum takes.
  EXPECT_THROW(EnumEx::GetValueFromDescription<UserLoginMethod>("google"), std::invalid_argument);
  EXPECT_EQ(EnumEx::ParseEnum<UserLoginMethod>("eMAIL"), UserLoginMethod::Email);
}

}  // namespace
}  // namespace testing
