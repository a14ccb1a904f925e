/*
 * Sets up levels, VIP tiers, achievements and the review dialogs. The helpers for levels and VIP
 * tiers each add a component, fill it from its table reader and only then provide the port that
 * answers from it. The ports keep no copy of the tables; they pass every question on to the
 * progression or the VIP controller.
 */
#include "app/features/Progress.h"

#include "app/dialogs/rewards/ProgressDialogs.h"
#include "app/dialogs/rewards/ReviewTemplates.h"
#include "framework/core/Ports.h"
#include "framework/ui/PSUIManager.h"
#include "rewards/progress/AchievementToasts.h"
#include "rewards/progress/LevelUpDialog.h"
#include "rewards/progress/ProgressTables.h"
#include "rewards/reviews/ReviewDialogs.h"

namespace Dervanto {
namespace {

// Implements two ports in one object: questions about the level table, and the opening of the
// dialog that announces a new level.
class Levels : public LevelTablePort, public LevelUpDialogPort {
  // Finds the progression anew at each call, so the port, which is held elsewhere by shared
  // pointer, keeps no reference to a component of the scene.
  static const XPLevelProgression& Table() { return *Handle(XPLevelProgression::Instance()); }

  std::int64_t GetXpRequirementForLevel(std::int64_t level) override {
    return Table().GetXpRequirementForLevel(level);
  }
  const XPLevelData* GetDataForLevel(std::int64_t level) override { return Table().GetDataForLevel(level); }
  std::int64_t GetLevelUpPercentageforXP(std::int64_t xp) override {
    return Table().GetLevelUpPercentageforXP(xp);
  }
  void OpenLevelUpDialog(const std::string& placementName) override {
    OpenCustomDialog<LevelUpDialog>(placementName);
  }
};

class VipTiers : public VipTablePort {
  std::int64_t GetProgressRequirementForTier() override {
    return VIPController::GetProgressRequirementForTier();
  }
};

void InstallLevels(const Scene& scene) {
  auto& table = scene.managers.AddChild("Levels").Add<XPLevelProgression>(ReadLevels());
  // The flag depends on what was read: a highest level of 0 turns the default progression on,
  // while a highest level of 50, say, leaves it off.
  table.defaultLevelProgression = table.GetMaxLevel() == 0;
  scene.AddCustomDialog("LevelUpDialog", BuildLevelUpDialog);
  // One object goes out under both port types, so the two registrations share its lifetime.
  const auto port = std::make_shared<Levels>();
  Provide<LevelTablePort>(port);
  Provide<LevelUpDialogPort>(port);
}

void InstallVipTiers(const Scene& scene) {
  ReadVipTiers(scene.managers.AddChild("VIP").Add<VIPController>());
  Provide<VipTablePort>(std::make_shared<VipTiers>());
}

void InstallAchievements(const Scene& scene) {
  auto& manager = scene.managers.AddChild("Achievements").Add<AdvancedAchievementManager>();
  manager.advancedAchievements = ReadAchievements();
  // Adding the dialog also returns the value that the manager keeps for opening it, so its name is
  // written only once.
  manager.achivementsDialog = scene.AddCustomDialog("AchievementsDialog", BuildAchievementsDialog);
  scene.managers.AddChild("Toasts").Add<AdvancedToastNotificationManager>().dialog =
      RegisterTemplate("AchievementToastDialog", BuildAchievementToastDialog);
}

}  // namespace

void InstallProgress(const Scene& scene) {
  InstallLevels(scene);
  InstallVipTiers(scene);
  InstallAchievements(scene);
  RegisterReviewAward();
  scene.AddCustomDialog("ReviewPrePromtDialog", BuildReviewPrePromtDialog);
  RegisterTemplate("ReviewHighDialog", BuildReviewHighDialog);
  RegisterTemplate("ReviewLowDialog", BuildReviewLowDialog);
}

}  // namespace Dervanto
