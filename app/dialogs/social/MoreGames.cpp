/*
 * Builds a store dialog and a small promotion card from one table of apps. For the dialog, each
 * app becomes a cell in two grids, a tall one and a wide one, of which one is shown at a time. Its
 * picture is composed from the table's hue, art and mark, and its button calls the download method
 * named there. The card starts with the table's first app and gives its view the pictures and
 * identifiers of the whole table.
 */
#include "app/dialogs/social/MoreGames.h"

#include "app/theme/Dialog.h"
#include "app/theme/Palette.h"
#include "social/links/CrossPromotion.h"

namespace Dervanto {
namespace {

using App = ZorbelCasinoIdentifier;
using theme::Hue;

// The texts are read without a check for null, so an app with nothing written on its art has an
// empty mark. The name also serves as the name of the cell's object.
struct Listing {
  App app;
  const char* name;
  const char* slogan;
  Hue hue;
  const char* art;
  const char* mark;  // Written on the art.
  // A method of the dialog, so a new app needs one there as well as an entry in the table.
  void (MoreGamesDialog::*download)();
};

// The order here is the order in the grids, and the first entry is the one the promotion card
// starts with.
constexpr Listing kListings[] = {
    {App::Blackjack, "Blackjack", "Beat the dealer", Hue::Teal, "suit_spade", "21",
     &MoreGamesDialog::DownloadBlackjack},
    {App::Roulette, "Roulette", "Red or black?", Hue::Red, "wheel_icon", "",
     &MoreGamesDialog::DownloadRoulette},
    {App::Craps, "Craps", "Roll the dice", Hue::Blue, "dice", "", &MoreGamesDialog::DownloadCraps},
    {App::Slots, "Slots", "Spin the reels", Hue::Purple, "ball_gold", "777", &MoreGamesDialog::DownloadSlots},
    {App::VideoPoker, "Video Poker", "Chase the royal", Hue::Orange, "joker", "",
     &MoreGamesDialog::DownloadVideoPoker},
    {App::Solitaire, "Solitaire", "Clear the table", Hue::Pink, "suit_heart", "A",
     &MoreGamesDialog::DownloadSolitaire},
    {App::Bingo, "Bingo", "Fill your card", Hue::Blue, "ball_red", "B7", &MoreGamesDialog::DownloadBingo},
    {App::PartnerGame, "Partner's Pick", "From our partner", Hue::Violet, "star", "",
     &MoreGamesDialog::DownloadPartnerGame},
};

Sprite AppPicture(const Listing& listing) {
  Box face = theme::FlatFace(listing.hue, 22);
  face.border = theme::kGold;
  face.borderWidth = 2.5f;
  // Layers are given from the centre as left edge, other edge, width and height. The art is 76
  // across on a face of 100, which leaves 12 all round, and the mark is added last so that it lies
  // on top.
  Composite picture{{100, 100}, {{face, {-50, -50, 100, 100}}, {Art{listing.art}, {-38, -38, 76, 76}}}};
  if (*listing.mark) {
    picture.layers.push_back({TextLine{listing.mark, Font::Body, 27}, {-38, -18, 76, 40}, theme::kInk});
  }
  return picture;
}

// Gives the cell, with the app's picture and its button in it.
Object& AddCell(Object& grid, MoreGamesDialog& dialog, const Listing& listing, Placement picture,
                Placement button) {
  // The grid sets the cell's place and size, so none is given here.
  Object& cell = theme::Well(grid, listing.name, At(0, 0));
  theme::Picture(cell, "Picture", AppPicture(listing), picture);
  theme::TextButton(cell, std::string("Get ") + listing.name, "GET", button, Hue::Blue)
      .OnPress(dialog, listing.download);
  return cell;
}

// The grid is 640 by 512 in the 680 by 628 panel. Cells of 150 by 246 go four to a row (630) in
// two rows (502), and cells of 310 by 118 go two to a row (630) in four rows (502). Eight apps
// fill both, and a ninth would need smaller cells.
Object& AddGrid(Object& panel, std::string name, Vec2 cellSize) {
  Object& object = AddObject(panel, std::move(name), Fill(20, 96, 20, 20));
  auto& grid = object.Add<GridLayout>();
  grid.cellSize = cellSize;
  grid.spacing = {10, 10};
  return object;
}

}  // namespace

void BuildMoreGamesDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "MORE GAMES", {680, 628});
  auto& dialog = root.Add<MoreGamesDialog>();
  theme::Caption(panel, "Note", "Each button opens the game's page in the store.", 22,
                 At(0, -70, 560, 30).From(kTop));

  dialog.horizontal = AddGrid(panel, "Horizontal", {150, 246});
  dialog.vertical = AddGrid(panel, "Vertical", {310, 118});
  // Both grids are filled below, so the dialog can change from one to the other without building
  // anything.
  dialog.vertical->SetActive(false);
  for (const Listing& listing : kListings) {
    Object& card = AddCell(*dialog.horizontal, dialog, listing, At(0, 58, 104, 104), At(0, -86, 122, 48));
    theme::Text(card, "Name", listing.name, 23, At(0, -14, 138, 30)).color = theme::kGold;
    theme::Caption(card, "Slogan", listing.slogan, 18, At(0, -41, 138, 24));

    Object& row = AddCell(*dialog.vertical, dialog, listing, At(-96, 0, 98, 98), At(54, -24, 178, 48));
    theme::Text(row, "Name", listing.name, 26, At(54, 30, 178, 34)).color = theme::kGold;
  }
  theme::CloseButton(panel);
}

void AddPromoCard(Object& parent, const Where& where) {
  const Listing& featured = kListings[0];
  Button& button = theme::PlainButton(parent, "PromoCard", theme::WellFace(13), where);
  Object& card = button.object();
  auto& view = card.Add<CrossPromoView>();
  button.OnPress(view, &CrossPromoView::ClickPromo);
  view.currentPromoViewIdentifier = featured.app;
  // The two lists are matched by position, so an identifier and its picture must be added
  // together.
  for (const Listing& listing : kListings) {
    view.identifiers.push_back(listing.app);
    view.promoImages.push_back(AppPicture(listing));
  }
  // The first placement is for landscape, at the left beside the words. The second is for
  // portrait, where the picture fills the card because the words are hidden.
  view.promoImage =
      theme::Picture(card, "Picture", AppPicture(featured), {At(26, 0, 44, 44).From(kLeft), Fill()});

  // Starts at 56, clear of the picture, which ends at 48.
  Object& words = AddObject(card, "Words", Fill(56, 4, 8, 4));
  theme::Caption(words, "Try", "ALSO TRY", 15, theme::Band(0.55f, 1, 0), Align::Left);
  theme::Text(words, "App", featured.name, 21, theme::Band(0, 0.6f, 0), Align::Left);
  card.Add<Orientation>([&words](bool landscape) { words.SetActive(landscape); });

  const Box tag{.top = theme::kGold, .radius = 6};
  Object& corner = theme::Picture(card, "AdTag", tag, At(-10, -7, 28, 18).From(kTopRight)).object();
  view.adNotice = theme::Text(corner, "AdNotice", "AD", 15, Fill());
  view.adNotice->color = theme::kInk;
}

}  // namespace Dervanto
