// Jacks or Better and the games built on it.
#include "games/videopoker/variants/Classifications.h"
#include "games/videopoker/variants/Variants.h"

namespace Dervanto {

// clang-format off

const VariantRules JacksOrBetter::rules{
    .title = "Jacks or Better",
    .classify = classify::JacksOrBetter,
    .rows = {
        {ONE_PAIR,       {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,       {"TWO PAIR",          2, magenta}},
        {TRIPS,          {"3 OF A KIND",       3, purple}},
        {STRAIGHT,       {"STRAIGHT",          4, navy}},
        {FLUSH,          {"FLUSH",             6, cyan}},
        {FULL_HOUSE,     {"FULL HOUSE",        9, green}},
        {QUADS,          {"4 OF A KIND",      25, yellow}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",   50, orange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",     250, red}},
    }};

// Shares classify::JacksOrBetter with the table above, so both games recognise the same hands and
// differ only in what they pay. Straight, flush and full house each pay 8 here, so row order
// settles the display: full house above flush, flush above straight.
const VariantRules AllAmerican::rules{
    .title = "All American",
    .classify = classify::JacksOrBetter,
    .rows = {
        {ONE_PAIR,       {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,       {"TWO PAIR",          1, magenta}},
        {TRIPS,          {"3 OF A KIND",       3, purple}},
        {STRAIGHT,       {"STRAIGHT",          8, navy}},
        {FLUSH,          {"FLUSH",             8, cyan}},
        {FULL_HOUSE,     {"FULL HOUSE",        8, green}},
        {QUADS,          {"4 OF A KIND",      30, yellow}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",  200, orange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",     800, red}},
    }};

// Four of a kind pays 80 against 50 for a straight flush, so the QUADS row comes after
// STRAIGHT_FLUSH. Row order has no part in judging a hand, as the classifier picks the type. It
// returns QUADS for every rank, so four Twos and four Aces both pay 80.
const VariantRules BonusPokerDeluxe::rules{
    .title = "Bonus Poker Deluxe",
    .classify = classify::JacksOrBetter,
    .rows = {
        {ONE_PAIR,       {"JACKS OR BETTER",   1, purpleRed}},
        {TWO_PAIR,       {"TWO PAIR",          1, purple}},
        {TRIPS,          {"3 OF A KIND",       3, navy}},
        {STRAIGHT,       {"STRAIGHT",          4, cyan}},
        {FLUSH,          {"FLUSH",             6, green}},
        {FULL_HOUSE,     {"FULL HOUSE",        9, lime}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",   50, yellow}},
        {QUADS,          {"4 OF A KIND",      80, orange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",     250, red}},
    }};

// Needs classify::TensOrBetter, which accepts pairs from Ten up but still returns ONE_PAIR. Label
// and classifier have to change together: with classify::JacksOrBetter a pair of Tens would come
// back as HIGH_CARD, for which this table has no row.
const VariantRules TensOrBetter::rules{
    .title = "Tens or Better",
    .classify = classify::TensOrBetter,
    .rows = {
        {ONE_PAIR,       {"TENS OR BETTER",   1, purpleRed}},
        {TWO_PAIR,       {"TWO PAIR",         2, purple}},
        {TRIPS,          {"3 OF A KIND",      3, navy}},
        {STRAIGHT,       {"STRAIGHT",         4, cyan}},
        {FLUSH,          {"FLUSH",            5, green}},
        {FULL_HOUSE,     {"FULL HOUSE",       6, lime}},
        {QUADS,          {"4 OF A KIND",     20, yellow}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",  50, orange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",    800, red}},
    }};

// The classifier returns ROYAL_FLUSH_LOW for the straight flush from Two to Six, so 2-3-4-5-6 of
// one suit pays 250 instead of 50. Both royals pay 250, and the high one is listed last so that it
// is shown above the low one.
const VariantRules TwoWaysRoyal::rules{
    .title = "2 Ways Royal",
    .classify = classify::TwoWaysRoyal,
    .rows = {
        {ONE_PAIR,        {"JACKS OR BETTER",    1, redPink}},
        {TWO_PAIR,        {"TWO PAIR",           2, magenta}},
        {TRIPS,           {"3 OF A KIND",        3, purple}},
        {STRAIGHT,        {"STRAIGHT",           4, navy}},
        {FLUSH,           {"FLUSH",              5, cyan}},
        {FULL_HOUSE,      {"FULL HOUSE",         6, green}},
        {QUADS,           {"4 OF A KIND",       40, yellow}},
        {STRAIGHT_FLUSH,  {"STRAIGHT FLUSH",    50, orange}},
        {ROYAL_FLUSH_LOW, {"ROYAL FLUSH LOW",  250, red}},
        {ROYAL_FLUSH,     {"ROYAL FLUSH HIGH", 250, red}},
    }};

// The classifier returns FOUR_SEVENS, FOUR_ACES_EIGHTS or, for other ranks, QUADS, so each of the
// three needs its row. SetUpRules copies sequentialRoyal to the game, and the flag goes with the
// SEQUENTIAL_ROYAL_FLUSH row. Designated initializers must follow the field order of VariantRules,
// so the flag stays between classify and rows.
const VariantRules AcesAndEights::rules{
    .title = "Aces and Eights",
    .classify = classify::AcesAndEights,
    .sequentialRoyal = true,
    .rows = {
        {ONE_PAIR,               {"JACKS OR BETTER",          1, redPink}},
        {TWO_PAIR,               {"TWO PAIR",                 2, magenta}},
        {TRIPS,                  {"3 OF A KIND",              3, purpleRed}},
        {STRAIGHT,               {"STRAIGHT",                 4, purple}},
        {FLUSH,                  {"FLUSH",                    5, navy}},
        {FULL_HOUSE,             {"FULL HOUSE",               8, cyan}},
        {QUADS,                  {"4 OF A KIND",             25, green}},
        {FOUR_SEVENS,            {"4 SEVENS",                50, yellow}},
        {FOUR_ACES_EIGHTS,       {"4 ACES or 8s",            25, lime}},
        {STRAIGHT_FLUSH,         {"STRAIGHT FLUSH",          50, orange}},
        {ROYAL_FLUSH,            {"ROYAL FLUSH",            250, lightOrange}},
        {SEQUENTIAL_ROYAL_FLUSH, {"SEQUENTIAL ROYAL FLUSH", 800, red}},
    }};

// clang-format on

}  // namespace Dervanto
