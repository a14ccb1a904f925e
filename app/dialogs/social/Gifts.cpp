/*
 * Lays out three gift dialogs and a mail sample, and leaves the behaviour to the components it
 * puts on them. The dialogs for sending and for asking share BuildPickerRow for a friend's row and
 * AddPicker for the list, since their components have a common base. Watchers that run during
 * layout keep the buttons in step with the lists and with the total of waiting gifts. A watcher
 * reads its list from a field of the dialog, so the list must be made first.
 */
#include "app/dialogs/social/Gifts.h"

#include "app/dialogs/social/PeopleList.h"
#include "app/theme/Dialog.h"
#include "app/theme/Effects.h"
#include "app/theme/Palette.h"
#include "social/gifts/GiftButtons.h"
#include "social/gifts/Mail.h"
#include "social/gifts/ReceiveGiftsDialog.h"
#include "social/gifts/SendDialogs.h"

namespace Dervanto {
namespace {

using theme::Hue;

constexpr Vec2 kDialogSize{660, 680};
// The tabs are centred 88 down and 50 high, so they end at 113 and leave a gap of 13 above the
// list.
constexpr float kListTop = 126;
constexpr float kListBottom = 114;
// With the send button this spans the list's width. It starts at -196 - 110 = -306 and the other
// ends at 157 + 149 = 306, which is 24 in from either edge of the 660 panel, the same inset as
// AddListArea's.
constexpr Placement kSelectAllPlace = theme::AtFoot(-196, 220);
constexpr Placement kSendPlace = theme::AtFoot(157, 298);

// COLLECT ALL is the thing to press only while some gift waits in the list.
class WhileGiftsWait : public Layout {
 public:
  WhileGiftsWait(ReceiveGiftsDialog& dialog, std::function<void(bool)> apply)
      : dialog_(dialog), apply_(std::move(apply)) {}

  // Runs on each layout pass but calls the function only when the answer changes. A handle without
  // a dialog counts as no gifts waiting.
  void Arrange() override {
    const bool waiting = dialog_ && dialog_->total > 0;
    // An empty optional equals neither true nor false, so the first pass gets through even when
    // nothing waits, and the buttons start in the right state.
    if (waiting == waiting_) return;
    // Stored before the call, so a pass set off by the function itself finds nothing new and
    // stops.
    waiting_ = waiting;
    apply_(waiting);
  }

 private:
  Handle<ReceiveGiftsDialog> dialog_;
  std::function<void(bool)> apply_;
  std::optional<bool> waiting_;
};

// Refers to toggles that belong to the panel, so it is good for use while building and not for
// keeping.
struct Tabs {
  Toggle& first;
  Toggle& second;
};

// Makes two tabs in one group, so that turning one on turns the other off. The first is switched
// on before any caller listens, so callers don't hear of it and must hide the second page
// themselves.
Tabs AddTabs(Object& panel, std::string firstName, std::string firstText, std::string secondName,
             std::string secondText) {
  auto& group = panel.Add<ToggleGroup>();
  const auto place = [](float x) { return At(x, -88, 298, 50).From(kTop); };
  const Tabs tabs{theme::Tab(panel, std::move(firstName), std::move(firstText), group, place(-157)),
                  theme::Tab(panel, std::move(secondName), std::move(secondText), group, place(157))};
  tabs.first.SetOn(true);
  return tabs;
}

// The default gift has no sender, so its row keeps this name and picture.
void BuildGiftRow(Object& root) {
  auto& cell = root.Add<ReceiveGiftCell>();
  // Keeps 270 free at the right. The button takes 12 to 148 from the edge, the amount 157 to 227
  // and the coin 231 to 265.
  DressRow(cell, "gift", "Welcome gift", "A present for you", kRowButtonRoom + 110);
  theme::Icon(root, "coin", At(-248, 0, 34, 34).From(kRight));
  cell.amountText = theme::Title(root, "Amount", "", 30, At(-192, 0, 70, 40).From(kRight), Align::Left);
  AddRowButton(root, "CollectGift", "COLLECT", Hue::Gold);
}

void BuildHelpRow(Object& root) {
  DressRow(root.Add<SendHelpCell>(), "avatar", "", "Helping costs you nothing", kRowButtonRoom);
  AddRowButton(root, "HelpFriend", "SEND GIFT", Hue::Teal);
}

// Its button sends to this friend alone, and a press anywhere else ticks the row.
template <class Cell, class Dialog>
void BuildPickerRow(Object& root, std::string buttonName, std::string buttonText) {
  // The box takes 22 to 62 from the right edge. The button, moved in by 70, takes 82 to 218, and
  // the name stops at 230.
  constexpr float kTickRoom = 70;
  auto& cell = root.Add<Cell>();
  DressRow(cell, "avatar", "", "", kRowButtonRoom + kTickRoom);
  // The checkbox is stretched over the whole card with no text of its own, which is what makes the
  // row pressable. Its box is then moved to the right end.
  cell.checkbox = theme::Checkbox(root, "Tick", "", Fill(0, 4, 0, 4));
  Place(*cell.checkbox->object().FindChild("Box"), At(-42, 0, 40, 40).From(kRight));
  // The cell takes in the change first, so the dialog sees the new state when it is told. The
  // dialog is looked up at each change because the builder is given only the row, and a row
  // outside any dialog is passed over.
  cell.checkbox->onValueChanged.Listen(cell, [&cell] {
    cell.OnClickCheckbox();
    if (auto* dialog = cell.object().template GetInParents<Dialog>()) dialog->OnEnableDisableGiftCell();
  });
  // Added after the checkbox, so it lies on top of it and gets its own presses.
  AddRowButton(root, std::move(buttonName), std::move(buttonText), Hue::Teal, kTickRoom)
      .OnPress(cell, &Cell::OnClickSend);
}

// Fills the fields that both picker dialogs share. Call it before adding a RowWatcher, which needs
// playingFriendsScrollView to be set.
void AddPicker(FriendPickerDialog& dialog, Object& page, std::string noFriendsDetail) {
  Object& area = AddListArea(page, "Friends", kListTop, kListBottom);
  dialog.playingFriendsScrollView = AddPeopleList(area, "FriendList", Fill());
  dialog.playingFriends = dialog.playingFriendsScrollView->content;
  dialog.noFriendsGroup =
      AddNotice(area, "NoFriends", "friends", "Nobody to show", std::move(noFriendsDetail));
}

}  // namespace

void BuildReceiveGiftsDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "YOUR GIFTS", kDialogSize);
  auto& dialog = root.Add<ReceiveGiftsDialog>();
  dialog.giftCellTemplate = Template("GiftRow", BuildGiftRow);
  dialog.helpCellTemplate = Template("HelpRow", BuildHelpRow);

  const Tabs tabs = AddTabs(panel, "GiftsTab", "GIFTS", "NewsTab", "NEWS");
  // Listening to one tab is enough: when it goes off, the other has come on.
  tabs.first.onValueChanged.Listen(
      dialog, [&dialog](bool on) { on ? dialog.OnGiftsButtonClick() : dialog.OnNewsButtonClick(); });

  // The welcome gift stands over both tabs, where it can't be missed.
  Object& body = AddListArea(panel, "Body", kListTop, 196);
  // Exactly one row high, as it is meant for the welcome gift.
  dialog.newsScrollView = AddPeopleList(body, "NewsList", TopStrip(kPersonRow.y));
  dialog.newsScrollViewContent = dialog.newsScrollView->content;
  Object& pages = AddObject(body, "Pages");
  // Both pages are children of `pages`, so one move serves either tab: 80 down while the strip has
  // a row, and back to the top when it is empty.
  body.Add<RowWatcher>(*dialog.newsScrollView,
                       [&pages](bool hasRows) { Place(pages, Fill(0, hasRows ? kPersonRow.y : 0, 0, 0)); });

  dialog.giftsTabArea = AddObject(pages, "GiftsPage");
  dialog.scrollView = AddPeopleList(*dialog.giftsTabArea, "GiftList", Fill());
  dialog.scrollViewContent = dialog.scrollView->content;
  dialog.scrollViewContent->Get<GridLayout>()->fitHeight = false;  // The dialog sizes it.
  dialog.emptyGiftListArea =
      AddNotice(*dialog.giftsTabArea, "NoGifts", "gift", "Nothing from friends just now",
                "Send a few gifts, or ask your friends for coins.");
  // Hidden while the loading line shows, so that the dialog doesn't say there are no gifts before
  // it knows.
  dialog.emptyGiftListArea->SetActive(false);
  dialog.loadingLabel = theme::Caption(*dialog.giftsTabArea, "Loading", "Loading...", 26, At(0, 0, 300, 40));
  dialog.newsTabArea = AddNotice(pages, "NewsPage", "heart", "Gifts are free to send",
                                 "Each is worth $20, and you can send one to every friend once a day.");
  dialog.newsTabArea->SetActive(false);

  // The list area stops 196 above the bottom to make room here. This line takes 155 to 187, and
  // the checkbox below it 104 to 152.
  dialog.totalValue = theme::Text(panel, "TotalValue", "", 25, At(0, 171, 590, 32).From(kBottom));
  dialog.sendBackToggle =
      theme::Checkbox(panel, "SendBack", "Send each a gift in return", At(0, 128, 316, 48).From(kBottom));
  Button& collect = theme::MainButton(panel, "Collect", "COLLECT ALL", theme::AtFoot(0, 248));
  theme::LabelOf(collect).style.size = 31;
  theme::AddSubtitle(collect.OnPress(dialog, &ReceiveGiftsDialog::CollectAllGifts), "FROM FRIENDS");
  // The button and the checkbox stay in view but take no presses while nothing waits, as there
  // would be nothing to collect or to answer.
  panel.Add<WhileGiftsWait>(dialog, [&dialog, &collect](bool waiting) {
    collect.interactable = dialog.sendBackToggle->interactable = waiting;
  });
  // Three buttons share the foot. COLLECT ALL reaches 124 to each side of the middle and the outer
  // two run from 136 to 306, so the gaps are 12.
  theme::OpensDialog(theme::TextButton(panel, "SendGifts", "SEND GIFTS", theme::AtFoot(-221, 170)),
                     "SendGiftsDialog", "gifts_dialog");
  theme::OpensDialog(theme::TextButton(panel, "AskFriends", "ASK FRIENDS", theme::AtFoot(221, 170)),
                     "RequestGiftsDialog", "gifts_dialog");
  theme::CloseButton(panel);
}

void BuildSendGiftsDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "SEND GIFTS", kDialogSize);
  auto& dialog = root.Add<SendGiftsDialog>();
  // The template needs a function of the row alone, so this wraps the shared builder with its
  // types and texts chosen.
  dialog.SendGiftCellTemplate = Template("SendGiftRow", [](Object& row) {
    BuildPickerRow<SendGiftCell, SendGiftsDialog>(row, "SendGift", "SEND GIFT");
  });

  Object& friendsPage = AddObject(panel, "FriendsPage");
  AddPicker(dialog, friendsPage, "Friends who play appear here. Each can have one gift from you a day.");
  dialog.sendToAllToggle = theme::Checkbox(friendsPage, "SelectAll", "Select all", kSelectAllPlace);
  dialog.sendToAllToggle->onValueChanged.Listen(dialog, &SendGiftsDialog::OnSelectAll);
  dialog.sendGiftsButton = theme::MainButton(friendsPage, "Send", "SEND $20", kSendPlace);
  dialog.sendGiftsButton->OnPress(dialog, &SendGiftsDialog::OnSend).object().Add<SendAllGiftsButton>();
  theme::LabelOf(*dialog.sendGiftsButton).style.size = 31;
  theme::AddSubtitle(*dialog.sendGiftsButton, "FREE FOR YOU");
  // Without friends there is nothing to select, so the checkbox goes and the send button takes the
  // middle of the foot.
  friendsPage.Add<RowWatcher>(*dialog.playingFriendsScrollView, [&dialog](bool hasRows) {
    dialog.sendToAllToggle->object().SetActive(hasRows);
    Place(dialog.sendGiftsButton->object(), hasRows ? kSendPlace : theme::AtFoot());
  });

  Object& invitePage = AddObject(panel, "InvitePage");
  dialog.suggestedFriends =
      AddNotice(AddListArea(invitePage, "Area", kListTop, kListBottom), "SuggestedFriends", "friends",
                "The more the merrier", "Share the game's link, and swap gifts with every friend who joins.");
  dialog.sendInvitesButton = theme::MainButton(invitePage, "SendInvites", "SHARE LINK", theme::AtFoot());
  // The same method as the other page's button, with nothing passed to say which was pressed.
  dialog.sendInvitesButton->OnPress(dialog, &SendGiftsDialog::OnSend);
  invitePage.SetActive(false);

  const Tabs tabs = AddTabs(panel, "FriendsTab", "FRIENDS", "InviteTab", "INVITE");
  dialog.playingFriendsToggle = tabs.first;
  dialog.suggestedFriendsToggle = tabs.second;
  // SetActive receives the toggle's new value, so each page is shown just while its tab is on. The
  // dialog itself listens to the first tab alone, which tells it about both.
  tabs.first.onValueChanged.Listen(friendsPage, &Object::SetActive);
  tabs.second.onValueChanged.Listen(invitePage, &Object::SetActive);
  tabs.first.onValueChanged.Listen(dialog, &SendGiftsDialog::OnToggleFriends);
  theme::CloseButton(panel);
}

void BuildRequestGiftsDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "ASK FOR COINS", kDialogSize);
  auto& dialog = root.Add<RequestGiftsDialog>();
  dialog.SendGiftCellTemplate = Template("RequestGiftRow", [](Object& row) {
    BuildPickerRow<RequestGiftCell, RequestGiftsDialog>(row, "AskFriend", "ASK");
  });

  theme::Text(panel, "Prompt", "Running low? Tick the friends you want to ask.", 25,
              At(0, -86, 580, 36).From(kTop));
  AddPicker(dialog, panel, "Friends who play appear here. You can ask each of them once a day.");
  dialog.sendToAllButton = theme::TextButton(panel, "SelectAll", "SELECT ALL", kSelectAllPlace)
                               .OnPress(dialog, &RequestGiftsDialog::OnSelectAll);
  // Has the same place as SELECT ALL, so the two must not be shown together.
  dialog.sendToNoneButton = theme::TextButton(panel, "SelectNone", "SELECT NONE", kSelectAllPlace)
                                .OnPress(dialog, &RequestGiftsDialog::OnSelectNone);
  dialog.sendButton = theme::MainButton(panel, "Send", "ASK FRIENDS", kSendPlace)
                          .OnPress(dialog, &RequestGiftsDialog::OnSend);
  for (const auto& button : {dialog.sendToAllButton, dialog.sendToNoneButton, dialog.sendButton}) {
    button->object().SetActive(false);  // Until there are friends to ask.
  }
  Button& ok = theme::OkButton(panel);
  // OK holds the foot while the list is empty and gives way once there are friends. The dialog is
  // then asked to work out its own buttons again, in either case.
  panel.Add<RowWatcher>(*dialog.playingFriendsScrollView, [&dialog, &ok](bool hasRows) {
    ok.object().SetActive(!hasRows);
    dialog.OnEnableDisableGiftCell();  // Nobody is ticked yet.
  });
  theme::CloseButton(panel);
}

void BuildMailDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "MAIL", {560, 420});
  root.Add<Roulette::MailManager>();

  Button& button = theme::IconButton(panel, "MailButton", "mail", At(0, 74, 116, 116), Hue::Blue);
  auto& mail = button.object().Add<Roulette::MailButton>();
  button.OnPress(mail, &Roulette::MailButton::OnClick);
  // Takes the button's first child, so anything put in ahead of it would wiggle instead.
  mail.animationHandler = theme::Wiggle(button.object().Child(0));
  mail.countText = theme::Badge(button.object(), "MailBadge", At(-12, -14, 42, 42).From(kTopRight));
  // The group sits on the badge and not on the number, so one alpha fades both. It starts at 0,
  // which hides the badge until there is a count.
  mail.countGroup = mail.countText->object().parent()->Add<CanvasGroup>();
  mail.countGroup->alpha = 0;

  theme::Paragraph(panel, "Note",
                   "A demonstration: the game has no mail. A made-up count appears in five seconds.", 24,
                   At(0, -46, 400, 76));
  theme::OkButton(panel);
  theme::CloseButton(panel);
}

}  // namespace Dervanto
