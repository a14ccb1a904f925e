// Goals with a counter and a payout, in two kinds: of one step, and of several tiers. The player record keeps
// the progress, the tier and the collected mark under each goal's identifier.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/ui/Sprite.h"
#include "rewards/store/Catalog.h"

namespace Dervanto {

class AchievementManager : public Component {
 public:
  struct AchievementData {
    std::string name;
    std::string description;
    std::int64_t requirement = 0;
    std::string identifier;
    ProductPayout payout;
  };

  // A derived manager is found too. None, with a warning, when the scene has no manager.
  static AchievementManager* Instance();

  std::vector<AchievementData> achievements;
  bool disableSystem = false;  // Stops progress.

  virtual std::vector<AchievementData> GetAchievements() const { return achievements; }
  // None for an unknown identifier.
  virtual const AchievementData* GetAchievement(const std::string& identifier) const;
  virtual int GetUncollectedCount() const;
  virtual void AddProgress(const std::string& identifier, std::int64_t progress);
  virtual std::int64_t GetProgressSteps(const std::string& identifier) const;
  virtual std::int64_t GetProgressPercent(const std::string& identifier) const;
  virtual bool IsComplete(const std::string& identifier) const;
  // Pays only what is complete and not yet collected, in the same flush that records it.
  virtual void CollectPayout(const std::string& identifier);
  virtual bool IsPayoutCollected(const std::string& identifier) const;
  // The picture for a list; none when the goal has no picture.
  virtual Sprite GetBadge(const std::string& /*identifier*/) const { return {}; }

 protected:
  bool IsCollectable(const std::string& identifier) const;
  // What completes the goal as it now stands. It must be one of this manager's.
  virtual std::int64_t CurrentRequirement(const AchievementData& data) const { return data.requirement; }
  virtual void AnnounceCompletion(const AchievementData& data);
};

// Each collection pays one tier and moves on to the next; the last sets the collected mark.
class AdvancedAchievementManager : public AchievementManager {
 public:
  struct AdvancedAchievementTier {
    std::string description;
    std::int64_t requirement = 0;
    Sprite badge;
    ProductPayout payout;
  };

  struct AdvancedAchievementData : AchievementData {
    Sprite defaultBadge;
    Sprite completeBadge;
    bool isCumulative = false;  // A new tier keeps the progress, in place of starting from 0.
    bool useTiers = false;
    std::vector<AdvancedAchievementTier> tiers;

    // Tiers count from 0. Without such a tier, these give the goal's own values.
    std::int64_t GetRequirementForTier(int tier) const { return TierOrOwn(tier).requirement; }
    Sprite GetBadgeForTier(int tier) const { return TierOrOwn(tier).badge; }
    ProductPayout GetPayoutForTier(int tier) const { return TierOrOwn(tier).payout; }
    std::string GetDescriptionForTier(int tier) const { return TierOrOwn(tier).description; }
    int TierCount() const { return useTiers ? static_cast<int>(tiers.size()) : 1; }
    std::int64_t GetRequirementTotal() const;

   private:
    AdvancedAchievementTier TierOrOwn(int tier) const;
  };

  using OnPayoutCollectedDelegate = std::function<void(const std::string& identifier)>;

  std::vector<AdvancedAchievementData> advancedAchievements;
  Template achivementsDialog;  // Opened by a press on a toast; may be none.
  OnPayoutCollectedDelegate onPayoutCollected;

  std::vector<AchievementData> GetAchievements() const override;
  const AchievementData* GetAchievement(const std::string& identifier) const override;
  // A complete tier takes no more progress until it is collected.
  void AddProgress(const std::string& identifier, std::int64_t progress) override;
  bool IsComplete(const std::string& identifier) const override;
  void CollectPayout(const std::string& identifier) override;
  Sprite GetBadge(const std::string& identifier) const override;

  virtual int GetTier(const std::string& identifier) const;
  virtual const AdvancedAchievementData* GetAchievementWithID(const std::string& identifier) const;
  // Tiers begun, and tiers in all, over every goal.
  int ProgressCurrent() const;
  int ProgressMaximum() const;

 protected:
  void Start() override;
  std::int64_t CurrentRequirement(const AchievementData& data) const override;
  void AnnounceCompletion(const AchievementData& data) override;
};

}  // namespace Dervanto
