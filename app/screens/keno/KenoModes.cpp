/*
 * Holds the fixed table of keno modes, from which the screens take their cards, pay tables, extras
 * and texts. Small function templates turn each state and pay table type into a plain function
 * pointer, so code that walks the table can create them without knowing the types.
 */
#include "app/screens/keno/KenoModes.h"

#include "games/keno/lobby/KenoStates.h"
#include "games/keno/rules/Keno.h"

namespace Dervanto {
namespace {

using Extra = KenoMode::Extra;
using theme::Hue;

// Each instance has the same signature, which lets it stand in KenoMode::addState.
template <class State>
void AddState(const Scene& scene, Object& screen, Object& hud) {
  scene.AddState<State>(screen, hud);
}

// Gives the new table as its base, so that the instances all fit PayTable::add.
template <class Table>
Keno& AddTable(Object& holder) {
  return holder.Add<Table>();
}

// A name may serve several modes: the saved picks' key puts the mode's gameName before it, as in
// "keno4card_Keno4Card" and "keno20card_Keno4Card".
constexpr KenoMode::PayTable kBasic{"KenoBasic", AddTable<KenoBasic>};
constexpr KenoMode::PayTable kStandard{"KenoStandard", AddTable<KenoStandard>};
constexpr KenoMode::PayTable kBonus{"KenoBonus", AddTable<KenoBonus>};
constexpr KenoMode::PayTable kPower{"KenoPower", AddTable<KenoPower>};
constexpr KenoMode::PayTable kMulti{"Keno4Card", AddTable<Keno4Card>};
constexpr KenoMode::PayTable kMultiStandard{"Keno4CardStandard", AddTable<Keno4CardStandard>};

// clang-format off
constexpr KenoMode kModes[] = {
    {"keno",       AddState<KenoState>,        1, kBasic, kStandard,      Extra::None,
     "CLASSIC",    "One card, pick up to 10",     Hue::Blue,   {"7", "11", "63"}},
    {"keno4card",  AddState<Keno4CardState>,   4, kMulti, kMultiStandard, Extra::None,
     "4 CARD",     "Four cards, one draw",        Hue::Teal,   {"4", "20", "56"}},
    {"keno20card", AddState<Keno20CardState>, 20, kMulti, kMultiStandard, Extra::None,
     "20 CARD",    "Twenty cards, one draw",      Hue::Purple, {"20", "29", "49"}},
    {"keno4x",     AddState<Keno4XState>,      1, kBonus, {},             Extra::FourTimesLastBall,
     "4X",         "Last ball pays four times",   Hue::Orange, {"4x", "38", "42"}},
    {"kenoBonus",  AddState<KenoBonusState>,   1, kBonus, {},             Extra::BonusRounds,
     "BONUS",      "Win 10 free rounds",          Hue::Pink,   {"10", "47", "35"}},
    {"kenoPower",  AddState<KenoPowerState>,   1, kPower, {},             Extra::FourTimesLastBall,
     "POWER",      "Big last-ball pays",          Hue::Red,    {"80", "56", "28"}},
};
// clang-format on

}  // namespace

// The array lives as long as the program, so the span may be kept.
std::span<const KenoMode> KenoModes() { return kModes; }

}  // namespace Dervanto
