#include <limits>
#include <set>

#include "framework/core/Coins.h"
#include "framework/core/Json.h"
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
  const DebtId collected = OweWithoutMark("gift", 500);
  const DebtId left = OweWithoutMark("bonus", 200);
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
  const DebtId debt = OweWithoutMark("bonus", 200);
  EXPECT_EQ(PayPartOfDebt(debt, 28), 28);
  EXPECT_EQ(PayPartOfDebt(debt, 0), 0);
  EXPECT_EQ(StoredCoinsAfterRestart(), 28);
  SettleEarlierDebts();
  EXPECT_EQ(CoinBalance(), 200);
  EXPECT_EQ(PayPartOfDebt(debt, 28), 0);

  const DebtId whole = OweWithoutMark("bonus", 50);
  EXPECT_EQ(PayPartOfDebt(whole, 40), 40);
  EXPECT_EQ(PayPartOfDebt(whole, 40), 10);
  EXPECT_FALSE(PayDebt(whole));
  EXPECT_EQ(CoinBalance(), 250);
  EXPECT_FALSE(Prefs().HasKey("owed_coins"));
}

TEST_F(OwedTest, AForgottenDebtIsNeverPaid) {
  {
    const Preferences::Batch batch(Prefs());
    ForgetDebt(batch, OweWithoutMark("gift", 100));
  }
  SettleEarlierDebts();
  EXPECT_EQ(StoredCoinsAfterRestart(), 0);
  SettleEarlierDebts();
  EXPECT_EQ(CoinBalance(), 0);
}

TEST_F(OwedTest, AnIdIsNeverReusedWithinARun) {
  const DebtId first = OweWithoutMark("gift", 100);
  EXPECT_TRUE(PayDebt(first));
  const DebtId second = OweWithoutMark("gift", 200);
  EXPECT_NE(first, second);
  EXPECT_FALSE(PayDebt(first));
  EXPECT_TRUE(IsOwed("gift"));
}

TEST_F(OwedTest, ADebtOutsideItsKindIsRefused) {
  EXPECT_THROW(OweWithoutMark("gift", 501), std::invalid_argument);
  EXPECT_THROW(OweWithoutMark("gift", 0), std::invalid_argument);
  EXPECT_THROW(OweWithoutMark("unknown", 1), std::invalid_argument);
  EXPECT_FALSE(Prefs().HasKey("owed_coins"));
}

TEST_F(OwedTest, ADamagedRecordIsDroppedWithoutPaying) {
  struct Case {
    const char* stored;
    std::int64_t paid;
  };
  const Case cases[] = {
      {"not json", 0},
      {R"({"next_id":2,"debts":{"id":1}})", 0},
      {R"({"next_id":5,"debts":[{"id":1,"kind":"gift","coins":501},{"id":2,"kind":"bonus","coins":300}]})",
       300},
      {R"({"next_id":5,"debts":[{"id":1,"kind":"jackpot","coins":100},{"id":2,"kind":"gift","coins":-4}]})",
       0},
      // The last is sound but for its id, and is paid under a new one.
      {R"({"next_id":5,"debts":[{"id":1,"kind":"gift","coins":"lots"},"x",{"id":0,"kind":"gift","coins":1}]})",
       1},
      {R"({"next_id":5,"debts":[{"id":1,"kind":"gift","coins":500},{"id":1,"kind":"gift","coins":500}]})",
       500},
      // Ids equal as numbers are one debt, in whatever form each is written.
      {R"({"next_id":5,"debts":[{"id":"1","kind":"gift","coins":500},{"id":1,"kind":"gift","coins":500},)"
       R"({"id":1.0,"kind":"gift","coins":500},{"id":" 2","kind":"bonus","coins":7},{"id":2,"kind":"bonus","coins":7}]})",
       507},
  };
  log.Allow("Dropping");
  log.Allow("Renumbering");
  for (const Case& c : cases) {
    host.preferences.stored = {{"owed_coins", std::string(c.stored)}};
    Restart();
    Register();
    PSPlayer::Instance().RestoreLocalUser();
    SettleEarlierDebts();
    EXPECT_EQ(CoinBalance(), c.paid) << c.stored;
    EXPECT_FALSE(Prefs().HasKey("owed_coins")) << c.stored;
    // What was dropped is not written over: it is kept as it was.
    const auto aside = ParseJsonObject(Prefs().GetString("owed_coins_damaged"));
    EXPECT_EQ(aside ? aside->value("owed_coins", "") : "", c.stored);
  }
}

// Ids that a damaged record took to the end of their range, or past it.
TEST_F(OwedTest, ALedgerAtTheEndOfItsIdsStillOwesAndPaysEachDebtOnce) {
  constexpr std::int64_t kTop = std::numeric_limits<DebtId>::max();
  struct Case {
    std::string stored;
    std::int64_t paid;  // At the start that reads it.
  };
  const auto record = [](std::string next, std::string debts) {
    return R"({"next_id":)" + next + R"(,"debts":[)" + debts + "]}";
  };
  const Case cases[] = {
      {record("4611686018427387903", ""), 0},
      {record("4611686018427387904", ""), 0},
      {record(std::to_string(kTop), R"({"id":2,"kind":"gift","coins":5})"), 5},
      {record("\"x\"", R"({"id":2,"kind":"gift","coins":5})"), 5},
      {R"({"debts":[{"id":1,"kind":"gift","coins":100}]})", 100},
      // Out of range: each is still owed, under a new id, and a copy is still only a copy.
      {record("3",
              R"({"id":9223372036854775807,"kind":"gift","coins":7},{"id":1,"kind":"gift","coins":1},)"
              R"({"id":18446744073709551615,"kind":"bonus","coins":20},{"id":-4,"kind":"bonus","coins":300},)"
              R"({"id":1e40,"kind":"bonus","coins":4000},{"kind":"gift","coins":50},)"
              R"({"id":9223372036854775807,"kind":"gift","coins":7})"),
       4378},
  };
  log.Allow("out of range");
  log.Allow("no sound next id");
  log.Allow("reached their limit");
  log.Allow("Dropping a damaged record");
  for (const Case& c : cases) {
    host.preferences.stored = {{"owed_coins", c.stored}};
    EXPECT_EQ(StoredCoinsAfterRestart(), 0) << c.stored;
    SettleEarlierDebts();
    EXPECT_EQ(CoinBalance(), c.paid) << c.stored;

    // This run owes more than the ids left, holds every id it was given, and pays each debt once.
    std::vector<DebtId> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(OweWithoutMark("gift", 100 + i));
    EXPECT_TRUE(PayDebt(ids[0])) << c.stored;
    ids.push_back(OweWithoutMark("gift", 104));
    EXPECT_EQ(std::set<DebtId>(ids.begin(), ids.end()).size(), ids.size()) << c.stored;
    EXPECT_FALSE(PayDebt(ids[0])) << c.stored;
    EXPECT_TRUE(PayDebt(ids[1])) << c.stored;
    EXPECT_EQ(StoredCoinsAfterRestart(), c.paid + 201) << c.stored;
    SettleEarlierDebts();
    EXPECT_EQ(CoinBalance(), c.paid + 510) << c.stored;
    EXPECT_FALSE(Prefs().HasKey("owed_coins")) << c.stored;
    EXPECT_EQ(StoredCoinsAfterRestart(), c.paid + 510) << c.stored;
  }
  // The first two went on from the lowest free id.
  EXPECT_EQ(log.Count("reached their limit"), 2);
}

}  // namespace
}  // namespace Dervanto
