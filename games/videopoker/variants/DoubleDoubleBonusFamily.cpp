// Four of a kind pays by its rank and by the fifth card.
#include "games/videopoker/variants/Classifications.h"
#include "games/videopoker/variants/Variants.h"

namespace Dervanto {

// clang-format off

const VariantRules DoubleDoubleBonusPoker::rules{
    .title = "Double Double Bonus Video Poker",
    .classify = classify::DoubleDoubleBonus,
    .rows = {
        {ONE_PAIR,            {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,            {"TWO PAIR",          1, magenta}},
        {TRIPS,               {"3 OF A KIND",       3, purpleRed}},
        {STRAIGHT,            {"STRAIGHT",          4, purple}},
        {FLUSH,               {"FLUSH",             6, navy}},
        {FULL_HOUSE,          {"FULL HOUSE",       10, cyan}},
        {STRAIGHT_FLUSH,      {"STRAIGHT FLUSH",   50, aqua}},
        {FOUR_HIGH,           {"4 5's - K's",      50, green}},
        {FOUR_LOW_HIGH_CARD,  {"4 2-4 + 5-K",      80, lime}},
        {FOUR_LOW_LOW_CARD,   {"4 2-4 + A-4",     160, yellow}},
        {FOUR_ACES_HIGH_CARD, {"4 ACES + 5-K",    160, lightOrange}},
        {FOUR_ACES_LOW_CARD,  {"4 ACES + 2-4",    400, orange}},
        {ROYAL_FLUSH,         {"ROYAL FLUSH",     800, red}},
    }};

// Pays one less than DoubleDoubleBonusPoker for a flush, 5, and for a full house, 9; the other
// pays are the same. The fifth card decides between two rows for low fours and for Aces: four 3s
// with a 9 pay 80 and with an Ace 160, four Aces with a 9 pay 160 and with a 2 pay 400.
// FOUR_ACES_HIGH_CARD and FOUR_LOW_LOW_CARD tie at 160 and stand in the opposite order there, with
// the colours following the position.
const VariantRules DoubleDoubleDrawPoker::rules{
    .title = "Double Double Draw Poker",
    .classify = classify::DoubleDoubleBonus,
    .rows = {
        {ONE_PAIR,            {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,            {"TWO PAIR",          1, magenta}},
        {TRIPS,               {"3 OF A KIND",       3, purpleRed}},
        {STRAIGHT,            {"STRAIGHT",          4, purple}},
        {FLUSH,               {"FLUSH",             5, navy}},
        {FULL_HOUSE,          {"FULL HOUSE",        9, cyan}},
        {STRAIGHT_FLUSH,      {"STRAIGHT FLUSH",   50, aqua}},
        {FOUR_HIGH,           {"4 5's - K's",      50, green}},
        {FOUR_LOW_HIGH_CARD,  {"4 2-4 + 5-K",      80, lime}},
        {FOUR_ACES_HIGH_CARD, {"4 ACES + 5-K",    160, yellow}},
        {FOUR_LOW_LOW_CARD,   {"4 2-4 + A-4",     160, lightOrange}},
        {FOUR_ACES_LOW_CARD,  {"4 ACES + 2-4",    400, orange}},
        {ROYAL_FLUSH,         {"ROYAL FLUSH",     800, red}},
    }};

// A low four with a low fifth card pays 400, as much as four Aces with a 2, 3 or 4, where
// DoubleDoubleBonusPoker pays 160. Four 3s thus go from 80 with a 9 to 400 with an Ace. Trips pay
// 2 instead of 3, and the flush 7 instead of 6. FOUR_ACES_HIGH_CARD at 160 has to stand before
// FOUR_LOW_LOW_CARD to keep the pays rising.
const VariantRules TripleDoubleBonusPoker::rules{
    .title = "Triple Double Bonus Poker",
    .classify = classify::DoubleDoubleBonus,
    .rows = {
        {ONE_PAIR,            {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,            {"TWO PAIR",          1, magenta}},
        {TRIPS,               {"3 OF A KIND",       2, purpleRed}},
        {STRAIGHT,            {"STRAIGHT",          4, purple}},
        {FLUSH,               {"FLUSH",             7, navy}},
        {FULL_HOUSE,          {"FULL HOUSE",        9, cyan}},
        {STRAIGHT_FLUSH,      {"STRAIGHT FLUSH",   50, aqua}},
        {FOUR_HIGH,           {"4 5's - K's",      50, green}},
        {FOUR_LOW_HIGH_CARD,  {"4 2-4 + 5-K",      80, lime}},
        {FOUR_ACES_HIGH_CARD, {"4 ACES + 5-K",    160, yellow}},
        {FOUR_LOW_LOW_CARD,   {"4 2-4 + A-4",     400, lightOrange}},
        {FOUR_ACES_LOW_CARD,  {"4 ACES + 2-4",    400, orange}},
        {ROYAL_FLUSH,         {"ROYAL FLUSH",     800, red}},
    }};

// FOUR_ACES_LOW_CARD pays 800 and so ties with ROYAL_FLUSH for the top pay, twice the 400 of
// TripleDoubleBonusPoker. Besides that, the straight pays 5 instead of 4 and the flush 6 instead
// of 7; the other rows agree. For fours of 5s to Kings the fifth card makes no difference: they
// have the single row FOUR_HIGH at 50.
const VariantRules TripleDoubleDrawPoker::rules{
    .title = "Triple Double Draw Poker",
    .classify = classify::DoubleDoubleBonus,
    .rows = {
        {ONE_PAIR,            {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,            {"TWO PAIR",          1, magenta}},
        {TRIPS,               {"3 OF A KIND",       2, purpleRed}},
        {STRAIGHT,            {"STRAIGHT",          5, purple}},
        {FLUSH,               {"FLUSH",             6, navy}},
        {FULL_HOUSE,          {"FULL HOUSE",        9, cyan}},
        {STRAIGHT_FLUSH,      {"STRAIGHT FLUSH",   50, aqua}},
        {FOUR_HIGH,           {"4 5's - K's",      50, green}},
        {FOUR_LOW_HIGH_CARD,  {"4 2-4 + 5-K",      80, lime}},
        {FOUR_ACES_HIGH_CARD, {"4 ACES + 5-K",    160, yellow}},
        {FOUR_LOW_LOW_CARD,   {"4 2-4 + A-4",     400, lightOrange}},
        {FOUR_ACES_LOW_CARD,  {"4 ACES + 2-4",    800, orange}},
        {ROYAL_FLUSH,         {"ROYAL FLUSH",     800, red}},
    }};

// Has a classifier of its own for one more type: FOUR_HIGH_ACE lifts four 5s to Kings from 50 to
// 80 when the fifth card is an Ace. Four Kings with an Ace pay 80, with a Queen 50. With
// classify::DoubleDoubleBonus in its place, this row would depend on a type that the other tables
// of that classifier do not list. The remaining pays are those of DoubleDoubleBonusPoker, except
// the full house at 9 instead of 10.
const VariantRules DoubleDoubleBonusPokerPlus::rules{
    .title = "Double Double Bonus Poker Plus",
    .classify = classify::DoubleDoubleBonusPlus,
    .rows = {
        {ONE_PAIR,            {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,            {"TWO PAIR",          1, magenta}},
        {TRIPS,               {"3 OF A KIND",       3, purpleRed}},
        {STRAIGHT,            {"STRAIGHT",          4, purple}},
        {FLUSH,               {"FLUSH",             6, navy}},
        {FULL_HOUSE,          {"FULL HOUSE",        9, cyan}},
        {STRAIGHT_FLUSH,      {"STRAIGHT FLUSH",   50, aqua}},
        {FOUR_HIGH,           {"4 5's - K's",      50, green}},
        {FOUR_HIGH_ACE,       {"4 5's - K's + A",  80, lime}},
        {FOUR_LOW_HIGH_CARD,  {"4 2-4 + 5-K",      80, yellowGreen}},
        {FOUR_LOW_LOW_CARD,   {"4 2-4 + A-4",     160, yellow}},
        {FOUR_ACES_HIGH_CARD, {"4 ACES + 5-K",    160, lightOrange}},
        {FOUR_ACES_LOW_CARD,  {"4 ACES + 2-4",    400, orange}},
        {ROYAL_FLUSH,         {"ROYAL FLUSH",     800, red}},
    }};

// Here FOUR_LOW and FOUR_ACES are the rows for a fifth card that earns nothing extra, in place of
// the FOUR_LOW_HIGH_CARD and FOUR_ACES_HIGH_CARD of the tables above. Four Aces pay 80 with a 9,
// 320 with a Queen and 400 with a 3. Four Queens pay 160 with a King or an Ace and 50 with a 7.
// The classifier has to return exactly these keys, as any other type wins nothing. With fifteen
// rows it is the longest table of this family, and its colours start one step earlier, at maroon.
const VariantRules SuperDoubleDoubleBonusPoker::rules{
    .title = "Super Double Double Bonus Poker",
    .classify = classify::SuperDoubleDoubleBonus,
    .rows = {
        {ONE_PAIR,            {"JACKS OR BETTER",   1, maroon}},
        {TWO_PAIR,            {"TWO PAIR",          1, redPink}},
        {TRIPS,               {"3 OF A KIND",       3, magenta}},
        {STRAIGHT,            {"STRAIGHT",          4, purpleRed}},
        {FLUSH,               {"FLUSH",             5, purple}},
        {FULL_HOUSE,          {"FULL HOUSE",        8, navy}},
        {STRAIGHT_FLUSH,      {"STRAIGHT FLUSH",   50, cyan}},
        {FOUR_HIGH,           {"4 5's - K's",      50, aqua}},
        {FOUR_LOW,            {"4 2-4",            80, green}},
        {FOUR_ACES,           {"4 ACES",           80, lime}},
        {FOUR_FACES_FACE_ACE, {"4 J-K + J-A",     160, yellowGreen}},
        {FOUR_LOW_LOW_CARD,   {"4 2-4 + A-4",     160, yellow}},
        {FOUR_ACES_FACE,      {"4 ACES + J-K",    320, lightOrange}},
        {FOUR_ACES_LOW_CARD,  {"4 ACES + 2-4",    400, orange}},
        {ROYAL_FLUSH,         {"ROYAL FLUSH",     800, red}},
    }};

// clang-format on

}  // namespace Dervanto
