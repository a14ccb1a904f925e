// The forty variants, by family. Each one's rules are a table in its family's source file.
#pragma once

#include "games/videopoker/variants/Variant.h"

namespace Dervanto {

// clang-format off

// Jacks or Better and the games built on it.
struct JacksOrBetter final : Variant<JacksOrBetter> { static const VariantRules rules; };
// The template argument has to be the struct itself. Naming another variant there would still
// compile, and the game would then take its title, pay table and classifier from that other
// variant.
struct AllAmerican final : Variant<AllAmerican> { static const VariantRules rules; };
// Each Variant<...> is a class of its own, so VideoPokerGame is the nearest base two variants
// share. Code that treats them alike has to go through it.
struct BonusPokerDeluxe final : Variant<BonusPokerDeluxe> { static const VariantRules rules; };
// Shares its name with the function classify::TensOrBetter. The tables need the classify:: prefix,
// because the bare name means this struct.
struct TensOrBetter final : Variant<TensOrBetter> { static const VariantRules rules; };
struct TwoWaysRoyal final : Variant<TwoWaysRoyal> { static const VariantRules rules; };
struct AcesAndEights final : Variant<AcesAndEights> { static const VariantRules rules; };

// Four of a kind pays by its rank.
struct BonusPoker final : Variant<BonusPoker> { static const VariantRules rules; };
struct BonusDrawPoker final : Variant<BonusDrawPoker> { static const VariantRules rules; };
// To add a game, declare a struct like this one and define its rules in one source file.
// SetUpRules and GetHandType both read rules, so a missing definition shows up when linking.
struct DoubleBonusDrawPoker final : Variant<DoubleBonusDrawPoker> { static const VariantRules rules; };
struct SuperAcesBonusPoker final : Variant<SuperAcesBonusPoker> { static const VariantRules rules; };
struct TripleBonusPokerPlus final : Variant<TripleBonusPokerPlus> { static const VariantRules rules; };
struct RoyalAcesBonusPoker final : Variant<RoyalAcesBonusPoker> { static const VariantRules rules; };
struct DoubleBonusPoker final : Variant<DoubleBonusPoker> { static const VariantRules rules; };
struct UltraBonusPoker final : Variant<UltraBonusPoker> { static const VariantRules rules; };
struct WhiteHotAces final : Variant<WhiteHotAces> { static const VariantRules rules; };
struct TripleBonusPoker final : Variant<TripleBonusPoker> { static const VariantRules rules; };
struct SuperDoubleBonusPoker final : Variant<SuperDoubleBonusPoker> { static const VariantRules rules; };

// Four of a kind pays by its rank and by the fifth card.
struct DoubleDoubleBonusPoker final : Variant<DoubleDoubleBonusPoker> { static const VariantRules rules; };
struct DoubleDoubleDrawPoker final : Variant<DoubleDoubleDrawPoker> { static const VariantRules rules; };
struct TripleDoubleBonusPoker final : Variant<TripleDoubleBonusPoker> { static const VariantRules rules; };
struct TripleDoubleDrawPoker final : Variant<TripleDoubleDrawPoker> { static const VariantRules rules; };
// The tables hold vectors that are filled while the program starts. The order of that work between
// source files is not fixed, so a static initializer elsewhere must not rely on a table being
// ready.
struct DoubleDoubleBonusPokerPlus final : Variant<DoubleDoubleBonusPokerPlus> { static const VariantRules rules; };
struct SuperDoubleDoubleBonusPoker final : Variant<SuperDoubleDoubleBonusPoker> { static const VariantRules rules; };

// Four Aces and four face cards pay extra.
struct AcesAndFaces final : Variant<AcesAndFaces> { static const VariantRules rules; };
struct DoubleAcesAndFaces final : Variant<DoubleAcesAndFaces> { static const VariantRules rules; };
struct DoubleDoubleAcesAndFaces final : Variant<DoubleDoubleAcesAndFaces> { static const VariantRules rules; };
struct DoubleJackpotPoker final : Variant<DoubleJackpotPoker> { static const VariantRules rules; };
// Also the name of a function in classify, so the prefix matters here too.
struct BlackJackBonus final : Variant<BlackJackBonus> { static const VariantRules rules; };

// The four Twos are wild.
struct DeucesWild final : Variant<DeucesWild> { static const VariantRules rules; };
struct DoubleDeucesWild final : Variant<DoubleDeucesWild> { static const VariantRules rules; };
struct LooseDeuces final : Variant<LooseDeuces> { static const VariantRules rules; };
struct TripleDeucesWild final : Variant<TripleDeucesWild> { static const VariantRules rules; };
struct BonusDeucesWild final : Variant<BonusDeucesWild> { static const VariantRules rules; };
struct DeucesWildBonusPoker final : Variant<DeucesWildBonusPoker> { static const VariantRules rules; };
struct DoubleBonusDeucesWild final : Variant<DoubleBonusDeucesWild> { static const VariantRules rules; };
struct SuperDeucesWild final : Variant<SuperDeucesWild> { static const VariantRules rules; };

// Played with one or two wild jokers.
struct JokersWild final : Variant<JokersWild> { static const VariantRules rules; };
// The game's name comes from the title in its table, "Double Joker Poker", so renaming the struct
// leaves the stored jackpot's key alone.
struct DoubleJokersWild final : Variant<DoubleJokersWild> { static const VariantRules rules; };
struct JokersWildAcesOrBetter final : Variant<JokersWildAcesOrBetter> { static const VariantRules rules; };
// Sets both deucesWild and jokersWild, so changes to either kind of wild card affect it.
struct DeucesAndJokerPoker final : Variant<DeucesAndJokerPoker> { static const VariantRules rules; };

// clang-format on

}  // namespace Dervanto
