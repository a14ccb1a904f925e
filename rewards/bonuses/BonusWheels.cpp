/*
 * Holds the prizes of both wheels and hands them to the wheel code as separate columns of values,
 * colours and weights. A prize's place in its table is its wedge number, so reordering a table
 * also changes what a stored daily wedge stands for. The daily wheel draws without regard to
 * weight, while the other wheel draws by the weights that its Start copies.
 */
#include "rewards/bonuses/BonusWheels.h"

#include <algorithm>

#include "platform/engine/Random.h"

namespace Dervanto {
namespace {

constexpr Color kWhite{1, 1, 1}, kYellow{1, 1, 0}, kGreen{0, 1, 0}, kMagenta{1, 0, 1};
constexpr Color kCyan{0, 1, 1}, kOrange{1, 0.5f, 0}, kRed{1, 0, 0};

struct Prize {
  int coins;
  Color color;
  int weight = 1;
};

// Both run clockwise from the wedge that starts under the pointer.
constexpr Prize kDailyPrizes[DailyBonusWheel::kWedgeCount] = {
    {9999, kWhite},  {2000, kYellow}, {5000, kGreen}, {1000, kMagenta}, {7500, kCyan},
    {3000, kOrange}, {9000, kRed},    {5000, kGreen}, {8000, kMagenta}, {1500, kCyan},
};
// The weights are relative and add up to 830: the 300 wedge holds 265 of them, about 32%, and the
// 4000 wedge 5, about 0.6%.
constexpr Prize kWeightedPrizes[ZorbelBonusWheel::kWedgeCount] = {
    {800, kYellow, 40},  {2000, kWhite, 20},  {400, kGreen, 170}, {300, kMagenta, 265},
    {1000, kCyan, 30},   {200, kOrange, 110}, {700, kRed, 50},    {3000, kWhite, 10},
    {600, kMagenta, 60}, {4000, kWhite, 5},   {500, kGreen, 70},
};

template <class T>
std::vector<T> Column(std::span<const Prize> prizes, T Prize::*field) {
  std::vector<T> column;
  for (const Prize& prize : prizes) column.push_back(prize.*field);
  return column;
}

}  // namespace

// The index isn't checked here, so a wedge read from storage must be checked before the call.
int DailyBonusWheel::PrizeAt(int wedge) { return kDailyPrizes[wedge].coins; }

int DailyBonusWheel::MostPrize() { return std::ranges::max(Column(kDailyPrizes, &Prize::coins)); }

void DailyBonusWheel::setWedgeIndexColors() { wedgeIndexColors = Column(kDailyPrizes, &Prize::color); }

void DailyBonusWheel::setWheelValues() {
  // The vector isn't resized: at() throws if it has fewer than 10 entries, and entries past the
  // tenth keep their values.
  for (int index = 0; index < kWedgeCount; ++index) wheelValues.at(index) = kDailyPrizes[index].coins;
}

int DailyBonusWheel::GetResultWedge() {
  LogInfo("in Default get result wedge");
  return RandomInt(0, kWedgeCount);
}

void ZorbelBonusWheel::setWedgeIndexColors() { wedgeIndexColors = Column(kWeightedPrizes, &Prize::color); }

void ZorbelBonusWheel::Start() {
  LogInfo("Building the weighted wheel");
  // Unlike the daily wheel, this replaces the whole vector, whatever its size was. Values and
  // weights are both in place before the base class starts.
  wheelValues = Column(kWeightedPrizes, &Prize::coins);
  wheelWeights_ = Column(kWeightedPrizes, &Prize::weight);
  PrizeWheel::Start();
}

}  // namespace Dervanto
