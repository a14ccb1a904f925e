#include "tools/kills/Errands.h"

#include "framework/core/AppSpecificConstants.h"

namespace tools {
namespace {

using Config = Dervanto::AppSpecificConstants;
using enum Errand::Per;

// The sandbox's three, and the one that comes with the first login.
constexpr int kGifts = 4;

}  // namespace

const Errand& Arrival() {
  static const Errand arrival{"arrival", {"3"}, Day, Config::AppWelcomeAward};
  return arrival;
}

std::span<const Errand> Rewards() {
  static const Errand rewards[] = {
      // It leaves the video that would skip the wait before that has ended.
      {"hourly bonus", {"HourlyBonus", "2"}, Day, Config::HourlyBonusAmount, false, "hourly_bonus"},
      {"daily bonus", {"DailyBonus", "Spin"}, Day, 0, true},
      {"video", {"WatchVideo", "6", "Confirm"}, Attempt, Config::VideoBonusAmount},
      {"purchase", {"BuyCoins", "Package0", "Confirm"}, Attempt},
      {"review", {"RateButton", "Star5", "Submit"}, Player, Config::AppReviewAward},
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

std::span<const Errand> Games() {
  static const Errand games[] = {
      {"keno", {"KenoTab?", "keno", "2", "Close?", "QuickPick", "StartButton"}},
      {"video poker",
       {"PokerTab?", "JacksOrBetterVideoPoker", "2", "Close?", "DealButton", "2", "DealButton", "DoubleUp"}},
  };
  return games;
}

}  // namespace tools
