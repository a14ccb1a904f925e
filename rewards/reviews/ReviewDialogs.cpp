/*
 * Runs the request for a rating from the lobby button to the follow-up dialog. The button shows
 * itself by session count and opens the prompt, where SelectRating records the stars and
 * SubmitRating opens the follow-up, owes the award and stores the rating. That stored rating is
 * the state they share: once HasRated finds it, the button hides and no further award is owed.
 */
#include "rewards/reviews/ReviewDialogs.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Owed.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Host.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"
#include "rewards/OwedOnClose.h"
#include "social/links/Utility.h"
#include "social/support/SupportManager.h"

namespace Dervanto {
namespace {

constexpr int kAward = DefaultAppSpecificConstants::AppReviewAward;
constexpr int kFirstSessionToAsk = 7;

}  // namespace

void RegisterReviewAward() { RegisterDebtKind({kReviewAwardDebt, "Rating award", kAward}); }

// A rating that can't be read was still given, and its award owed.
bool ReviewPrePromtDialog::HasRated() { return HasMark(kApplicationRatingKey); }

void ReviewPrePromtDialog::Start() {
  ShowText(summaryText, AppSpecificConstants::RatingsSummaryPrePromptText);
  ShowText(coinAward, std::to_string(kAward) + awardCurrencyName);
  // No rating can be sent until a star has been chosen; SelectRating enables the button.
  submitButton->interactable = selectedRating > 0;
}

void ReviewPrePromtDialog::SelectRating(int value) {
  selectedRating = value;
  LogInfo("selected rating {}", value);
  submitButton->interactable = true;
  // A value of 3 lights toggles 0 to 2. They are set without notification so that this does not
  // call back into the selection.
  for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetOnWithoutNotify(i < value);
}

void ReviewPrePromtDialog::SubmitRating() {
  if (submitted_ || selectedRating == 0) return;
  // Ratings 1 to 4 lead to the low dialog, and 5 to the high one.
  const Template& design = selectedRating < kMaxRating ? reviewLowDialog : reviewHighDialog;
  PSDialog* followUp = OpenDialog(design, "app_rate_prompt");
  // The award is paid when the follow-up closes, so without one nothing is stored, and the prompt
  // can be submitted again.
  if (!followUp) return;
  submitted_ = true;
  // The rating is the award's mark: the debt and the mark reach storage together.
  const Preferences::Batch batch(Prefs());
  // This must come before WriteMark, which makes HasRated true; in the other order the first
  // rating would earn nothing.
  if (!HasRated()) OweAndPayOnClose(batch, *followUp, kReviewAwardDebt, kAward);

  WriteMark(batch, kApplicationRatingKey, selectedRating);
  Prefs().SetString(kApplicationRatedVersionKey, GetHost().version);
  Ventrik::LogAppRatingPromptComplete(selectedRating, kMaxRating);
  PSPlayer::Instance().Save();
}

void ReviewHighDialog::OpenRatePage() { Utility::OpenRatePage(); }

void ReviewLowDialog::SendSupportEmail() {
  SupportManager::SendSupportEmail("Here are some suggestions for the game: \n\n", "Rating Feedback");
}

std::string ReviewLowDialog::MyEscapeURL(std::string_view url) { return PercentEncode(url); }

void RateButton::ShowIfDue() {
  if (ReviewPrePromtDialog::HasRated()) return object().SetActive(false);
  const int session = PSPlayer::Instance().GetSessionCount();
  LogInfo("Should we show rate button? Session {}", session);
  // Session 6 still hides the button and session 7 shows it.
  object().SetActive(session >= kFirstSessionToAsk);
}

// The hourly bonus opens the prompt as well, and tells nobody.
void RateButton::Update() {
  // Checked on every update because a rating given through another prompt doesn't call ShowIfDue
  // here.
  if (ReviewPrePromtDialog::HasRated()) object().SetActive(false);
}

void RateButton::OnRateButtonClick() {
  OpenCustomDialog<ReviewPrePromtDialog>("lobby", Guard([this] { ShowIfDue(); }));
}

}  // namespace Dervanto
