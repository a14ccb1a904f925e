// The four Twos are wild.
#include "games/videopoker/variants/Classifications.h"
#include "games/videopoker/variants/Variants.h"

namespace Dervanto {

// clang-format off

const VariantRules DeucesWild::rules{
    .title = "Deuces Wild",
    .classify = classify::DeucesWild,
    .deucesWild = true,
    .rows = {
        {TRIPS,            {"3 OF A KIND",        1, redPink}},
        {STRAIGHT,         {"STRAIGHT",           2, magenta}},
        {FLUSH,            {"FLUSH",              2, purple}},
        {FULL_HOUSE,       {"FULL HOUSE",         3, navy}},
        {QUADS,            {"4 OF A KIND",        5, cyan}},
        {STRAIGHT_FLUSH,   {"STRAIGHT FLUSH",     9, green}},
        {FIVE_OF_A_KIND,   {"5 OF A KIND",       15, lime}},
        {WILD_ROYAL_FLUSH, {"WILD ROYAL FLUSH",  25, yellow}},
        {FOUR_DEUCES,      {"4 DEUCES",         200, orange}},
        {ROYAL_FLUSH,      {"ROYAL FLUSH",      800, red}},
    }};

// Hands are named as in DeucesWild, and four rows pay differently: FOUR_DEUCES doubles from 200 to
// 400, STRAIGHT_FLUSH goes from 9 to 11 and FIVE_OF_A_KIND from 15 to 16, while QUADS drops from 5
// to 4. The lowest row is TRIPS, so a pair or two pair wins nothing. Keep deucesWild set along
// with this classifier, as the catalogue passes the flag on for building decks.
const VariantRules DoubleDeucesWild::rules{
    .title = "Double Deuces Wild",
    .classify = classify::DeucesWild,
    .deucesWild = true,
    .rows = {
        {TRIPS,            {"3 OF A KIND",        1, redPink}},
        {STRAIGHT,         {"STRAIGHT",           2, magenta}},
        {FLUSH,            {"FLUSH",              2, purple}},
        {FULL_HOUSE,       {"FULL HOUSE",         3, navy}},
        {QUADS,            {"4 OF A KIND",        4, cyan}},
        {STRAIGHT_FLUSH,   {"STRAIGHT FLUSH",    11, green}},
        {FIVE_OF_A_KIND,   {"5 OF A KIND",       16, lime}},
        {WILD_ROYAL_FLUSH, {"WILD ROYAL FLUSH",  25, yellow}},
        {FOUR_DEUCES,      {"4 DEUCES",         400, orange}},
        {ROYAL_FLUSH,      {"ROYAL FLUSH",      800, red}},
    }};

// FOUR_DEUCES pays 500, against 200 in DeucesWild, and the straight flush gives way for it, from 9
// down to 5, just one above QUADS at 4. The natural ROYAL_FLUSH at 800 is still the top pay, and
// the WILD_ROYAL_FLUSH at 25 is a row of its own, so a royal completed by a Two does not earn the
// 800.
const VariantRules LooseDeuces::rules{
    .title = "Loose Deuces",
    .classify = classify::DeucesWild,
    .deucesWild = true,
    .rows = {
        {TRIPS,            {"3 OF A KIND",        1, redPink}},
        {STRAIGHT,         {"STRAIGHT",           2, magenta}},
        {FLUSH,            {"FLUSH",              2, purple}},
        {FULL_HOUSE,       {"FULL HOUSE",         3, navy}},
        {QUADS,            {"4 OF A KIND",        4, cyan}},
        {STRAIGHT_FLUSH,   {"STRAIGHT FLUSH",     5, green}},
        {FIVE_OF_A_KIND,   {"5 OF A KIND",       15, lime}},
        {WILD_ROYAL_FLUSH, {"WILD ROYAL FLUSH",  25, yellow}},
        {FOUR_DEUCES,      {"4 DEUCES",         500, orange}},
        {ROYAL_FLUSH,      {"ROYAL FLUSH",      800, red}},
    }};

// Of the four tables that use classify::DeucesWild, this one pays the most for FOUR_DEUCES, 600,
// and the least for FIVE_OF_A_KIND, 10, and WILD_ROYAL_FLUSH, 20. The other three pay 15 or 16 and
// 25 for those. Five coins on four deuces return 3,000 here and 1,000 in DeucesWild.
const VariantRules TripleDeucesWild::rules{
    .title = "Triple Deuces Wild",
    .classify = classify::DeucesWild,
    .deucesWild = true,
    .rows = {
        {TRIPS,            {"3 OF A KIND",        1, redPink}},
        {STRAIGHT,         {"STRAIGHT",           2, magenta}},
        {FLUSH,            {"FLUSH",              2, purple}},
        {FULL_HOUSE,       {"FULL HOUSE",         3, navy}},
        {QUADS,            {"4 OF A KIND",        4, cyan}},
        {STRAIGHT_FLUSH,   {"STRAIGHT FLUSH",     8, green}},
        {FIVE_OF_A_KIND,   {"5 OF A KIND",       10, lime}},
        {WILD_ROYAL_FLUSH, {"WILD ROYAL FLUSH",  20, yellow}},
        {FOUR_DEUCES,      {"4 DEUCES",         600, orange}},
        {ROYAL_FLUSH,      {"ROYAL FLUSH",      800, red}},
    }};

// Five of a kind is split by rank, so there is no FIVE_OF_A_KIND row, and a classifier that
// returned that type would win nothing here. Five Kings pay 20, five 4s pay 40 and five Aces 80.
// The low group starts at 3 because the Twos are wild and there are just four of them. Four deuces
// are split by the fifth card: 400 with an Ace, 200 otherwise. WILD_ROYAL_FLUSH at 25 stands
// between FIVE_HIGH and FIVE_LOW to keep the pays rising.
const VariantRules BonusDeucesWild::rules{
    .title = "Bonus Deuces Wild",
    .classify = classify::BonusDeucesWild,
    .deucesWild = true,
    .rows = {
        {TRIPS,                {"3 OF A KIND",         1, redPink}},
        {STRAIGHT,             {"STRAIGHT",            1, magenta}},
        {FLUSH,                {"FLUSH",               3, purpleRed}},
        {FULL_HOUSE,           {"FULL HOUSE",          4, purple}},
        {QUADS,                {"4 OF A KIND",         4, navy}},
        {STRAIGHT_FLUSH,       {"STRAIGHT FLUSH",     10, cyan}},
        {FIVE_HIGH,            {"5 6's - K's",        20, aqua}},
        {WILD_ROYAL_FLUSH,     {"WILD ROYAL FLUSH",   25, green}},
        {FIVE_LOW,             {"5 3's - 5's",        40, lime}},
        {FIVE_ACES,            {"5 ACES",             80, yellow}},
        {FOUR_DEUCES,          {"4 DEUCES",          200, lightOrange}},
        {FOUR_DEUCES_PLUS_ACE, {"4 DEUCES WITH ACE", 400, orange}},
        {ROYAL_FLUSH,          {"ROYAL FLUSH",       800, red}},
    }};

// Equal to BonusDeucesWild in every row but one: the straight flush pays 9 instead of 10. As the
// classifier is shared too, a change meant for both games has to be made in both tables. The
// tagline in the catalogue quotes the 9 and the 80 for five Aces.
const VariantRules DeucesWildBonusPoker::rules{
    .title = "Deuces Wild Bonus Poker",
    .classify = classify::BonusDeucesWild,
    .deucesWild = true,
    .rows = {
        {TRIPS,                {"3 OF A KIND",         1, redPink}},
        {STRAIGHT,             {"STRAIGHT",            1, magenta}},
        {FLUSH,                {"FLUSH",               3, purpleRed}},
        {FULL_HOUSE,           {"FULL HOUSE",          4, purple}},
        {QUADS,                {"4 OF A KIND",         4, navy}},
        {STRAIGHT_FLUSH,       {"STRAIGHT FLUSH",      9, cyan}},
        {FIVE_HIGH,            {"5 6's - K's",        20, aqua}},
        {WILD_ROYAL_FLUSH,     {"WILD ROYAL FLUSH",   25, green}},
        {FIVE_LOW,             {"5 3's - 5's",        40, lime}},
        {FIVE_ACES,            {"5 ACES",             80, yellow}},
        {FOUR_DEUCES,          {"4 DEUCES",          200, lightOrange}},
        {FOUR_DEUCES_PLUS_ACE, {"4 DEUCES WITH ACE", 400, orange}},
        {ROYAL_FLUSH,          {"ROYAL FLUSH",       800, red}},
    }};

// Uses the keys of BonusDeucesWild with five pays changed. FIVE_ACES doubles from 80 to 160,
// FIVE_LOW goes from 40 to 50 and STRAIGHT_FLUSH from 10 to 12; FLUSH falls from 3 to 2 and
// FULL_HOUSE from 4 to 3. The full house thus pays less than QUADS at 4, where BonusDeucesWild
// pays the same for both.
const VariantRules DoubleBonusDeucesWild::rules{
    .title = "Double Bonus Deuces Wild",
    .classify = classify::BonusDeucesWild,
    .deucesWild = true,
    .rows = {
        {TRIPS,                {"3 OF A KIND",         1, redPink}},
        {STRAIGHT,             {"STRAIGHT",            1, magenta}},
        {FLUSH,                {"FLUSH",               2, purpleRed}},
        {FULL_HOUSE,           {"FULL HOUSE",          3, purple}},
        {QUADS,                {"4 OF A KIND",         4, navy}},
        {STRAIGHT_FLUSH,       {"STRAIGHT FLUSH",     12, cyan}},
        {FIVE_HIGH,            {"5 6's - K's",        20, aqua}},
        {WILD_ROYAL_FLUSH,     {"WILD ROYAL FLUSH",   25, green}},
        {FIVE_LOW,             {"5 3's - 5's",        50, lime}},
        {FIVE_ACES,            {"5 ACES",            160, yellow}},
        {FOUR_DEUCES,          {"4 DEUCES",          200, lightOrange}},
        {FOUR_DEUCES_PLUS_ACE, {"4 DEUCES WITH ACE", 400, orange}},
        {ROYAL_FLUSH,          {"ROYAL FLUSH",       800, red}},
    }};

// Five of a kind is split by how it is made, not by rank. By the catalogue's tagline, four alike
// and a deuce earn the 160 of FIVE_OF_A_KIND_WITH_DEUCE, so four Kings and a Two pay 160, while
// three Kings and two Twos fall to the 16 of FIVE_OF_A_KIND. Both keys need their row, or one of
// these hands would win nothing. As in BonusDeucesWild, an Ace beside four deuces raises 200 to
// 400.
const VariantRules SuperDeucesWild::rules{
    .title = "Super Deuces Wild",
    .classify = classify::SuperDeucesWild,
    .deucesWild = true,
    .rows = {
        {TRIPS,                     {"3 OF A KIND",              1, redPink}},
        {STRAIGHT,                  {"STRAIGHT",                 2, magenta}},
        {FLUSH,                     {"FLUSH",                    2, purple}},
        {FULL_HOUSE,                {"FULL HOUSE",               3, navy}},
        {QUADS,                     {"4 OF A KIND",              4, cyan}},
        {STRAIGHT_FLUSH,            {"STRAIGHT FLUSH",          10, aqua}},
        {FIVE_OF_A_KIND,            {"5 OF A KIND",             16, green}},
        {WILD_ROYAL_FLUSH,          {"WILD ROYAL FLUSH",        25, lime}},
        {FIVE_OF_A_KIND_WITH_DEUCE, {"5 OF A KIND WITH DEUCE", 160, yellow}},
        {FOUR_DEUCES,               {"FOUR DEUCES",            200, lightOrange}},
        {FOUR_DEUCES_PLUS_ACE,      {"4 DEUCES PLUS ACE",      400, orange}},
        {ROYAL_FLUSH,               {"ROYAL FLUSH",            800, red}},
    }};

// clang-format on

}  // namespace Dervanto
