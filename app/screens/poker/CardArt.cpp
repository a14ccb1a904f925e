/*
 * Composes the card faces in layers and serves them, with the backs, as named sprites.
 * CardArt::LoadAll picks a set by its path; for fronts, one routine walks the deck and calls the
 * drawing function for the full or the compact size. Both drawing functions stack their layers in
 * a Face, where a later layer lies over an earlier one. Nothing is kept between calls, so each
 * request composes its list again.
 */
#include "app/screens/poker/CardArt.h"

#include <array>

#include "app/theme/Theme.h"

namespace Dervanto {
namespace {

using Suit = Card::Suit;
using Rank = Card::Rank;

constexpr int kBackCount = 8;
constexpr Color kRedInk = Color::Hex(0xd8142b);
constexpr Color kBlackInk = Color::Hex(0x15102a);
constexpr Color kWildInk = Color::Hex(0x6a1fd0);
// Indexed by the suit's enum value, so the order must match the enum. The jokers' suits have no
// entry, and their faces are finished before a suit is looked up.
constexpr std::array kSuitArt{"suit_club", "suit_diamond", "suit_heart", "suit_spade"};
// Indexed by the rank's enum value, which puts Two at 1 and Ace at 13. The empty text only fills
// index 0.
constexpr std::array kRankText{"", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// Adds layers to a face, each placed by its centre.
class Face {
 public:
  // The card's own background goes in first, so that it lies under everything else.
  Face(Vec2 size, float radius, bool wild) : composite_{size, {}} {
    Add(Box{.top = wild ? Color::Hex(0xfff7cf) : Color::White(),
            .bottom = wild ? Color::Hex(0xffd977) : Color::Hex(0xe9e8f3),
            .radius = radius,
            .border = Color::Hex(0x8d8aa3),
            .borderWidth = 1},
        {}, size);
  }
  void Add(Sprite sprite, Vec2 center, Vec2 size, Color tint = Color::White()) {
    composite_.layers.push_back({std::move(sprite), Rect::Around(center, size), tint});
  }
  void Picture(const char* art, Vec2 center, float size, Color tint = Color::White()) {
    Add(Art{art}, center, {size, size}, tint);
  }
  // The layer is as wide as the whole card and the text is centred on the given point, so a long
  // text is not squeezed by its position. A size of 54 gives a layer 75.6 high.
  void Text(const char* text, Vec2 center, float size, Color tint, Font font = Font::Body) {
    Add(TextLine{.text = text, .font = font, .size = size}, center, {composite_.size.x, size * 1.4f}, tint);
  }
  // Moves the layers out, so it must be the last call on a face.
  Sprite Finish() { return std::move(composite_); }

 private:
  Composite composite_;
};

Color InkOf(Suit suit) { return suit == Suit::Diamond || suit == Suit::Heart ? kRedInk : kBlackInk; }
const char* ArtOf(Suit suit) { return kSuitArt.at(static_cast<int>(suit)); }
const char* TextOf(Rank rank) { return kRankText.at(static_cast<int>(rank)); }
bool IsCourt(Rank rank) { return rank >= Rank::Jack && rank <= Rank::King; }

void AddWildBand(Face& face, Vec2 center, Vec2 size) {
  face.Add(Box{.top = Color::Hex(0x9a55ff), .bottom = kWildInk, .radius = size.y / 3}, center, size);
  face.Text("WILD", center, size.y * 0.78f, Color::White(), Font::Title);
}

// Takes either drawing function, as both share one signature. The suited cards give 52 plain
// sprites and 4 wild twos, and the jokers follow.
std::vector<CardSprite> Fronts(Sprite (*draw)(Suit, Rank, bool)) {
  std::vector<CardSprite> fronts;
  const auto add = [&](Suit suit, Rank rank) {
    const std::string name = CardFactory::GetFrontName(suit, rank);
    fronts.push_back({name, draw(suit, rank, false)});
    // Among the suited cards only the twos pass this test. The wild face has the plain name with a
    // suffix, so both can stand in one list.
    if (rank <= Rank::Two) fronts.push_back({name + CardFactory::kWildSuffix, draw(suit, rank, true)});
  };
  for (Suit suit : {Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade}) {
    for (int rank = static_cast<int>(Rank::Two); rank <= static_cast<int>(Rank::Ace); ++rank) {
      add(suit, static_cast<Rank>(rank));
    }
  }
  add(Suit::Joker1, Rank::Joker);
  add(Suit::Joker2, Rank::Joker);
  return fronts;
}

}  // namespace

Sprite CardFace(Suit suit, Rank rank, bool wild) {
  Face face(kCardSize, 14, wild);
  if (rank == Rank::Joker) {
    face.Text("JOKER", {0, 78}, 36, kWildInk, Font::Title);
    face.Picture("joker", {0, 4}, 108);
    if (wild) AddWildBand(face, {0, -68}, {112, 32});
    return face.Finish();
  }
  const Color ink = InkOf(suit);
  // Positions count from the card's centre, with y upwards, so this is the upper left corner. The
  // ten has two digits and sits 6 further in to stay clear of the edge.
  face.Text(TextOf(rank), {rank == Rank::Ten ? -41.f : -47.f, 72}, 54, ink);
  face.Picture(ArtOf(suit), {-47, 26}, 36, ink);
  face.Picture(ArtOf(suit), {14, -36}, 100, ink);
  if (IsCourt(rank)) face.Picture("crown", {28, 64}, 76);
  if (wild) AddWildBand(face, {24, 72}, {90, 34});
  return face.Finish();
}

// Leaves out the crown, and a joker looks the same here whether it is wild or not.
Sprite CompactCardFace(Suit suit, Rank rank, bool wild) {
  Face face(kCompactCardSize, 5, wild);
  if (rank == Rank::Joker) {
    face.Picture("joker", {0, 10}, 38);
    face.Text("JKR", {0, -19}, 23, kWildInk);
    return face.Finish();
  }
  const Color ink = InkOf(suit);
  // A wild card's rank moves left to make room for the small suit beside it, because the lower
  // half goes to the W.
  face.Text(TextOf(rank), {wild ? -12.f : 0, 14}, 35, ink);
  if (wild) {
    face.Picture(ArtOf(suit), {10, 14}, 24, ink);
    face.Add(Box{.top = kWildInk, .radius = 5}, {0, -16}, {46, 26});
    face.Text("W", {0, -16}, 28, Color::White());
  } else {
    face.Picture(ArtOf(suit), {0, -15}, 29, ink);
  }
  return face.Finish();
}

std::vector<CardSprite> CardBacks() {
  std::vector<CardSprite> backs;
  // The names count from 1, so the last is Back_8.
  for (int i = 1; i <= kBackCount; ++i) {
    const std::string name = "Back_" + std::to_string(i);
    backs.push_back({name, Art{"cards/" + name}});
  }
  return backs;
}

std::vector<CardSprite> CardArt::LoadAll(std::string_view path) const {
  if (path == "Cards/Modern") return Fronts(CardFace);
  if (path == "Cards/Modern/Compact") return Fronts(CompactCardFace);
  if (path == "Cards/Backs") return CardBacks();
  // An unknown path gives an empty list, not an error.
  return {};
}

}  // namespace Dervanto
