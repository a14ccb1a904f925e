// Played with one or two wild jokers.
#include "games/videopoker/variants/Classifications.h"
#include "games/videopoker/variants/Variants.h"

namespace Dervanto {

// clang-format off

const VariantRules JokersWild::rules{
    .title = "Joker Poker",
    .classify = classify::JokerPoker,
    .jokersWild = 1,
    .rows = {
        {KINGS_OR_BETTER,  {"KINGS OR BETTER",    1, purpleRed}},
        {TWO_PAIR,         {"TWO PAIR",           1, purple}},
        {TRIPS,            {"3 OF A KIND",        2, navy}},
        {STRAIGHT,         {"STRAIGHT",           3, aqua}},
        {FLUSH,            {"FLUSH",              5, cyan}},
        {FULL_HOUSE,       {"FULL HOUSE",         7, green}},
        {QUADS,            {"4 OF A KIND",       20, lime}},
        {STRAIGHT_FLUSH,   {"STRAIGHT FLUSH",    50, yellow}},
        {WILD_ROYAL_FLUSH, {"WILD ROYAL FLUSH",  80, lightOrange}},
        {FIVE_OF_A_KIND,   {"5 OF A KIND",      150, orange}},
        {ROYAL_FLUSH,      {"ROYAL FLUSH",      800, red}},
    }};

// Two jokers always make at least three of a kind: with a Four, a Nine and a King of mixed suits,
// 2 wilds + 1 gives TRIPS, which pays 2. TWO_PAIR therefore comes only from hands without a joker.
// The shared classifier can still return KINGS_OR_BETTER, as for one joker and a King, but this
// table has no row for it.
const VariantRules DoubleJokersWild::rules{
    .title = "Double Joker Poker",
    .classify = classify::JokerPoker,
    .jokersWild = 2,
    .rows = {
        {TWO_PAIR,         {"TWO PAIR",           1, redPink}},
        {TRIPS,            {"3 OF A KIND",        2, magenta}},
        {STRAIGHT,         {"STRAIGHT",           3, purple}},
        {FLUSH,            {"FLUSH",              4, navy}},
        {FULL_HOUSE,       {"FULL HOUSE",         5, cyan}},
        {QUADS,            {"4 OF A KIND",        9, aqua}},
        {STRAIGHT_FLUSH,   {"STRAIGHT FLUSH",    25, lime}},
        {FIVE_OF_A_KIND,   {"5 OF A KIND",       50, yellow}},
        {WILD_ROYAL_FLUSH, {"WILD ROYAL FLUSH", 100, orange}},
        {ROYAL_FLUSH,      {"ROYAL FLUSH",      800, red}},
    }};

// Has its own classifier because the lowest paying pair is Aces, not Kings. One joker with a
// single Ace gives PAIR_OF_ACES, while one joker with a single King gives HIGH_CARD. The first row
// must use PAIR_OF_ACES, since this classifier does not return KINGS_OR_BETTER.
const VariantRules JokersWildAcesOrBetter::rules{
    .title = "Joker Poker Aces Or Better",
    .classify = classify::JokerPokerAcesOrBetter,
    .jokersWild = 1,
    .rows = {
        {PAIR_OF_ACES,     {"PAIR OF ACES",       1, purpleRed}},
        {TWO_PAIR,         {"TWO PAIR",           1, purple}},
        {TRIPS,            {"3 OF A KIND",        2, navy}},
        {STRAIGHT,         {"STRAIGHT",           3, aqua}},
        {FLUSH,            {"FLUSH",              5, cyan}},
        {FULL_HOUSE,       {"FULL HOUSE",         8, green}},
        {QUADS,            {"4 OF A KIND",       20, lime}},
        {STRAIGHT_FLUSH,   {"STRAIGHT FLUSH",    50, yellow}},
        {WILD_ROYAL_FLUSH, {"WILD ROYAL FLUSH", 100, lightOrange}},
        {FIVE_OF_A_KIND,   {"5 OF A KIND",      200, orange}},
        {ROYAL_FLUSH,      {"ROYAL FLUSH",      800, red}},
    }};

// With the Twos and one joker wild, all five cards can be wild. The classifier tests for that
// before it calls DeucesWild, which would return FOUR_DEUCES and pay 25 instead of 2000.
// DeucesWild can also return ONE_PAIR or TWO_PAIR, but this table has no row below TRIPS. Flush,
// full house and four of a kind all pay 3, so their order here is their order on screen, with four
// of a kind on top.
const VariantRules DeucesAndJokerPoker::rules{
    .title = "Deuces And Joker Poker",
    .classify = classify::DeucesAndJoker,
    .deucesWild = true,
    .jokersWild = 1,
    .rows = {
        {TRIPS,                  {"3 OF A KIND",            1, redPink}},
        {STRAIGHT,               {"STRAIGHT",               2, magenta}},
        {FLUSH,                  {"FLUSH",                  3, purple}},
        {FULL_HOUSE,             {"FULL HOUSE",             3, navy}},
        {QUADS,                  {"4 OF A KIND",            3, cyan}},
        {STRAIGHT_FLUSH,         {"STRAIGHT FLUSH",         6, aqua}},
        {FIVE_OF_A_KIND,         {"5 OF A KIND",            9, green}},
        {WILD_ROYAL_FLUSH,       {"WILD ROYAL FLUSH",      12, lime}},
        {FOUR_DEUCES,            {"FOUR DEUCES",           25, lightOrange}},
        {ROYAL_FLUSH,            {"ROYAL FLUSH",          800, red}},
        {FOUR_DEUCES_PLUS_JOKER, {"4 DEUCES PLUS JOKER", 2000, orange}},
    }};

// clang-format on

}  // namespace Dervanto
