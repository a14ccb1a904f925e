// Asking the player for a rating. Five stars lead on to the shop's rating page and fewer to a feedback mail;
// either way the award is paid when that follow-up closes. The award is owed in the flush that stores the
// rating, since the stored rating ends the asking: a kill with the follow-up open leaves it to the next
// start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/PSDialog.h"
#include "platform/engine/Template.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

inline constexpr char kReviewAwardDebt[] = "review_award";

// Registers the award's kind of debt; at install time.
void RegisterReviewAward();

class ReviewPrePromtDialog : public DialogContent {
 public:
  static constexpr char kApplicationRatingKey[] = "app_rating";
  static constexpr char kApplicationRatedVersionKey[] = "app_rated_version";
  static constexpr int kMaxRating = 5;

  static bool HasRated();

  std::string awardCurrencyName = " COINS";
  Handle<Button> submitButton;
  std::vector<Handle<Toggle>> toggles;  // The stars, in order.
  Template reviewHighDialog;
  Template reviewLowDialog;
  Handle<Label> coinAward;  // May be none.
  Handle<Label> summaryText;

  virtual void SelectRating(int value);
  // Acts once, and only a player's first rating earns the award. The template closes the prompt.
  virtual void SubmitRating();

 protected:
  void Start() override;

 private:
  int selectedRating = 0;
  bool submitted_ = false;
};

class ReviewHighDialog : public DialogContent {
 public:
  void OpenRatePage();
};

class ReviewLowDialog : public DialogContent {
 public:
  void SendSupportEmail();
  // A blank becomes "%20", never "+".
  static std::string MyEscapeURL(std::string_view url);
};

// Hides its own object, unless the player has come back often and has not rated.
class RateButton : public Component {
 public:
  void OnRateButtonClick();

 private:
  void OnEnable() override { ShowIfDue(); }
  void Start() override { ShowIfDue(); }
  void Update() override;
  void ShowIfDue();
};

// The desktop has no rating sheet of its own.
class NativeReviewRequest {
 public:
  static void RequestReview() {}
  static bool IsSupported() { return false; }
};

}  // namespace Dervanto
