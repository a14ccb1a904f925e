/*
 * Lays out three dialogs and hands references to their widgets to the components that drive them.
 * Each builder makes the panel or frame, adds its component to the root, then fills that
 * component's fields, so the component exists before a button is wired to it. Names and the level
 * number start blank for those components to fill. The achievements list gets a template of its
 * row, not finished rows.
 */
#include "app/dialogs/rewards/ProgressDialogs.h"

#include "app/dialogs/Toast.h"
#include "app/theme/Dialog.h"
#include "app/theme/Effects.h"
#include "app/theme/Palette.h"
#include "app/widgets/RewardArt.h"
#include "framework/ui/StaysClear.h"
#include "rewards/progress/AchievementToasts.h"
#include "rewards/progress/AchievementViews.h"
#include "rewards/progress/LevelUpDialog.h"

namespace Dervanto {
namespace {

using theme::Hue;

// Serves as both the row's own size and the list's cell size, so the two cannot drift apart.
constexpr Vec2 kRowSize{632, 100};
constexpr char kCoinNote[] = "Paid in coins: 100 coins are $1.00 of play money.";

void BuildAchievementRow(Object& root) {
  Place(root, At(0, 0, kRowSize.x, kRowSize.y));
  auto& row = root.Add<AchievementsListItem>();
  Object& card = theme::Well(root, "Card", Fill(6, 4, 6, 4));
  Box medalFace = theme::FlatFace(Hue::Purple, theme::kRound);
  medalFace.border = theme::kGold;
  medalFace.borderWidth = 2.5f;
  Object& medal = theme::Picture(card, "Medal", medalFace, At(50, 0, 76, 76).From(kLeft)).object();
  row.badgeImage = theme::Picture(medal, "Badge", Art{"trophy"}, Fill(13));

  row.achievementName = theme::Title(card, "Name", "", 25, At(-42, 26, 332, 30), Align::Left);
  row.achievementDescription = theme::Text(card, "Description", "", 21, At(-42, -2, 332, 26), Align::Left);
  row.progressBar = theme::ProgressBar(card, "Bar", 100, At(-42, -28, 332, 12));
  theme::Icon(card, "coin", At(154, 28, 22, 22));
  row.achievementPayout = theme::Text(card, "Payout", "", 19, At(236, 28, 132, 24), Align::Left);

  // One of these three shows.
  constexpr Placement kStatePlace = At(220, -14, 156, 48);
  // Nothing here hides any of the three; the row component gets a reference to each. The Collected
  // picture repeats the centre 220, -14 with a height of 38, so moving this place means moving
  // that one too.
  row.achievementProgress = theme::Caption(card, "Progress", "", 30, kStatePlace);
  row.collectButton = theme::TextButton(card, "Collect", "COLLECT", kStatePlace, Hue::Gold);
  row.collectButton->sound = "collect";
  row.collectedImage =
      theme::Picture(card, "Collected", theme::FlatFace(Hue::Teal, theme::kRound), At(220, -14, 156, 38));
  // Children of the collected picture, so they come and go with it.
  theme::Icon(row.collectedImage->object(), "check", At(-54, 0, 22, 22));
  theme::Text(row.collectedImage->object(), "Label", "COLLECTED", 19, At(14, 0, 104, 26));
}

}  // namespace

void BuildLevelUpDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "LEVEL UP!", {580, 580});
  auto& dialog = root.Add<LevelUpDialog>();
  Object& glory = AddGlory(panel, "star", At(0, 126, 340, 340));
  // Puts the burst behind what DialogPanel has already placed on the panel.
  glory.SetAsFirstSibling();
  // The picture is looked up by its art name and dereferenced at once, so this string must stay
  // the one given to AddGlory.
  dialog.levelNumber = theme::Title(*glory.FindChild("star"), "LevelNumber", "", 64, At(0, -6, 76, 70));
  dialog.levelNumber->color = theme::kInk;
  dialog.levelNumber->style.shadow = 0;

  dialog.reward = theme::CoinAmount(panel, At(0, -36, 520, 80));
  theme::Caption(panel, "Note", kCoinNote, 21, At(0, -98, 520, 28));
  dialog.TutorialMessage =
      theme::Text(panel, "Tutorial", "Keep playing: every level brings a reward.", 25, At(0, -146, 520, 34))
          .object();
  Button& collect = theme::MainButton(panel, "Collect", "COLLECT", theme::AtFoot());
  theme::Sheen(theme::ClosesDialog(collect.OnPress(dialog, &LevelUpDialog::OnOkClick)).object());
}

void BuildAchievementsDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "ACHIEVEMENTS", {680, 680});
  auto& dialog = root.Add<AchievementsDialog>();
  dialog.achievementCell = Template("Achievement", BuildAchievementRow);
  dialog.scrollView = theme::List(panel, "List", kRowSize, At(0, 6, 652, 548), {0, 0});
  dialog.scrollViewContent = dialog.scrollView->content;
  dialog.scrollViewContent->Get<GridLayout>()->fitHeight = false;  // The dialog sets the height.
  // The list's foot is 340 + 6 - 274 = 72 units above the panel's; the two notes take 14 to 62 of
  // that.
  theme::Caption(panel, "Note", kCoinNote, 19, At(0, 50, 620, 24).From(kBottom));
  theme::Caption(panel, "ProgressNote", "Play does not count towards these goals yet.", 19,
                 At(0, 26, 620, 24).From(kBottom));
  theme::CloseButton(panel);
}

void BuildAchievementToastDialog(Object& root) {
  PSDialog& dialog = theme::MakeDialog(root);
  // The toast does its own sliding.
  dialog.isModal = false;
  dialog.openDuration = dialog.closeDuration = 0;
  dialog.CloseEndScreenAnchor = UIScreenAnchor::None;
  constexpr float kRoomToDip = 24;
  root.Add<StaysClear>(ToastPlace(kRoomToDip));
  root.Add<Clip>();

  auto& toast = root.Add<AchievementToastDialog>();
  // Anchored to both top corners with a width of 0, so it is as wide as the root while its height
  // stays fixed.
  Object& content = AddObject(
      root, "Content",
      Placement{.anchorMin = kTopLeft, .anchorMax = kTopRight, .pivot = kTop, .size = {0, kToastHeight}});
  toast.contentTransform = content;
  // With the pivot at the top, this offset puts the content's foot 24 units above the root's top
  // edge, where the clip hides it whole.
  toast.defaultAnchorPosition.y = kToastHeight + kRoomToDip;
  Object& card = AddObject(content, "AchievementToast");
  card.Add<Button>().OnPress(toast, &AchievementToastDialog::OnClick).sound = "click";
  toast.badgeImage = DressToast(card, toast, "Achievement complete!", 50);
  theme::IconButton(card, "Close", "close", At(-32, -32, 44, 44).From(kTopRight))
      .OnPress(toast, &AchievementToastDialog::Close);
}

}  // namespace Dervanto
