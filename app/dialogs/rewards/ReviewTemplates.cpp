/*
 * Builds the rating prompt and the two dialogs that can follow it. The prompt holds both
 * follow-ups as templates looked up by name, and its submit button closes it and passes control to
 * SubmitRating. The follow-ups share one layout and differ in picture, message and the action
 * behind the main button. The award they show comes from the same constant as the prompt's worth
 * line.
 */
#include "app/dialogs/rewards/ReviewTemplates.h"

#include "app/theme/Dialog.h"
#include "app/widgets/RewardArt.h"
#include "framework/core/AppSpecificConstants.h"
#include "platform/engine/Text.h"
#include "rewards/reviews/ReviewDialogs.h"

namespace Dervanto {
namespace {

constexpr int kAward = DefaultAppSpecificConstants::AppReviewAward;

// Centres a row of five on the middle star: value 1 lands at (1 - 3) * 104 = -208 and value 5 at
// +208. The 3 is fixed, so another kMaxRating would shift the row off centre. The handler reports
// only the star's number, not whether it went on or off, and holds the prompt by reference, so the
// prompt must outlive it.
Toggle& AddStar(Object& panel, ReviewPrePromtDialog& prompt, int value) {
  Object& star = AddObject(panel, fmt::format("Star{}", value), At((value - 3) * 104.f, 52, 98, 98));
  auto& toggle = star.Add<Toggle>();
  toggle.sound = "select";
  toggle.offLook = theme::Icon(star, "star_empty", Fill(4)).object();
  toggle.onLook = theme::Icon(star, "star", Fill()).object();
  toggle.onValueChanged.Listen(prompt, [&prompt, value] { prompt.SelectRating(value); });
  return toggle;
}

// Gives the button that leads outside the game. Every button closes the dialog, which pays the award.
Button& BuildFollowUp(Object& root, std::string art, std::string message, std::string name,
                      std::string text) {
  Object& panel = theme::DialogPanel(root, "THANK YOU!", {600, 580});
  AddGlory(panel, std::move(art), At(0, 146, 260, 260)).SetAsFirstSibling();
  theme::Paragraph(panel, "Message", std::move(message), 27, At(0, -2, 480, 76));
  theme::CoinAmount(panel, At(0, -86, 520, 68)).SetText(FormatGrouped(kAward));
  theme::Text(panel, "Worth", WorthText(kAward) + ", yours either way", 22, At(0, -142, 540, 30));

  theme::CloseButton(panel);
  // The two buttons fill -270 to -50 and -34 to 270, which leaves 16 units between them; widening
  // one means moving the other.
  theme::ClosesDialog(theme::TextButton(panel, "Collect", "JUST COLLECT", theme::AtFoot(-160, 220)));
  return theme::ClosesDialog(
      theme::MainButton(panel, std::move(name), std::move(text), theme::AtFoot(118, 304)));
}

}  // namespace

void BuildReviewPrePromtDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "RATE THE GAME", {620, 520});
  auto& prompt = root.Add<ReviewPrePromtDialog>();
  prompt.reviewHighDialog = Template::Named("ReviewHighDialog");
  prompt.reviewLowDialog = Template::Named("ReviewLowDialog");
  prompt.summaryText = theme::Paragraph(panel, "Summary", "", 28, At(0, 154, 530, 80));
  // Pushed in rising order, so toggles[0] is the star for a rating of 1.
  for (int value = 1; value <= ReviewPrePromtDialog::kMaxRating; ++value) {
    prompt.toggles.push_back(AddStar(panel, prompt, value));
  }

  Object& award = theme::Well(panel, "Award", At(0, -78, 530, 116));
  prompt.coinAward = theme::CoinAmount(award, At(0, 18, 480, 60));
  prompt.coinAward->style.size = 44;
  theme::Text(award, "Worth", WorthText(kAward) + ", for any rating", 22, At(0, -32, 500, 30));
  prompt.submitButton = theme::ClosesDialog(theme::MainButton(panel, "Submit", "SUBMIT", theme::AtFoot()))
                            .OnPress(prompt, &ReviewPrePromtDialog::SubmitRating);
  theme::CloseButton(panel);
}

void BuildReviewHighDialog(Object& root) {
  BuildFollowUp(root, "heart", "We are glad you enjoy the game. Would you say so on our store page?", "Rate",
                "RATE US")
      .OnPress(root.Add<ReviewHighDialog>(), &ReviewHighDialog::OpenRatePage);
}

void BuildReviewLowDialog(Object& root) {
  BuildFollowUp(root, "mail", "We want to do better. Would you tell us what you would change?", "Feedback",
                "WRITE TO US")
      .OnPress(root.Add<ReviewLowDialog>(), &ReviewLowDialog::SendSupportEmail);
}

}  // namespace Dervanto
