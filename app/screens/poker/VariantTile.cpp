/*
 * Builds a variant's lobby tile: a game button in its family's colour, with a title, a tagline and
 * a fan of three cards. The cards come from a table searched by class name, and a gold seal shows
 * the pay when the row has one. The fan and the labels have a place for each orientation, and a
 * listener on the tile changes the labels' alignment and wrapping when the window turns.
 */
#include "app/screens/poker/VariantTile.h"

#include <algorithm>
#include <array>

#include "app/screens/poker/CardArt.h"
#include "app/widgets/GameTile.h"

namespace Dervanto {
namespace {

using theme::Hue;

// In the order of VariantFamily.
constexpr std::array<Hue, kVariantFamilies.size()> kFamilyHues{Hue::Blue, Hue::Orange, Hue::Red,
                                                               Hue::Teal, Hue::Purple, Hue::Pink};

// Pictures the variant's tagline: cards of the hand that it speaks of, and that hand's pay.
struct Emblem {
  // Must equal VariantInfo::className exactly, or the variant falls back to the first row.
  std::string_view className;
  // Codes for Card::Parse, from left to right in the fan. Each has to parse, because AddEmblem
  // takes the result with value() and has no fallback.
  std::array<const char*, 3> cards;
  // Null when the row gives no pay, and then no seal is drawn.
  const char* pay = nullptr;
};

// clang-format off
constexpr Emblem kEmblems[] = {
    {"JacksOrBetter",               {"da", "sj", "hj"}},
    {"AllAmerican",                 {"h8", "h9", "ht"}, "8"},
    {"BonusPokerDeluxe",            {"d7", "c7", "h7"}, "80"},
    {"TensOrBetter",                {"dk", "st", "ht"}},
    {"TwoWaysRoyal",                {"d2", "d4", "d6"}},
    {"AcesAndEights",               {"c8", "h8", "sa"}},
    {"BonusPoker",                  {"c2", "d3", "sa"}},
    {"BonusDrawPoker",              {"h7", "c7", "s7"}, "24"},
    {"DoubleBonusDrawPoker",        {"c9", "d9", "s9"}, "50"},
    {"SuperAcesBonusPoker",         {"ca", "ha", "sa"}, "400"},
    {"TripleBonusPokerPlus",        {"ha", "sa", "da"}, "240"},
    {"RoyalAcesBonusPoker",         {"sa", "da", "ca"}, "250"},
    {"DoubleBonusPoker",            {"da", "sa", "ha"}, "160"},
    {"UltraBonusPoker",             {"h2", "s3", "d4"}, "160"},
    {"WhiteHotAces",                {"s5", "d9", "ck"}, "120"},
    {"TripleBonusPoker",            {"dk", "ck", "hk"}, "75"},
    {"SuperDoubleBonusPoker",       {"cj", "hq", "sk"}, "120"},
    {"DoubleDoubleBonusPoker",      {"c2", "ha", "sa"}, "400"},
    {"DoubleDoubleDrawPoker",       {"sa", "c3", "h3"}},
    {"TripleDoubleBonusPoker",      {"ha", "d4", "s4"}, "400"},
    {"TripleDoubleDrawPoker",       {"d3", "ca", "ha"}, "800"},
    {"DoubleDoubleBonusPokerPlus",  {"s8", "h8", "ca"}, "80"},
    {"SuperDoubleDoubleBonusPoker", {"ha", "sa", "dk"}},
    {"AcesAndFaces",                {"sq", "dk", "ca"}, "80"},
    {"DoubleAcesAndFaces",          {"hj", "ck", "da"}, "160"},
    {"DoubleDoubleAcesAndFaces",    {"sa", "ha", "cq"}, "400"},
    {"DoubleJackpotPoker",          {"ca", "dj", "sk"}},
    {"BlackJackBonus",              {"ha", "da", "sj"}},
    {"DeucesWild",                  {"sa", "c2", "h2"}},
    {"DoubleDeucesWild",            {"c2", "d2", "s2"}, "400"},
    {"LooseDeuces",                 {"h2", "s2", "d2"}, "500"},
    {"TripleDeucesWild",            {"s2", "h2", "c2"}, "600"},
    {"BonusDeucesWild",             {"c5", "d5", "s2"}},
    {"DeucesWildBonusPoker",        {"da", "s2", "h2"}, "80"},
    {"DoubleBonusDeucesWild",       {"ha", "sa", "d2"}, "160"},
    {"SuperDeucesWild",             {"s9", "h9", "c2"}, "160"},
    {"JokersWild",                  {"hk", "sk", "jr"}},
    {"DoubleJokersWild",            {"sa", "jr", "jr"}},
    {"JokersWildAcesOrBetter",      {"sa", "ha", "jr"}, "200"},
    {"DeucesAndJokerPoker",         {"s2", "h2", "jr"}, "2000"},
};
// clang-format on

// A variant without a row of its own looks like the first.
const Emblem& EmblemOf(const VariantInfo& variant) {
  // The fallback goes by position, so whichever row stands first in kEmblems is the default look.
  const auto found = std::ranges::find(kEmblems, variant.className, &Emblem::className);
  return found == std::end(kEmblems) ? kEmblems[0] : *found;
}

// The clear margin keeps the edges smooth when the card is turned.
Sprite ShadowedCard(const Card& card, bool wild) {
  const Box shadow{.top = Color::Black().WithAlpha(0.28f), .radius = 18};
  // The picture is 24 larger than the card, a margin of 12 on each side. The shadow is 3 larger
  // all round and shifted by 3 and 4, so it reaches at most 6 and 7 beyond the card and stays
  // inside the margin.
  return Composite{kCardSize + Vec2{24, 24},
                   {{shadow, Rect::Around({-3, -4}, kCardSize + Vec2{6, 6})},
                    {CardFace(card.suit, card.rank, wild), Rect::Around({}, kCardSize)}}};
}

void AddEmblem(Object& tile, const VariantInfo& variant) {
  const Emblem& emblem = EmblemOf(variant);
  // DeucesAndJokerPoker is tested by name, so its twos are drawn as wild whatever its family is.
  const bool wildDeuces =
      variant.family == VariantFamily::DeucesWild || variant.className == "DeucesAndJokerPoker";
  // The fan is only a point to hang the cards on: they are placed from its middle, so its size of
  // 10 by 10 does not limit them. The portrait zoom enlarges cards and seal together.
  Object& fan = AddObject(
      tile, "Emblem", {At(-94, -70, 10, 10).From(kTopRight), At(0, -68, 10, 10).From(kTop).Zoomed(1.08f)});
  // Runs through -1, 0 and 1 for the left, middle and right card.
  float side = -1;
  for (const char* text : emblem.cards) {
    const Card card = Card::Parse(text).value();
    // A joker is drawn as wild in every variant, a two only where deuces are.
    const bool wild = card.rank == Card::Rank::Joker || (wildDeuces && card.rank == Card::Rank::Two);
    // The cards land at x = -34, 0 and 34 and y = -1, 4 and -1, turned by 12, 0 and -12, so the
    // middle one stands upright and 5 higher than its neighbours.
    theme::Picture(fan, "Card", ShadowedCard(card, wild), At(34 * side, 4 - 5 * side * side, 80, 106))
        .object()
        .transform.rotation = -12 * side;
    ++side;
  }
  if (!emblem.pay) return;
  Object& seal =
      theme::Picture(fan, "Seal", Art{"ball_gold"}, {At(-44, -30, 50, 50), At(-76, -16, 54, 54)}).object();
  theme::Text(seal, "Pay", emblem.pay, 24, Fill(9.5f)).color = theme::kInk;
}

}  // namespace

Button& AddVariantTile(Object& parent, const VariantInfo& variant) {
  // The family's number is the index into kFamilyHues. The array takes its size from
  // kVariantFamilies, so a family added without a hue would compile and get the Hue whose value is
  // 0.
  Button& button = AddGameTile(parent, std::string(variant.templateName),
                               kFamilyHues[static_cast<int>(variant.family)], Fill());
  Object& tile = button.object();
  AddEmblem(tile, variant);

  // The landscape margin of 178 on the right is the fan's room: its middle is 94 from the edge,
  // the outer card 34 further, and half a tilted card takes about 50. In portrait the title goes
  // below the fan instead.
  Label& title = theme::Title(tile, "Title", std::string(variant.title), 36,
                              {Fill(22, 18, 178, 52), Fill(14, 128, 14, 38)});
  title.color = Color::White();
  Label& tagline = theme::Text(tile, "Tagline", std::string(variant.tagline), 22,
                               {Fill(22, 127, 22, 13), Fill(14, 166, 14, 12)});
  tagline.style.shadow = 1;
  // The labels are children of the tile that holds this listener, so the captured references serve
  // as long as it does. The title wraps only in landscape, where it has a narrow column; the
  // portrait box is 40 high on the smallest tile, enough for one line of 36.
  tile.Add<Orientation>([&title, &tagline](bool landscape) {
    title.style.align = tagline.style.align = landscape ? Align::Left : Align::Center;
    title.style.wrap = landscape;
  });
  return button;
}

}  // namespace Dervanto
