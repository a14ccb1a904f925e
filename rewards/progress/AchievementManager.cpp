/*
 * Counts progress toward goals and pays out what has been reached. AddProgress raises a counter in
 * the player record and announces the call that reaches the requirement; CollectPayout later pays
 * a goal that is complete and has no collected mark. The basic flow asks virtual methods for the
 * goal, its requirement and its announcement, so the tiered manager reuses it by answering for the
 * current tier. That manager refuses progress from completion until collection, which moves the
 * goal to its next tier or, on the last, sets the mark.
 */
#include "rewards/progress/AchievementManager.h"

#include <algorithm>

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/Single.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Preferences.h"
#include "rewards/progress/AchievementToasts.h"

namespace Dervanto {
namespace {

using AchievementData = AchievementManager::AchievementData;
using AdvancedData = AdvancedAchievementManager::AdvancedAchievementData;

template <class Data>
const Data* WithIdentifier(const std::vector<Data>& list, const std::string& identifier) {
  // Of duplicate identifiers the first entry wins. The result points into the list, so it is good
  // only until the list changes.
  const auto found = std::ranges::find(list, identifier, &AchievementData::identifier);
  return found == list.end() ? nullptr : &*found;
}

void Pay(const Preferences::Batch&, const ProductPayout& payout) {
  PlayerInventory().Add(payout.subtype, static_cast<std::int64_t>(payout.quantity));
  PSPlayer::Instance().Save();
}

// Rejects a temporary batch at compile time: it would end with the call, before the caller has
// recorded the collection that belongs to the payment.
void Pay(const Preferences::Batch&&, const ProductPayout&) = delete;

}  // namespace

AchievementManager* AchievementManager::Instance() {
  return Single<AchievementManager>::Find(
      "AchievementManager must be attached to a screen object of the scene");
}

const AchievementData* AchievementManager::GetAchievement(const std::string& identifier) const {
  return WithIdentifier(achievements, identifier);
}

int AchievementManager::GetUncollectedCount() const {
  // Needs only identifiers, so the base-type copies that the tiered manager returns are enough.
  return static_cast<int>(std::ranges::count_if(
      GetAchievements(), [this](const AchievementData& data) { return IsCollectable(data.identifier); }));
}

void AchievementManager::AddProgress(const std::string& identifier, std::int64_t progress) {
  if (disableSystem) return;
  const AchievementData* data = GetAchievement(identifier);
  if (!data) return LogWarning("AddProgress:Achievement not found {} {}", identifier, progress);

  const std::int64_t requirement = CurrentRequirement(*data);
  const std::int64_t before = GetProgressSteps(identifier);
  const std::int64_t after = SaturatingAdd(before, progress);
  // True only for a call that crosses the requirement, so later calls do not announce again. With
  // 8 of 10 done, adding 5 stores 10, not 13; in the basic manager a further 5 then stores 15.
  const bool completes = before < requirement && after >= requirement;
  PSPlayer::Instance().SetAchievementProgress(identifier, completes ? requirement : after);
  if (completes) AnnounceCompletion(*data);
}

void AchievementManager::AnnounceCompletion(const AchievementData& data) {
  Ventrik::LogAchievementComplete(data.identifier);
  if (auto* toasts = ToastNotificationManager::Instance()) {
    toasts->ShowToastNotification("Achievement Complete", data.name, fmt::format("{}", data.payout.quantity));
  }
}

std::int64_t AchievementManager::GetProgressSteps(const std::string& identifier) const {
  return PSPlayer::Instance().GetAchievementProgress(identifier);
}

std::int64_t AchievementManager::GetProgressPercent(const std::string& identifier) const {
  const AchievementData* data = GetAchievement(identifier);
  if (!data) return 0;
  const std::int64_t progress = GetProgressSteps(identifier);
  const std::int64_t requirement = CurrentRequirement(*data);
  // The comparison also keeps a requirement of 0 from the division, as long as progress is not
  // negative. The division rounds down: 199 of 200 gives 99, so 100 means complete.
  return progress >= requirement ? 100 : SaturatingMultiply(progress, 100) / requirement;
}

bool AchievementManager::IsComplete(const std::string& identifier) const {
  const AchievementData* data = GetAchievement(identifier);
  if (!data) LogWarning("IsComplete:can't find achievement data");
  return data && GetProgressSteps(identifier) >= CurrentRequirement(*data);
}

bool AchievementManager::IsPayoutCollected(const std::string& identifier) const {
  return PSPlayer::Instance().GetAchievementPayoutCollected(identifier);
}

bool AchievementManager::IsCollectable(const std::string& identifier) const {
  return IsComplete(identifier) && !IsPayoutCollected(identifier);
}

void AchievementManager::CollectPayout(const std::string& identifier) {
  // Also stops unknown identifiers, which are never complete, so the lookup below finds its goal.
  if (!IsCollectable(identifier)) return;
  const Preferences::Batch batch(Prefs());
  Pay(batch, GetAchievement(identifier)->payout);
  PSPlayer::Instance().SetAchievementPayoutCollected(batch, identifier);
}

// Tiered achievements.

AdvancedAchievementManager::AdvancedAchievementTier AdvancedData::TierOrOwn(int tier) const {
  if (useTiers && tier >= 0 && tier < std::ssize(tiers)) return tiers[tier];
  // Reached for a negative tier or one past the end too. The values fill the tier in the order of
  // its members, so both must change together.
  return {description, requirement, completeBadge, payout};
}

std::int64_t AdvancedData::GetRequirementTotal() const {
  std::int64_t total = 0;
  // A goal without tiers has a count of 1, and tier 0 then gives its own requirement.
  for (int tier = 0; tier < TierCount(); ++tier) total = SaturatingAdd(total, GetRequirementForTier(tier));
  return total;
}

void AdvancedAchievementManager::Start() {
  disableSystem = !DefaultAppSpecificConstants::ENABLE_ACHIEVEMENTS;
}

std::vector<AchievementData> AdvancedAchievementManager::GetAchievements() const {
  return {advancedAchievements.begin(), advancedAchievements.end()};
}

const AchievementData* AdvancedAchievementManager::GetAchievement(const std::string& identifier) const {
  return GetAchievementWithID(identifier);
}

const AdvancedData* AdvancedAchievementManager::GetAchievementWithID(const std::string& identifier) const {
  return WithIdentifier(advancedAchievements, identifier);
}

int AdvancedAchievementManager::GetTier(const std::string& identifier) const {
  return PSPlayer::Instance().GetAchievementTier(identifier);
}

std::int64_t AdvancedAchievementManager::CurrentRequirement(const AchievementData& data) const {
  // The cast holds because GetAchievement hands out entries of advancedAchievements. The copies
  // from GetAchievements are plain base objects and must not be passed here.
  return static_cast<const AdvancedData&>(data).GetRequirementForTier(GetTier(data.identifier));
}

bool AdvancedAchievementManager::IsComplete(const std::string& identifier) const {
  if (GetAchievement(identifier)) return AchievementManager::IsComplete(identifier);
  LogWarning("IsComplete:Achievement not found {}", identifier);
  return false;
}

void AdvancedAchievementManager::AddProgress(const std::string& identifier, std::int64_t progress) {
  // Progress that arrives while a complete tier waits is dropped, not carried over to the next.
  if (!disableSystem && !IsComplete(identifier)) AchievementManager::AddProgress(identifier, progress);
}

void AdvancedAchievementManager::AnnounceCompletion(const AchievementData& data) {
  auto* toasts = dynamic_cast<AdvancedToastNotificationManager*>(ToastNotificationManager::Instance());
  if (!toasts) return;
  const int tier = GetTier(data.identifier);
  const auto openList = [dialog = achivementsDialog] {
    if (dialog) OpenDialog(dialog, kGameScreenPlacement);
  };
  // The tier moves on only at collection, so this is still the one just completed; tier 0 reads
  // "Lvl. 1".
  toasts->ShowToastNotification(static_cast<const AdvancedData&>(data).GetBadgeForTier(tier),
                                "Achievement complete!", fmt::format("{} Lvl. {}", data.name, tier + 1LL),
                                openList);
}

void AdvancedAchievementManager::CollectPayout(const std::string& identifier) {
  if (const AdvancedData* data = GetAchievementWithID(identifier)) {
    if (!IsCollectable(identifier)) return;
    const Preferences::Batch batch(Prefs());
    PSPlayer& player = PSPlayer::Instance();
    const int tier = GetTier(identifier);
    Pay(batch, data->GetPayoutForTier(tier));
    // Of three tiers, collecting tier 0 or 1 moves on, and collecting tier 2 sets the mark.
    if (tier < data->TierCount() - 1) {
      player.SetAchievementTier(batch, identifier, tier + 1);
      // A cumulative goal goes on from the tier just paid: with requirements of 10 and 25, the
      // second tier starts at 10 and needs 15 more. Otherwise it starts at 0 and needs all 25.
      player.SetAchievementProgress(identifier, data->isCumulative ? data->GetRequirementForTier(tier) : 0);
    } else {
      player.SetAchievementPayoutCollected(batch, identifier);
    }
  }
  if (onPayoutCollected) onPayoutCollected(identifier);
}

Sprite AdvancedAchievementManager::GetBadge(const std::string& identifier) const {
  const AdvancedData* data = GetAchievementWithID(identifier);
  if (!data) return {};
  // Moving on to a tier not yet reached brings the default badge back. The last collection leaves
  // tier and progress alone, so the last badge stays.
  return IsComplete(identifier) ? data->GetBadgeForTier(GetTier(identifier)) : data->defaultBadge;
}

int AdvancedAchievementManager::ProgressCurrent() const {
  int total = 0;
  // Tiers count from 0, so two goals at tiers 0 and 2 give 1 + 3 = 4.
  for (const AdvancedData& data : advancedAchievements) total += GetTier(data.identifier) + 1;
  return total;
}

int AdvancedAchievementManager::ProgressMaximum() const {
  int total = 0;
  for (const AdvancedData& data : advancedAchievements) total += data.TierCount();
  return total;
}

}  // namespace Dervanto
