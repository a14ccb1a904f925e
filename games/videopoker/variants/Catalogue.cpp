/*
 * Gathers the variants into one static list that serves lookup by name and the registration of
 * templates. Each entry copies its wild cards and works out its top pay from the rules of the
 * variant's class, so these follow the pay tables, while names and taglines are written by hand.
 * The list is built at the first call of AllVariants and then stays in place, which lets found
 * pointers and registered templates refer to its entries. That first call should not come from
 * another static's initialiser, since the rules live in other files and might not be built yet.
 */
#include "games/videopoker/variants/Catalogue.h"

#include <algorithm>
#include <string>

#include "games/videopoker/variants/Variants.h"
#include "platform/engine/Template.h"

namespace Dervanto {
namespace {

using Family = VariantFamily;

// Reads the static rules of Game, so no component has to exist. The names and the tagline are kept
// as views, so pass literals or other text that outlives the list. Without a templateName the
// class name serves for both: AllAmerican is registered as "AllAmerican", but JacksOrBetter as
// "JacksOrBetterVideoPoker".
template <class Game>
VariantInfo Listed(std::string_view className, Family family, std::string_view tagline,
                   std::string_view templateName = {}) {
  // The lambda in addTo captures nothing, so it converts to a plain function pointer; the type to
  // add is fixed by the template argument.
  return {.className = className,
          .templateName = templateName.empty() ? className : templateName,
          .title = Game::rules.title,
          .family = family,
          .tagline = tagline,
          .jokersWild = Game::rules.jokersWild,
          .deucesWild = Game::rules.deucesWild,
          .mostHandPay = MostHandPay(Game::rules.rows),
          .addTo = [](Object& object) -> VideoPokerGame& { return object.Add<Game>(); }};
}

}  // namespace

std::string_view FamilyTitle(VariantFamily family) {
  // There is no default case, so compilers that check switches over enums can warn when a new
  // family has no title.
  switch (family) {
    case Family::JacksOrBetter:
      return "Classics";
    case Family::Bonus:
      return "Bonus Poker";
    case Family::DoubleDoubleBonus:
      return "Double Double Bonus";
    case Family::AcesAndFaces:
      return "Aces and Faces";
    case Family::DeucesWild:
      return "Deuces Wild";
    case Family::Joker:
      return "Joker Poker";
  }
  // Reached just for a value that is none of the enumerators, such as one made by a cast.
  return {};
}

// Keep new entries inside their family's block, as the lobby's order depends on it. Taglines that
// quote a pay do not follow the rules: after a change of a row, check its tagline too.
std::span<const VariantInfo> AllVariants() {
  // clang-format off
  static const VariantInfo kVariants[] = {
      Listed<JacksOrBetter>("JacksOrBetter", Family::JacksOrBetter, "The classic: a pair of Jacks wins", "JacksOrBetterVideoPoker"),
      Listed<AllAmerican>("AllAmerican", Family::JacksOrBetter, "Straights and flushes pay 8"),
      Listed<BonusPokerDeluxe>("BonusPokerDeluxe", Family::JacksOrBetter, "Any four of a kind pays 80"),
      Listed<TensOrBetter>("TensOrBetter", Family::JacksOrBetter, "Even a pair of Tens wins"),
      Listed<TwoWaysRoyal>("TwoWaysRoyal", Family::JacksOrBetter, "Suited 2 to 6 is a royal too"),
      Listed<AcesAndEights>("AcesAndEights", Family::JacksOrBetter, "Bonus for a royal in order"),

      Listed<BonusPoker>("BonusPoker", Family::Bonus, "Extra for four Aces, 2s, 3s or 4s"),
      Listed<BonusDrawPoker>("BonusDrawPoker", Family::Bonus, "Four 5s to Kings pay 24"),
      Listed<DoubleBonusDrawPoker>("DoubleBonusDrawPoker", Family::Bonus, "Four of a kind pays 50 and up"),
      Listed<SuperAcesBonusPoker>("SuperAcesBonusPoker", Family::Bonus, "Four Aces pay 400"),
      Listed<TripleBonusPokerPlus>("TripleBonusPokerPlus", Family::Bonus, "Four Aces 240, straight flush 100"),
      Listed<RoyalAcesBonusPoker>("RoyalAcesBonusPoker", Family::Bonus, "Pair of Aces wins; four Aces 250"),
      Listed<DoubleBonusPoker>("DoubleBonusPoker", Family::Bonus, "Four Aces 160, full house 10"),
      Listed<UltraBonusPoker>("UltraBonusPoker", Family::Bonus, "Four 2s, 3s or 4s pay 160"),
      Listed<WhiteHotAces>("WhiteHotAces", Family::Bonus, "Four 5s to Kings pay 120"),
      Listed<TripleBonusPoker>("TripleBonusPoker", Family::Bonus, "Kings or better; fours from 75"),
      Listed<SuperDoubleBonusPoker>("SuperDoubleBonusPoker", Family::Bonus, "Four face cards pay 120"),

      Listed<DoubleDoubleBonusPoker>("DoubleDoubleBonusPoker", Family::DoubleDoubleBonus, "Four Aces and a 2, 3 or 4 pay 400"),
      Listed<DoubleDoubleDrawPoker>("DoubleDoubleDrawPoker", Family::DoubleDoubleBonus, "The fifth card can double a four"),
      Listed<TripleDoubleBonusPoker>("TripleDoubleBonusPoker", Family::DoubleDoubleBonus, "Low fours with a kicker pay 400"),
      Listed<TripleDoubleDrawPoker>("TripleDoubleDrawPoker", Family::DoubleDoubleBonus, "Four Aces and a 2, 3 or 4 pay 800"),
      Listed<DoubleDoubleBonusPokerPlus>("DoubleDoubleBonusPokerPlus", Family::DoubleDoubleBonus, "Four 5s to Kings plus Ace pay 80"),
      Listed<SuperDoubleDoubleBonusPoker>("SuperDoubleDoubleBonusPoker", Family::DoubleDoubleBonus, "Face cards are kickers too"),

      Listed<AcesAndFaces>("AcesAndFaces", Family::AcesAndFaces, "Four faces pay 40, four Aces 80"),
      Listed<DoubleAcesAndFaces>("DoubleAcesAndFaces", Family::AcesAndFaces, "Four faces pay 80, four Aces 160"),
      Listed<DoubleDoubleAcesAndFaces>("DoubleDoubleAcesAndFaces", Family::AcesAndFaces, "Four Aces and a face pay 400"),
      Listed<DoubleJackpotPoker>("DoubleJackpotPoker", Family::AcesAndFaces, "Aces with faces pay double"),
      Listed<BlackJackBonus>("BlackJackBonus", Family::AcesAndFaces, "A black Jack boosts four of a kind"),

      Listed<DeucesWild>("DeucesWild", Family::DeucesWild, "Every 2 is wild"),
      Listed<DoubleDeucesWild>("DoubleDeucesWild", Family::DeucesWild, "Four deuces pay 400"),
      Listed<LooseDeuces>("LooseDeuces", Family::DeucesWild, "Four deuces pay 500"),
      Listed<TripleDeucesWild>("TripleDeucesWild", Family::DeucesWild, "Four deuces pay 600"),
      Listed<BonusDeucesWild>("BonusDeucesWild", Family::DeucesWild, "Five of a kind pays by rank"),
      Listed<DeucesWildBonusPoker>("DeucesWildBonusPoker", Family::DeucesWild, "Five Aces pay 80, straight flush 9"),
      Listed<DoubleBonusDeucesWild>("DoubleBonusDeucesWild", Family::DeucesWild, "Five Aces pay 160"),
      Listed<SuperDeucesWild>("SuperDeucesWild", Family::DeucesWild, "Four alike and a deuce pay 160"),

      Listed<JokersWild>("JokersWild", Family::Joker, "One wild joker, Kings or better"),
      Listed<DoubleJokersWild>("DoubleJokersWild", Family::Joker, "Two wild jokers"),
      Listed<JokersWildAcesOrBetter>("JokersWildAcesOrBetter", Family::Joker, "Five of a kind pays 200"),
      Listed<DeucesAndJokerPoker>("DeucesAndJokerPoker", Family::Joker, "All five wild cards pay 2,000"),
  };
  // clang-format on
  return kVariants;
}

// The match is exact and respects case. "JacksOrBetter" and "JacksOrBetterVideoPoker" find the
// same entry, while a full path with "VideoPoker/" in front, or an empty name, finds none.
const VariantInfo* FindVariant(std::string_view name) {
  const auto variants = AllVariants();
  const auto found = std::ranges::find_if(variants, [&](const VariantInfo& variant) {
    return variant.className == name || variant.templateName == name;
  });
  // The pointer leads into the static list, not into the local span, so it stays valid after the
  // return.
  return found == variants.end() ? nullptr : &*found;
}

// Expects the template name, which for JacksOrBetter is not the class name.
std::string VariantTemplatePath(std::string_view templateName) {
  return "VideoPoker/" + std::string(templateName);
}

void RegisterVariantTemplates() {
  // Has to loop by reference. The lambda below keeps a reference to the entry itself, which
  // outlives the loop; a copy made for each turn would be gone by the time the template is built.
  for (const VariantInfo& variant : AllVariants()) {
    RegisterTemplate(VariantTemplatePath(variant.templateName),
                     [&variant](Object& root) { variant.addTo(root); });
  }
}

}  // namespace Dervanto
