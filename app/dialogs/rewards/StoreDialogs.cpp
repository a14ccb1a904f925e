/*
 * Builds the coin store, the two answers to a purchase and four offers. The store carries a grid
 * and a strip, with a cell template and a parent for the cells of each. The offers share
 * OfferPanel, which wires the buy button to the offer's component and to the labels that show
 * amounts. BuildTimedOffer adds a countdown and a close handler on top of that, while the special
 * offer puts a plain note in the countdown's place.
 */
#include "app/dialogs/rewards/StoreDialogs.h"

#include "app/theme/Dialog.h"
#include "app/theme/Effects.h"
#include "app/widgets/Packages.h"
#include "app/widgets/RewardArt.h"
#include "games/videopoker/controls/VideoPokerCashDisplay.h"
#include "rewards/offers/OfferDialogs.h"
#include "rewards/store/PackageViews.h"
#include "rewards/store/PurchaseDialog.h"
#include "rewards/store/PurchaseManager.h"

namespace Dervanto {
namespace {

// Counted twice in the strip's height and once as the row's vertical padding, so the cells keep
// their full height and whatever sticks out by up to 20 units above or below escapes the clip.
constexpr float kRibbonRoom = 20;

// One row, as long as its cells need.
class RowLayout : public GridLayout {
  // Recounts the children on each pass, so six cells give six columns and thus one row. The lower
  // bound of 1 keeps an empty row from asking for zero columns.
  void Arrange() override {
    columns = std::max(object().ChildCount(), 1);
    GridLayout::Arrange();
  }
};

// Each of these two gives the parent of the cells.

Object& AddGrid(Object& layout) {
  Object& area = *theme::List(layout, "Packages", kGridCellSize, At(0, -7, 660, 574), {10, 18}).content;
  area.Get<GridLayout>()->padding = {0, 16};
  return area;
}

Object& AddStrip(Object& layout) {
  theme::Title(layout, "Heading", "FILL UP AND PLAY ON", 30, At(0, 254, 560, 40));
  Object& view = AddObject(layout, "Packages", At(0, -16, 668, kStripCellSize.y + 2 * kRibbonRoom));
  view.Add<Clip>();
  // Starts with no width and grows through fitWidth. Being anchored and pivoted at the left, it
  // grows to the right and its first cell stays at the view's left edge.
  Object& area = AddObject(view, "Content", At(0, 0, 0, view.Size().y).From(kLeft).Pivot(kLeft));
  auto& row = area.Add<RowLayout>();
  row.cellSize = kStripCellSize;
  row.spacing = {14, 0};
  row.padding = {16, kRibbonRoom};
  row.fitWidth = true;

  auto& scroll = view.Add<ScrollView>();
  scroll.content = area;
  scroll.vertical = false;
  scroll.horizontal = true;
  theme::Text(layout, "Hint", "Drag or scroll for more", 21, At(-14, -274, 220, 28));
  theme::Icon(layout, "arrow_right", At(104, -274, 22, 22));
  return area;
}

// Room for a picture and two lines, over an OK button.
Object& AnswerPanel(Object& root, std::string title, float height) {
  Object& panel = theme::DialogPanel(root, std::move(title), {580, height});
  theme::OkButton(panel);
  theme::CloseButton(panel);
  return panel;
}

// Filled by position, and all four fields are plain strings, so the compiler will not notice two
// of them swapped.
struct OfferDesign {
  const char* title;
  const char* pitch;
  const char* art;
  const char* productId;
};

// Shared by the countdown and the special offer's note, so both sit in the same spot over the buy
// button.
constexpr Placement kOfferNotePlace = At(0, -186, 380, 48);

// Everything but the note over the button. The amounts come from the catalogue.
template <class Offer>
Object& OfferPanel(Object& root, const OfferDesign& design) {
  Object& panel = theme::DialogPanel(root, design.title, {600, 660});
  const Box stageFace{.top = Color::Hex(0xe8479f),
                      .bottom = Color::Hex(0x3d1270),
                      .radial = true,
                      .radius = 20,
                      .border = theme::kGold.WithAlpha(0.7f),
                      .borderWidth = 2};
  Object& stage = theme::Picture(panel, "Showcase", stageFace, At(0, 108, 548, 232)).object();
  // The inset of 2 matches the stage's border, so the clipped light does not paint over it. The
  // glory is 372 high in an opening of 228, so 72 units are cut at the top and at the bottom.
  Object& light = AddObject(stage, "Light", Fill(2));
  light.Add<Clip>();
  AddGlory(light, design.art, At(0, 0, 372, 372));
  theme::Text(panel, "Pitch", design.pitch, 26, At(0, 250, 540, 34));

  auto& labels = root.Add<OfferPackageLabels>();
  labels.bonusText = AddSaleSticker(stage, At(196, 36, 132, 132));
  // Replaces the whole style, so anything AddSaleSticker set there is lost, even in fields not
  // named here.
  labels.bonusText->style = {.font = Font::Title, .size = 56, .shadow = 3};
  labels.oldAmount = AddOldAmount(panel, 27, At(0, -32, 300, 34));
  labels.payoutAmount = theme::CoinAmount(panel, At(0, -80, 520, 72));
  labels.payoutWorth = theme::Text(panel, "Worth", "", 25, At(0, -134, 520, 32));

  Button& buy = theme::MainButton(panel, "Buy", "BUY NOW", theme::AtFoot(0, 380));
  theme::Sheen(buy.object());
  theme::Pulse(buy);
  auto& control = buy.object().Add<PurchaseButton>();
  control.productId = design.productId;
  // Ties the labels to the purchase button, and through it to the product that the button sells.
  labels.control = control;
  auto& price = buy.object().Add<LocalizedPriceButton>();
  // The price uses the button's own label, so "BUY NOW" stands only until a price is written over
  // it.
  price.price = theme::LabelOf(buy);
  price.prefixText = "ONLY ";

  // Offer must have both purchase handlers, since the template binds them by name.
  auto& offer = root.Add<Offer>();
  control.onPurchaseComplete.Listen(offer, &Offer::OnPurchaseComplete);
  control.onPurchaseFailed.Listen(offer, &Offer::OnPurchaseFailed);
  return panel;
}

// Offer must derive from TimedOfferDialog. The lookup below is dereferenced unchecked, which holds
// because OfferPanel has just added that component to the same root.
template <class Offer>
void BuildTimedOffer(Object& root, const OfferDesign& design) {
  Object& panel = OfferPanel<Offer>(root, design);
  TimedOfferDialog& offer = *root.Get<Offer>();
  Object& timer = theme::Well(panel, "Timer", kOfferNotePlace);
  theme::Icon(timer, "clock", At(32, 0, 34, 34).From(kLeft));
  theme::Caption(timer, "Caption", "OFFER ENDS", 21, At(-66, 0, 130, 28));
  offer.countdownLabel = theme::Text(timer, "Countdown", "", 31, At(88, 0, 170, 38));
  theme::CloseButton(panel).OnPress(offer, &TimedOfferDialog::OnClose);
}

}  // namespace

void BuildPurchaseDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "COIN STORE", {680, 680});
  auto& store = root.Add<PurchaseDialog>();
  store.gridCellTemplate = Template("GridPackageCell", BuildGridPackageCell);
  store.gridBackground = AddObject(panel, "Grid");
  store.gridPackageArea = AddGrid(*store.gridBackground);
  store.horizontalCellTemplate = Template("StripPackageCell", BuildStripPackageCell);
  store.horizontalBackground = AddObject(panel, "Strip");
  store.horizontalPackageArea = AddStrip(*store.horizontalBackground);
  // Both layouts cover the same panel, so one has to start hidden; the grid is the one that shows
  // at first.
  store.horizontalBackground->SetActive(false);

  theme::Caption(panel, "Note", "100 coins are $1.00 of play money. Coins have no cash value.", 20,
                 At(0, 28, 620, 28).From(kBottom));
  theme::CloseButton(panel);
}

void BuildPurchaseCompleteDialog(Object& root) {
  Object& panel = AnswerPanel(root, "THANK YOU!", 520);
  root.Add<PurchaseCompleteDialog>();
  AddGlory(panel, "coins_4", At(0, 104, 300, 300)).SetAsFirstSibling();
  // Breaks off on purpose: the balance below completes the sentence.
  theme::Text(panel, "Message", "Your coins are in. You now have", 27, At(0, -42, 500, 36));
  auto& balance = panel.Add<VideoPokerCashDisplay>();
  balance.ResourceName = "coin";
  balance.labelPrefix = "$";
  // The display is set up in full before the HUD components are added and given it.
  balance.TextLabel = theme::CoinAmount(panel, At(0, -104, 500, 72));
  // A bonus may still be on its way.
  panel.Add<PSHud>().ResourceDisplays.push_back(balance);
  panel.Add<HUD>();
}

void BuildPurchaseFailureDialog(Object& root) {
  Object& panel = AnswerPanel(root, "NO PURCHASE", 430);
  root.Add<PurchaseFailureDialog>();
  theme::Emblem(panel, Art{"shield"});
  theme::Title(panel, "Heading", "Nothing was charged", 34, At(0, 10, 500, 44));
  // One dialog answers both a cancelled purchase and an unreachable store, so the wording has to
  // fit either.
  theme::Paragraph(panel, "Message", "The purchase was cancelled, or the store could not be reached.", 25,
                   At(0, -54, 400, 76));
}

// The type picks the behaviour and the product id picks what is sold. Nothing checks that the two
// belong together, here or in the offers below.
void BuildFirstTimeBuyerDialog(Object& root) {
  BuildTimedOffer<FirstTimeBuyerDialog>(
      root, {"STARTER DEAL", "A head start with your first purchase", "coins_4", deals::kFirstTimeBuyer});
}

void BuildNewPlayerOfferDialog(Object& root) {
  BuildTimedOffer<NewPlayerOfferDialog>(
      root, {"NEW PLAYER DEAL", "Welcome to the tables, with coins to spare", "coins_5", deals::kNewPlayer});
}

void BuildLastChanceOfferDialog(Object& root) {
  BuildTimedOffer<LastChanceOfferDialog>(
      root, {"LAST CHANCE", "One more stack at a starter's price", "coins_5", deals::kLastChance});
}

void BuildSpecialOfferDialog(Object& root) {
  Object& panel = OfferPanel<SpecialOfferDialog>(
      root, {"SPECIAL OFFER", "A thank-you for our regulars", "coins_6", deals::kSpecial});
  theme::Caption(panel, "Note", "Coins have no cash value.", 21, kOfferNotePlace);
  theme::CloseButton(panel);
}

}  // namespace Dervanto
