#include "framework/core/Coins.h"
#include "framework/core/Owed.h"
#include "framework/core/PSPlayer.h"
#include "platform/engine/Preferences.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

class OwedTest : public testing::EngineTest {
 protected:
  OwedTest() { Register(); }

  static void Register() {
    RegisterDebtKind({"gift", "Gift", 500});
    RegisterDebtKind({"bonus", "Bonus", 5000});
  }

  // A start after a run that ended without paying what it owed.
  std::int64_t StoredCoinsAfterRestart() {
    Restart();
    Register();
    PSPlayer::Instance().RestoreLocalUser();
    return CoinBalance();
  }
};

TEST_F(OwedTest, ADebtIsPaidOnceWhetherCollectedOrLeftToTheNextStart) {
  const DebtId collected = OweCoins(Preferences::Batch(Prefs()), "gift", 500);
  const DebtId left = OweCoins(Preferences::Batch(Prefs()), "bonus", 200);
  // Made in this run: the start's settling leaves both to their rewards.
  SettleEarlierDebts();
  EXPECT_EQ(CoinBalance(), 0);

  EXPECT_TRUE(PayDebt(collected));
  EXPECT_FALSE(PayDebt(collected));
  EXPECT_EQ(CoinBalance(), 500);
  EXPECT_TRUE(IsOwed("bonus"));

  EXPECT_EQ(StoredCoinsAfterRestart(), 500);
  SettleEarlierDebts();
  EXPECT_EQ(CoinBalance(), 700);
  EXPECT_FALSE(IsOwed("bonus"));
  EXPECT_FALSE(PayDebt(left));
  EXPECT_FALSE(Prefs().HasKey("owed_coins"));

  // The payment and the end of the debt were one flush: a second start pays nothing more.
  EXPECT_EQ(StoredCoinsAfterRestart(), 700);
  SettleEarlierDebts();
  EXPECT_EQ(CoinBalance(), 700);
}

TEST_F(OwedTest, ADebtPaidInPartsPaysNoMoreThanItsWholeAndLeavesTheRestToTheNextStart) {
  const DebtId debt = OweCoins(Preferences::Batch(Prefs()), "bonus", 200);
  EXPECT_EQ(PayPartOfDebt(debt, 28), 28);
  EXPECT_EQ(PayPartOfDebt(debt, 0), 0);
  EXPECT_EQ(StoredCoinsAfterRestart(), 28);
  SettleEarlierDebts();
  EXPECT_EQ(CoinBalance(), 200);
  EXPECT_EQ(PayPartOfDebt(debt, 28), 0);

  const DebtId whole = OweCoins(Preferences::Batch(Prefs()), "bonus", 50);
  EXPECT_EQ(PayPartOfDebt(whole, 40), 40);
  EXPECT_EQ(PayPartOfDebt(whole, 40), 10);
  EXPECT_FALSE(PayDebt(whole));
  EXPECT_EQ(CoinBalance(), 250);
  EXPECT_FALSE(Prefs().HasKey("owed_coins"));
}

TEST_F(OwedTest, AForgottenDebtIsNeverPaid) {
  ForgetDebt(Preferences::Batch(Prefs()), OweCoins(Preferences::Batch(Prefs()), "gift", 100));
  SettleEarlierDebts();
  EXPECT_EQ(StoredCoinsAfterRestart(), 0);
  SettleEarlierDebts();
  EXPECT_EQ(CoinBalance(), 0);
}

TEST_F(OwedTest, AnIdIsNeverReusedWithinARun) {
  const DebtId first = OweCoins(Preferences::Batch(Prefs()), "gift", 100);
  EXPECT_TRUE(PayDebt(first));
  const DebtId second = OweCoins(Preferences::Batch(Prefs()), "gift", 200);
  EXPECT_NE(first, second);
  EXPECT_FALSE(PayDebt(first));
  EXPECT_TRUE(IsOwed("gift"));
}

TEST_F(OwedTest, ADebtOutsideItsKindIsRefused) {
  EXPECT_THROW(OweCoins(Preferences::Batch(Prefs()), "gift", 501), std::invalid_argument);
  EXPECT_THROW(OweCoins(Preferences::Batch(Prefs()), "gift", 0), std::invalid_argument);
  EXPECT_THROW(OweCoins(Preferences::Batch(Prefs()), "unknown", 1), std::invalid_argument);
  EXPECT_FALSE(Prefs().HasKey("owed_coins"));
}

TEST_F(OwedTest, ADamagedRecordIsDroppedWithoutPaying) {
  struct Case {
    const char* stored;
    std::int64_t paid;
  };
  const Case cases[] = {
      {"not json", 0},
      {R"({"debts":[{"id":1,"kind":"gift","coins":100}]})", 0},
      {R"({"next_id":2,"debts":{"id":1}})", 0},
      {R"({"next_id":5,"debts":[{"id":1,"kind":"gift","coins":501},{"id":2,"kind":"bonus","coins":300}]})",
       300},
      {R"({"next_id":5,"debts":[{"id":1,"kind":"jackpot","coins":100},{"id":2,"kind":"gift","coins":-4}]})",
       0},
      {R"({"next_id":5,"debts":[{"id":1,"kind":"gift","coins":"lots"},"x",{"id":0,"kind":"gift","coins":1}]})",
       0},
      {R"({"next_id":5,"debts":[{"id":1,"kind":"gift","coins":500},{"id":1,"kind":"gift","coins":500}]})",
       500},
      {R"({"next_id":5,"debts":[{"id":9223372036854775807,"kind":"gift","coins":500}]})", 0},
  };
  log.Allow("Dropping");
  for (const Case& c : cases) {
    host.preferences.stored = {{"owed_coins", std::string(c.stored)}};
    Restart();
    Register();
    PSPlayer::Instance().RestoreLocalUser();
    SettleEarlierDebts();
    EXPECT_EQ(CoinBalance(), c.paid) << c.stored;
    EXPECT_FALSE(Prefs().HasKey("owed_coins")) << c.stored;
  }
}

}  // namespace
}  // namespace Dervanto
