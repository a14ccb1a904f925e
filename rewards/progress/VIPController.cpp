/*
 * Answers questions about the player's VIP tier by joining the tier tables held here with the tier
 * and progress that PSPlayer keeps. The static calls look up the current controller and forward to
 * a virtual _Internal method, or return a default when there is none. Those that concern coins,
 * gifts or gaining progress go through Active and so give their default while VIP is switched off;
 * those that describe the tier go through Instance and still answer. AddProgress changes the
 * player at once, but its report waits in a queue that LateUpdate empties.
 */
#include "rewards/progress/VIPController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Notifications.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/Single.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

constexpr int kDefaultGiftAllowance = 5;
constexpr char kUnknownTitle[] = "Unknown";
constexpr std::int64_t kProgressPerDollar = 100;

struct VipState {
  VIPController::OnProgressUpdatedDelegate onProgressUpdated;
};

// The controller, for the questions that have no answer while VIP is switched off.
VIPController* Active() {
  return DefaultAppSpecificConstants::ENABLE_VIP ? VIPController::Instance() : nullptr;
}

// Gives null for an index outside the table, including the -1 that a player with tier 0 produces,
// so callers can fall back to a default.
template <class T>
const T* EntryAt(const std::vector<T>& table, int index) {
  return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

int FloorToInt(float value) {
  // The clamp comes before the cast because converting an out-of-range floating value to int is
  // undefined. 2.9 gives 2, -1 gives 0, and anything too large gives the greatest int.
  return static_cast<int>(std::clamp<double>(std::floor(value), 0, std::numeric_limits<int>::max()));
}

struct ShortForm {
  std::int64_t from;
  std::int64_t unit;
  int steps;  // Of the unit: 10 for one decimal and 100 for two.
  char suffix;
};

// Ordered from the largest threshold down, because the first row that fits is taken. The number of
// decimals changes with size: 1,500 gets one, 12,345 two and 123,456 one again.
constexpr ShortForm kShortForms[] = {
    {100'000'000, 1'000'000, 10, 'M'}, {1'000'000, 1'000'000, 100, 'M'}, {100'000, 1'000, 10, 'k'},
    {10'000, 1'000, 100, 'k'},         {1'000, 1'000, 10, 'k'},
};

}  // namespace

VIPController* VIPController::Instance() { return Single<VIPController>::Get(); }

VIPController::OnProgressUpdatedDelegate& VIPController::onProgressUpdated() {
  return PerGame<VipState>().onProgressUpdated;
}

const std::vector<VIPController::TierData>& VIPController::TierDatas() {
  // The function returns a reference, so the empty table must outlive the call.
  static const std::vector<TierData> kNone;
  return Instance() ? Instance()->tierDatas : kNone;
}

std::int64_t VIPController::GetExtraChipsForPurchase(std::int64_t amount) {
  return Active() ? Active()->GetExtraChipsForPurchase_Internal(amount) : 0;
}

std::int64_t VIPController::GetExtraChipsForFree(std::int64_t amount) {
  return Active() ? Active()->GetExtraChipsForFree_Internal(amount) : 0;
}

std::int64_t VIPController::GetExtraChipsForGift(std::int64_t amount) {
  return Active() ? Active()->GetExtraChipsForGift_Internal(amount) : 0;
}

int VIPController::GetMaxGiftAllowance() {
  return Active() ? Active()->GetMaxGiftAllowance_Internal() : kDefaultGiftAllowance;
}

std::string VIPController::GetTitleForTier() {
  return Instance() ? Instance()->GetTitleForTier_Internal() : kUnknownTitle;
}

Sprite VIPController::GetSpriteForTier(bool large) {
  return Instance() ? Instance()->GetSpriteForTier_Internal(large) : Sprite();
}

int VIPController::GetTierIndex() { return Instance() ? Instance()->GetTierIndex_Internal() : 0; }

std::int64_t VIPController::GetProgressRequirementForTier() {
  return Instance() ? Instance()->GetProgressRequirementForTier_Internal() : 0;
}

float VIPController::GetProgressPercentageForTier() {
  return Instance() ? Instance()->GetProgressPercentageForTier_Internal() : 0;
}

std::string VIPController::GetProgressStringForTier() {
  return Instance() ? Instance()->GetProgressStringForTier_Internal() : "0/1";
}

std::int64_t VIPController::GetProgressForPurchase(int dollars) {
  return Active() ? Active()->GetProgressForPurchase_Internal(dollars) : 0;
}

void VIPController::AddProgress(std::int64_t amount) {
  if (Active()) Active()->AddProgress_Internal(amount);
}

void VIPController::OnCreate() { Single<VIPController>::Replace(*this); }

const VIPController::TierData* VIPController::GetDataForTier(int tierIndex) const {
  return EntryAt(tierDatas, tierIndex);
}

std::int64_t VIPController::GetRequirementForTier(int tierIndex) const {
  const TierData* tier = GetDataForTier(tierIndex);
  return tier ? tier->requirement : 0;
}

std::string VIPController::GetLargeNumberString(std::int64_t num) const {
  for (const ShortForm& form : kShortForms) {
    if (num < form.from) continue;
    // The step is the smallest amount that is shown, and halves round up. For 12,345 the step is
    // 1,000 / 100 = 10, giving 1,234 with a remainder of 5, which rounds to 1,235 hundredths, or
    // 12.35k. For 1,234 the step is 100, giving 12, which is scaled by 10 to 120 hundredths.
    const std::int64_t step = form.unit / form.steps;
    const std::int64_t rounded = num / step + (num % step * 2 >= step);
    return FormatHundredthsShort(rounded * (100 / form.steps)) + form.suffix;
  }
  // Reached by numbers below 1,000, negative ones included.
  return FormatGrouped(num);
}

// Tiers count from 1 and the tables from 0.
int VIPController::GetTierIndex_Internal() const { return PSPlayer::Instance().GetVIPTier() - 1; }

Sprite VIPController::GetSpriteForTier_Internal(bool large) const {
  const Sprite* sprite = EntryAt(large ? tierSpritesLarge : tierSprites, GetTierIndex_Internal());
  return sprite ? *sprite : Sprite();
}

std::string VIPController::GetTitleForTier_Internal() const {
  const std::string* title = EntryAt(tierTitles, GetTierIndex_Internal());
  return title ? *title : kUnknownTitle;
}

std::int64_t VIPController::GetProgressRequirementForTier_Internal() const {
  // The entry after the player's own is the next tier: at tier 1 the index is 0 and entry 1 is
  // read. At tier 0 this reads entry 0, the first tier. Past the last tier the result is 0.
  return GetRequirementForTier(GetTierIndex_Internal() + 1);
}

float VIPController::GetProgressPercentageForTier_Internal() const {
  const auto need = static_cast<float>(GetProgressRequirementForTier_Internal());
  // Measures total progress against the next requirement, not from the start of the present tier:
  // 2,500 of 10,000 gives 0.25. The test for need avoids dividing by zero at the top tier, and the
  // minimum holds an overshoot at 1.
  return need > 0 ? std::min(static_cast<float>(PSPlayer::Instance().GetVIPProgress()) / need, 1.f) : 0;
}

std::string VIPController::GetProgressStringForTier_Internal() const {
  return GetLargeNumberString(PSPlayer::Instance().GetVIPProgress()) + " / " +
         GetLargeNumberString(GetProgressRequirementForTier_Internal());
}

// The member pointer picks which multiplier applies, so the three kinds of extra coins share one
// calculation. A multiplier of 0.25 on 1,000 coins gives 250; fractions are dropped, and the
// result can't exceed the greatest int. A player outside the table gets 0.
std::int64_t VIPController::ExtraChips(float TierData::*multiplier, std::int64_t amount) const {
  const TierData* tier = GetDataForTier(GetTierIndex_Internal());
  return tier ? FloorToInt(tier->*multiplier * static_cast<float>(amount)) : 0;
}

std::int64_t VIPController::GetExtraChipsForPurchase_Internal(std::int64_t amount) const {
  return ExtraChips(&TierData::multiplierExtraChipsPurchases, amount);
}

std::int64_t VIPController::GetExtraChipsForFree_Internal(std::int64_t amount) const {
  return ExtraChips(&TierData::multiplierExtraChipsFree, amount);
}

std::int64_t VIPController::GetExtraChipsForGift_Internal(std::int64_t amount) const {
  return ExtraChips(&TierData::multiplierExtraChipsGifts, amount);
}

int VIPController::GetMaxGiftAllowance_Internal() const {
  const TierData* tier = GetDataForTier(GetTierIndex_Internal());
  return tier ? FloorToInt(tier->multiplierDailyGiftLimit) : kDefaultGiftAllowance;
}

std::int64_t VIPController::GetProgressForPurchase_Internal(int dollars) const {
  // The constant is 64-bit, so the product is too and can't overflow for any int. 5 dollars give
  // 500, and a negative sum counts as 0.
  return std::max(dollars, 0) * kProgressPerDollar;
}

void VIPController::AddProgress_Internal(std::int64_t amount) {
  PSPlayer::Instance().AddVIPProgress(amount);
  // The handler is looked up and the values are computed when the queue runs, so they include
  // everything added in the meantime. Two additions before that call the handler twice with the
  // same values.
  StartRoutine(WaitForEndOfFrame([this] {
    if (!onProgressUpdated()) return;
    onProgressUpdated()(GetProgressPercentageForTier_Internal(), GetProgressStringForTier_Internal());
  }));
}

Routine VIPController::WaitForEndOfFrame(std::function<void()> completion) {
  atEndOfFrame_.push_back(std::move(completion));
  co_await NextFrame();
}

void VIPController::LateUpdate() {
  // The queue is emptied before its entries run, so a completion that adds progress can append to
  // it without disturbing this loop; the new entry waits for the next LateUpdate.
  for (const auto& completion : std::exchange(atEndOfFrame_, {})) completion();
}

void VipManager::Start() {
  if (!PSPlayer::Instance().GetInventory(LevelingInventoryName)) {
    return LogWarning("The player has no inventory named {}", LevelingInventoryName);
  }
  EngineNotifications::ResourceChanged().Subscribe(*this, &VipManager::OnResourceChanged);
}

void VipManager::OnDestroy() {
  EngineNotifications::ResourceChanged().Unsubscribe(*this, &VipManager::OnResourceChanged);
}

std::int64_t VipManager::CountOf(const std::string& item) const {
  const Inventory* inventory = PSPlayer::Instance().GetInventory(LevelingInventoryName);
  // A missing inventory counts as 0, the same as an item the player has none of.
  return inventory ? inventory->GetCount(item) : 0;
}

}  // namespace Dervanto
