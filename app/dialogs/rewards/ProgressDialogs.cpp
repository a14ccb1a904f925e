#include "app/dialogs/rewards/ProgressDialogs.h"

#include "app/theme/Dialog.h"
#include "app/theme/Effects.h"
#include "app/theme/Palette.h"
#include "app/widgets/RewardArt.h"
#include "rewards/progress/AchievementToasts.h"
#include "rewards/progress/AchievementViews.h"
#include "rewards/progress/XPLevelProgression.h"

namespace Dervanto {
namespace {

using theme::Hue;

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
  row.achievementProgress = theme::Caption(card, "Progress", "", 30, kStatePlace);
  row.collectButton = theme::TextButton(card, "Collect", "COLLECT", kStatePlace, Hue::Gold);
  row.collectButton->sound = "collect";
  row.collectedImage =
      theme::Picture(card, "Collected", theme::FlatFace(Hue::Teal, theme::kRound), At(220, -14, 156, 38));
  theme::Icon(row.collectedImage->object(), "check", At(-54, 0, 22, 22));
  theme::Text(row.collectedImage->object(), "Label", "COLLECTED", 19, At(14, 0, 104, 26));
}

}  // namespace

void BuildLevelUpDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "LEVEL UP!", {580, 580});
  auto& dialog = root.Add<LevelUpDialog>();
  Object& glory = AddGlory(panel, "star", At(0, 126, 340, 340));
  glory.SetAsFirstSibling();
  dialog.levelNumber = theme::Title(*glory.FindChild("star"), "LevelNumber", "", 64, At(0, -6, 76, 70));
  dialog.levelNumber->color = theme::kInk;
  dialog.levelNumber->style.shadow = 0;

  dialog.reward = theme::CoinAmount(panel, At(0, -36, 520, 80));
  theme::Caption(panel, "Note", kCoinNote, 21, At(0, -98, 520, 28));
  dialog.TutorialMessage =
      theme::Text(panel, "Tutorial", "Keep playing: every level brings a reward.", 25, At(0, -146, 520, 34))
          .object();
  Button& collect = theme::MainButton(panel, "Collect", "COLLECT", At(0, 62, 300, 72).From(kBottom));
  theme::Sheen(theme::ClosesDialog(collect.OnPress(dialog, &LevelUpDialog::OnOkClick)).object());
}

void BuildAchievementsDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "ACHIEVEMENTS", {680, 680});
  auto& dialog = root.Add<AchievementsDialog>();
  dialog.achievementCell = Template("Achievement", BuildAchievementRow);
  dialog.scrollView = theme::List(panel, "List", kRowSize, At(0, 6, 652, 548), {0, 0});
  dialog.scrollViewContent = dialog.scrollView->content;
  dialog.scrollViewContent->Get<GridLayout>()->fitHeight = false;  // The dialog sets the height.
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
  Place(root, At(0, -theme::kTopBarHeight, 540, 116).From(kTop).Pivot(kTop)).Add<Clip>();

  auto& toast = root.Add<AchievementToastDialog>();
  Object& content = AddObject(root, "Content", At(0, 0, 540, 96).From(kTop).Pivot(kTop));
  toast.contentTransform = content;
  Button& card = theme::PlainButton(content, "AchievementToast", theme::PanelFace(18, theme::kGold, 2.5f),
                                    Fill(0, 8, 0, 0));
  card.OnPress(toast, &AchievementToastDialog::OnClick);
  toast.badgeImage = theme::Picture(card.object(), "Badge", Art{"trophy"}, At(52, 0, 64, 64).From(kLeft));
  toast.titleLabel =
      theme::Title(card.object(), "Title", "Achievement complete!", 27, Fill(100, 10, 70, 42), Align::Left);
  toast.messageLabel = theme::Text(card.object(), "Message", "", 23, Fill(100, 46, 70, 10), Align::Left);
  theme::IconButton(card.object(), "Close", "close", At(-36, 0, 44, 44).From(kRight))
      .OnPress(toast, &AchievementToastDialog::Close);
}

}  // namespace Dervanto
