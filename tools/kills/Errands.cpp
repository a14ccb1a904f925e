#include "tools/kills/Errands.h"

#include <algorithm>

#include "framework/core/AppSpecificConstants.h"
#include "tools/stress/Outcomes.h"

namespace tools {
namespace {

using Config = Dervanto::AppSpecificConstants;
using enum Errand::Per;

// The sandbox's three, and the one that comes with the first login.
constexpr int kGifts = 4;

}  // namespace

const Errand& Arrival() {
  static const Errand arrival{"arrival", {"3"}, Day, Config::AppWelcomeAward, true};
  return arrival;
}

std::span<const Errand> Rewards() {
  static const Errand rewards[] = {
      // It leaves the video that would skip the wait before that has ended. Then the clock goes back five
      // hours and forward again in two steps, with a try at each: a clock set either way makes nothing due.
      {"hourly bonus",
       {"HourlyBonus", "2", "Cancel?", "Close?", "clock -18000", "clock 7200", "HourlyBonus?", "Cancel?",
        "Close?", "clock 10800", "HourlyBonus?", "Cancel?", "Close?"},
       Day,
       Config::HourlyBonusAmount,
       true,
       {"BonusReadyDialog", "DoubleBonusDialog"}},
      // After the collect, a day ahead and back, with a try at each.
      {"daily bonus",
       {"DailyBonus", "Spin", "12", "Collect?", "2", "clock 90000", "DailyBonus?", "Spin?", "12", "Collect?",
        "2", "clock -90000", "DailyBonus?", "Spin?", "12", "Collect?"},
       Day,
       0,
       true,
       {"DailyBonusDialog"}},
      {"video", {"WatchVideo", "6", "Confirm"}, Attempt, Config::VideoBonusAmount, true},
      {"purchase", {"BuyCoins", "Package0", "Confirm"}, Attempt, 0, false, {}, true},
      // The shop keeps the purchase until its credit is stored: in this life once the disk has room, or in
      // the next.
      {"purchase as the disk fills",
       {"BuyCoins", "Package0", "Confirm", "2"},
       Attempt,
       0,
       false,
       {},
       true,
       "Confirm"},
      {"review", {"RateButton", "Star5", "Submit"}, Player, Config::AppReviewAward, true},
      {"login", {"Settings", "Login", "Confirm"}, Player, Config::FirstTimeLoginBonus, true},
      {"gifts",
       {"GiftsButton", "CollectGift?", "ReceiveGiftsDialog/Collect?", "Cancel?", "GiftsButton?",
        "CollectGift?"},
       Player,
       kGifts * Config::DailyGiftAmount,
       true},
  };
  return rewards;
}

std::span<const std::string_view> CarriedOverKeys() {
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> all{"owed_coins"};
    all.insert(all.end(), RoundKeys().begin(), RoundKeys().end());
    return all;
  }();
  return keys;
}

std::span<const Errand> Games() {
  static const Errand games[] = {
      {"keno", {"KenoTab?", "keno", "2", "Close?", "QuickPick", "StartButton"}},
      {"video poker",
       {"PokerTab?", "JacksOrBetterVideoPoker", "2", "Close?", "DealButton", "2", "DealButton", "DoubleUp"}},
  };
  return games;
}

}  // namespace tools
