/*
 * Lets the game run on in half-second looks until the coin read-outs and the stored balance agree
 * with the balance that the driver reports. CheckAtRest keeps the time and decides, Disagreement
 * compares one moment and words the first mismatch it meets, and DigitsOf makes a label
 * comparable.
 */
#include "tools/monkey/Checks.h"

#include "framework/core/StoredValues.h"
#include "games/keno/controls/KenoCashDisplay.h"
#include "games/videopoker/controls/VideoPokerCreditsDisplay.h"
#include "platform/engine/Text.h"
#include "tools/stress/Stress.h"
#include "tools/stress/WayBack.h"

namespace tools {
namespace {

using namespace Dervanto;

constexpr double kLookEvery = 0.5;
constexpr double kAgreeSeconds = 1.5;
constexpr double kLongestCount = 12;  // A large win rolls up for ten seconds.
constexpr double kPatienceSeconds = 30;

// "$1,234.56" gives 123456.
std::optional<std::int64_t> DigitsOf(const Label& label) {
  std::string digits = label.text();
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  return ParseInt64(digits);
}

// Empty when everything agrees.
std::string Disagreement(std::int64_t coins, const PreferenceMap& stored) {
  for (const auto* display : Root().GetAllInChildren<PSHudResourceDisplay>()) {
    if (display->ResourceName != "coin") continue;
    const auto* credits = dynamic_cast<const VideoPokerCreditsDisplay*>(display);
    const auto* cash = dynamic_cast<const VideoPokerCashDisplay*>(display);
    const Label& label = *(credits ? credits->TextLabel : cash ? cash->TextLabel : display->AmountLabel);
    // An empty optional is unequal to every number, so a label that can't be parsed counts as a
    // mismatch.
    if (DigitsOf(label) != (credits ? coins / BetPerCredit() : coins)) {
      return fmt::format("{} shows '{}'", display->object().Path(), label.text());
    }
  }
  // A store without a balance counts as -1, which no balance of zero or more can match.
  const std::int64_t saved = StoredCoins(stored).value_or(-1);
  return saved == coins ? "" : fmt::format("the store holds {}", saved);
}

}  // namespace

void CheckAtRest(Driver& driver, const PreferenceMap& stored) {
  if (TimeScale() == 0) {
    // The social network's sheets stop the game's time, and with it the read-outs.
    if (driver.Find("SandboxSheet")) return;
    Idle(driver, kLookEvery);
    if (TimeScale() == 0) throw Failure("The game's time stands still");
  }
  // Both count seconds in a row. Three agreeing looks (3 * 0.5 = 1.5) end the wait. A failure
  // takes a mismatch after 25 looks without a change (12.5 > 12), so a read-out still rolling up
  // is not blamed. A balance that keeps moving resets `unchanged`, and the check then passes after
  // 30 seconds.
  double unchanged = 0, agreed = 0;
  for (double waited = 0; waited < kPatienceSeconds && agreed < kAgreeSeconds; waited += kLookEvery) {
    const std::int64_t before = driver.Coins();
    Idle(driver, kLookEvery);
    const std::int64_t coins = driver.Coins();
    const std::string disagreement = Disagreement(coins, stored);
    unchanged = coins == before ? unchanged + kLookEvery : 0;
    agreed = disagreement.empty() ? agreed + kLookEvery : 0;
    if (!disagreement.empty() && unchanged > kLongestCount) {
      throw Failure(fmt::format("The balance rests at {}, but {}", coins, disagreement));
    }
  }
}

}  // namespace tools
