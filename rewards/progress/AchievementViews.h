// The list of achievements, and the buttons that open it and count what waits to be collected.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "framework/ui/PSDialog.h"
#include "platform/engine/Template.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScrollView.h"

namespace Dervanto {

class AchievementsListItem : public Component {
 public:
  Handle<Label> achievementName;
  Handle<Label> achievementPayout;
  Handle<Label> achievementProgress;
  Handle<Label> achievementDescription;
  Handle<Button> collectButton;
  Handle<Image> collectedImage;
  // Either may be none.
  Handle<Image> badgeImage;
  Handle<Slider> progressBar;  // From 0 to 100.

  std::string identifier;
  bool achievementComplete = false;

  virtual void SetAchievementName(const std::string& text) { achievementName->SetText(text); }
  virtual void SetAchievementDescription(const std::string& text) { achievementDescription->SetText(text); }
  virtual void SetAchievementPayout(const std::string& text) {
    achievementPayout->SetText("PAYOUT: " + text);
  }
  virtual void SetAchievementProgress(const std::string& text) { achievementProgress->SetText(text); }
  virtual void SetAchievementIdentifier(const std::string& value) { identifier = value; }
  virtual const std::string& GetAchievementIdentifier() const { return identifier; }
  virtual void SetCollectListener(Callback listener) { collectButton->OnPress(*this, std::move(listener)); }
  virtual void OnCollect();
  virtual void SetAchievementCompletionStatus(bool complete, bool collected);

 protected:
  void Start() override { collectButton->OnPress(*this, &AchievementsListItem::OnCollect); }
};

class AchievementsDialog : public DialogContent {
 public:
  Template achievementCell;  // Carries an AchievementsListItem.
  Handle<ScrollView> scrollView;
  Handle<Object> scrollViewContent;  // Carries a GridLayout.

  virtual void AddAchievementListItem(const std::string& name, const std::string& description,
                                      const std::string& payout, const std::string& progress,
                                      const std::string& identifier);
  virtual void CollectAchievementPayout(const std::string& identifier);

 protected:
  void Start() override;
};

// Opens the custom dialog that carries an AchievementsDialog.
class AchievementsButton : public Component {
 public:
  Handle<Image> badge;
  Handle<Label> countLabel;

  void OnTouch();

 private:
  void Start() override { UpdateBadge(); }
  void UpdateBadge();
};

// Opens a template of its own, and may keep several badges up to date. Any field may be left unset.
class AdvancedAchievementButton : public Component {
 public:
  Handle<Label> badgeText;
  std::vector<Handle<Label>> additionalBadgeTexts;
  Handle<Object> badgeTransform;
  std::vector<Handle<Object>> additionalBadgeTransforms;
  Template dialog;
  std::string location;  // Reported to analytics unless empty.

  virtual void UpdateBadge();
  virtual void OnClick();

 protected:
  void Start() override { UpdateBadge(); }
};

}  // namespace Dervanto
