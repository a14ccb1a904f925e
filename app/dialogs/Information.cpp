/*
 * Lays out the dialogs that inform the player. A builder makes the panel on the root, adds the
 * dialog's component to that same root, and hands over the labels that the component is to write.
 * Most of the text is fixed here; the pay table is instead read from a game while the dialog is
 * built, so it shows the figures of that moment.
 */
#include "app/dialogs/Information.h"

#include "app/theme/Dialog.h"
#include "app/theme/Effects.h"
#include "framework/ui/Dialogs.h"
#include "games/videopoker/table/VideoPokerScene.h"
#include "games/videopoker/variants/Variants.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

// One row of the tips dialog; `art` is the name of the picture that goes to theme::Icon.
struct Tip {
  const char* art;
  const char* heading;
  const char* text;
};

// The tips dialog has room for these five. A sixth would be centred at -236 and reach down to
// -275, in a panel whose lower edge is at -310 and whose foot the OK button needs.
constexpr Tip kTips[] = {
    {"coin", "Set your stake", "Press the bet amount to change what one credit costs."},
    {"crown", "Five coins for the royal", "A royal flush pays the jackpot only at a bet of five."},
    {"star", "Let keno play itself", "Hold the start button down to play round after round."},
    {"clock", "Collect free coins", "A new bonus is ready in the lobby every two hours."},
    {"wheel_icon", "Spin every day", "Come back each day to earn bigger daily bonuses."},
};

// The rules of the table on screen, as loaded there, with its jackpot; none away from a table.
const VideoPokerGame* GameAtTable() {
  // The pointer is borrowed from the scene and not owned, so use it at once and don't keep it.
  const auto* table = FindByType<VideoPokerScene>();
  return table ? table->object().GetInChildren<VideoPokerGame>() : nullptr;
}

}  // namespace

// Both labels start empty and are handed to `about` to fill. The admin dialog uses this too, with
// an AboutDialog of its own beside its AdminDialog. `y` is the centre of the well.
void AddIdentity(Object& panel, AboutDialog& about, float y) {
  Object& well = theme::Well(panel, "Identity", At(0, y, 520, 88));
  about.supportID = theme::Text(well, "SupportID", "", 22, At(0, 17, 490, 32));
  about.Version = theme::Caption(well, "Version", "", 21, At(0, -17, 490, 30));
}

void BuildGenericDialog(Object& root) {
  // The plate is sized for this title, and must take the longest that an opener writes.
  Object& panel = theme::DialogPanel(root, "A MESSAGE FOR YOU", {580, 430});
  auto& dialog = root.Add<GenericDialog>();
  // The title is found by its name among the children of the panel, so this has to follow
  // DialogPanel.
  dialog.titleLabel = panel.FindChild("Title")->Get<Label>();
  theme::Emblem(panel, Art{"notice"});
  dialog.summaryLabel =
      theme::Paragraph(panel, "Summary", "There is nothing new just now.", 30, Fill(40, 176, 40, 108));
  theme::OkButton(panel);
  theme::CloseButton(panel);
}

void BuildAboutDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "ABOUT", {600, 550});
  theme::Emblem(panel, Art{"crown"});
  theme::Title(panel, "GameName", "TARSIVO", 60, At(0, 70, 420, 72));
  theme::Sparkle(panel, At(132, 90));
  theme::Paragraph(
      panel, "Blurb",
      "Keno and video poker, for play money only. Coins have no cash value, and no real money can be won.",
      23, At(0, -4, 510, 70));
  AddIdentity(panel, root.Add<AboutDialog>(), -106);
  theme::OpensDialog(theme::TextButton(panel, "ReviewTerms", "REVIEW THE TERMS", theme::AtFoot()),
                     "TermsOfServiceDialog");
  theme::CloseButton(panel);
}

void BuildTipsDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "TIPS", {640, 620});
  root.Add<TipsDialog>();
  // The centres run 204, 116, 28, -60, -148: rows of 78 at a pitch of 88 leave gaps of 10.
  float y = 204;
  for (const Tip& tip : kTips) {
    Object& row = theme::Well(panel, "Tip", At(0, y, 580, 78));
    theme::Icon(row, tip.art, At(46, 0, 54, 54).From(kLeft));
    // In a row of 78, the heading takes 8 to 40 from the top and the text 40 to 70. Both start 88
    // from the left, clear of the icon, which ends at 73.
    theme::Text(row, "Heading", tip.heading, 25, Fill(88, 8, 14, 38), Align::Left).color = theme::kGold;
    theme::Text(row, "Text", tip.text, 21, Fill(88, 40, 14, 8), Align::Left);
    y -= 88;
  }
  theme::OkButton(panel, "GOT IT");
  theme::CloseButton(panel);
}

void BuildTermsOfServiceDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "OUR TERMS", {600, 620});
  auto& dialog = root.Add<TermsOfServiceDialog>();
  theme::Emblem(panel, Art{"shield"});
  dialog.subTitle =
      theme::Paragraph(panel, "SubTitle", "Please take a moment to read these", 28, At(0, 102, 520, 64));
  dialog.subTitle->color = theme::kGold;

  // Adds one link with an arrow at its right end. `open` is a method of the dialog, bound to it
  // for the press. The three calls below step by 62, which leaves 10 between buttons of 52.
  const auto link = [&](std::string name, std::string text, float y, void (TermsOfServiceDialog::*open)()) {
    Button& button = theme::TextButton(panel, std::move(name), std::move(text), At(0, y, 400, 52));
    theme::Icon(button.OnPress(dialog, open).object(), "arrow_right", At(-28, 0, 22, 22).From(kRight));
  };
  link("PrivacyPolicy", "PRIVACY POLICY", 38, &TermsOfServiceDialog::OpenPrivacyPolicy);
  link("TermsOfService", "TERMS OF SERVICE", -24, &TermsOfServiceDialog::OpenTermsOfService);
  link("ResponsiblePlay", "RESPONSIBLE PLAY", -86, &TermsOfServiceDialog::OpenResponsiblePlay);

  theme::Paragraph(panel, "Consent",
                   "By accepting, you agree to the Terms of Service and the Privacy Policy.", 23,
                   At(0, -163, 460, 66));
  theme::MainButton(panel, "Accept", "ACCEPT", theme::AtFoot())
      .OnPress(dialog, &TermsOfServiceDialog::OnAccept);
  theme::CloseButton(panel);
}

// At a table it shows that table's game, with the royal at five coins as the table pays it: its jackpot,
// which is the progressive one where the table plays for it. Elsewhere it shows the standard game.
void BuildPaytableDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "PAY TABLE", {600, 640});
  root.Add<PaytableDialog>();
  // Stands in when there is no table. It has to live as long as `game`, which may refer to it.
  JacksOrBetter standard;
  const VideoPokerGame* atTable = GameAtTable();
  // A table's game comes with its rules loaded; this one needs them before its name and pays are
  // read.
  if (!atTable) standard.SetUpRules();
  // Binds to one of the two objects and copies neither, so the jackpot below is the table's own.
  const VideoPokerGame& game = atTable ? *atTable : standard;

  theme::Text(panel, "Game", ToUpper(game.gameName), 22, At(-120, 242, 260, 30), Align::Left).color =
      theme::kGold;
  theme::Caption(panel, "OneCoin", "BET 1", 20, At(80, 242, 100, 30), Align::Right);
  theme::Caption(panel, "FiveCoins", "BET 5", 20, At(200, 242, 100, 30), Align::Right);
  std::vector<PaytableRow> rows = game.paytable.HighestFirst();
  // Hands that pay nothing go before the rows are counted, so that they take no share of the
  // height.
  std::erase_if(rows, [](const PaytableRow& row) { return row.item.payout <= 0; });
  // Nine rows take their full height; a longer table packs them into the same room.
  const float pitch = std::min(50.f, 450.f / static_cast<float>(std::max<std::size_t>(rows.size(), 1)));
  // Half a pitch below the top of the rows, at 223. Nine rows have a pitch of 50 and start at 198;
  // twelve have 37.5 and start at 204.25. Either way the last one ends at -227, above the note.
  // The count is taken as at least 1 so that an empty table doesn't divide by zero.
  float y = 223 - pitch / 2;
  for (const auto& [type, item] : rows) {
    const bool royal = type == PokerHandType::ROYAL_FLUSH;
    Object& row = theme::Well(panel, "Row", At(0, y, 540, pitch - 6));
    // The columns keep the x and width of the captions above, 80 and 200 by 100, so that the
    // figures line up under BET 1 and BET 5. The hand starts at -250, as the game's name does.
    theme::Text(row, "Hand", std::string(item.name), 24, At(-110, 0, 280, pitch - 16), Align::Left);
    theme::Text(row, "One", FormatGrouped(item.payout), 24, At(80, 0, 100, pitch - 16), Align::Right);
    // A hand that pays 6 shows 6 and 30. The royal shows the jackpot here instead of five times
    // its pay.
    theme::Title(row, "Five", FormatGrouped(royal ? game.jackpot : 5 * item.payout), 26,
                 At(200, 0, 100, pitch - 16), Align::Right);
    y -= pitch;
  }
  const char* note = atTable
                         ? "Pays are in credits.\nThe royal at five coins pays this table's jackpot."
                         : "Pays are in credits.\nEvery other game shows its own pay table while you play.";
  theme::Paragraph(panel, "Note", note, 21, At(0, -270, 520, 56)).color = theme::kMuted;
  theme::CloseButton(panel);
}

void BuildAdminDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "ADMIN", {600, 450});
  root.Add<AdminDialog>();
  theme::Emblem(panel, Art{"gear"});
  theme::Text(panel, "Note", "Quote these when you report a problem.", 26, At(0, 24, 520, 40));
  // A second component on the same root: AboutDialog gets the support id and version labels, and
  // AdminDialog gets none.
  AddIdentity(panel, root.Add<AboutDialog>(), -56);
  theme::OkButton(panel);
  theme::CloseButton(panel);
}

}  // namespace Dervanto
