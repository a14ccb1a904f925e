// Four of a kind pays by its rank.
#include "games/videopoker/variants/Classifications.h"
#include "games/videopoker/variants/Variants.h"

namespace Dervanto {

// clang-format off

const VariantRules BonusPoker::rules{
    .title = "Bonus Video Poker",
    .classify = classify::Bonus,
    .rows = {
        {JACKS_OR_BETTER, {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,        {"TWO PAIR",          2, magenta}},
        {TRIPS,           {"3 OF A KIND",       3, purple}},
        {STRAIGHT,        {"STRAIGHT",          4, navy}},
        {FLUSH,           {"FLUSH",             5, cyan}},
        {FULL_HOUSE,      {"FULL HOUSE",        8, green}},
        {FOUR_HIGH,       {"FOUR HIGH",        25, lime}},
        {FOUR_LOW,        {"FOUR LOW",         40, yellow}},
        {STRAIGHT_FLUSH,  {"STRAIGHT FLUSH",   50, lightOrange}},
        {FOUR_ACES,       {"FOUR ACES",        80, orange}},
        {ROYAL_FLUSH,     {"ROYAL FLUSH",     250, red}},
    }};

// Four Kings pay 24 here against 25 in BonusPoker, the one number in which the two tables differ:
// a bet of five coins returns 120 instead of 125. Both use the same classifier, so a hand gets the
// same type in either. The tagline in the catalogue quotes the 24 by hand and has to change with
// this row.
const VariantRules BonusDrawPoker::rules{
    .title = "Bonus Draw Poker",
    .classify = classify::Bonus,
    .rows = {
        {JACKS_OR_BETTER, {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,        {"TWO PAIR",          2, magenta}},
        {TRIPS,           {"3 OF A KIND",       3, purple}},
        {STRAIGHT,        {"STRAIGHT",          4, navy}},
        {FLUSH,           {"FLUSH",             5, cyan}},
        {FULL_HOUSE,      {"FULL HOUSE",        8, green}},
        {FOUR_HIGH,       {"FOUR HIGH",        24, lime}},
        {FOUR_LOW,        {"FOUR LOW",         40, yellow}},
        {STRAIGHT_FLUSH,  {"STRAIGHT FLUSH",   50, lightOrange}},
        {FOUR_ACES,       {"FOUR ACES",        80, orange}},
        {ROYAL_FLUSH,     {"ROYAL FLUSH",     250, red}},
    }};

// The three fours pay 50, 80 and 160, twice the 25, 40 and 80 of BonusPoker, and two pair drops
// from 2 to 1 in exchange. FOUR_LOW at 80 stands before STRAIGHT_FLUSH at 50, so the rows do not
// rise steadily in pay. Code that needs the better of two hands has to compare the pays, not the
// positions.
const VariantRules DoubleBonusDrawPoker::rules{
    .title = "Double Bonus Draw Poker",
    .classify = classify::Bonus,
    .rows = {
        {JACKS_OR_BETTER, {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,        {"TWO PAIR",          1, magenta}},
        {TRIPS,           {"3 OF A KIND",       3, purple}},
        {STRAIGHT,        {"STRAIGHT",          5, navy}},
        {FLUSH,           {"FLUSH",             6, cyan}},
        {FULL_HOUSE,      {"FULL HOUSE",        9, green}},
        {FOUR_HIGH,       {"FOUR HIGH",        50, lime}},
        {FOUR_LOW,        {"FOUR LOW",         80, yellow}},
        {STRAIGHT_FLUSH,  {"STRAIGHT FLUSH",   50, lightOrange}},
        {FOUR_ACES,       {"FOUR ACES",       160, orange}},
        {ROYAL_FLUSH,     {"ROYAL FLUSH",     250, red}},
    }};

// FOUR_ACES pays 400 and ROYAL_FLUSH 250, so the last row does not hold the largest pay. Anything
// that looks for the top prize has to go through all rows. The straight, flush and full house keep
// the 4, 5 and 8 of BonusPoker, while two pair pays 1 instead of 2.
const VariantRules SuperAcesBonusPoker::rules{
    .title = "Super Aces Bonus Poker",
    .classify = classify::Bonus,
    .rows = {
        {JACKS_OR_BETTER, {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,        {"TWO PAIR",          1, magenta}},
        {TRIPS,           {"3 OF A KIND",       3, purple}},
        {STRAIGHT,        {"STRAIGHT",          4, navy}},
        {FLUSH,           {"FLUSH",             5, cyan}},
        {FULL_HOUSE,      {"FULL HOUSE",        8, green}},
        {FOUR_HIGH,       {"FOUR HIGH",        50, lime}},
        {FOUR_LOW,        {"FOUR LOW",         80, yellow}},
        {STRAIGHT_FLUSH,  {"STRAIGHT FLUSH",   60, lightOrange}},
        {FOUR_ACES,       {"FOUR ACES",       400, orange}},
        {ROYAL_FLUSH,     {"ROYAL FLUSH",     250, red}},
    }};

// FOUR_LOW and FOUR_ACES pay 120 and 240, three times the 40 and 80 of BonusPoker, but FOUR_HIGH
// only doubles, from 25 to 50. The straight flush at 100 lies between FOUR_HIGH and FOUR_LOW in
// pay, though its row comes after both. The catalogue's tagline repeats the 240 and the 100.
const VariantRules TripleBonusPokerPlus::rules{
    .title = "Triple Bonus Poker Plus",
    .classify = classify::Bonus,
    .rows = {
        {JACKS_OR_BETTER, {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,        {"TWO PAIR",          1, magenta}},
        {TRIPS,           {"3 OF A KIND",       3, purple}},
        {STRAIGHT,        {"STRAIGHT",          4, navy}},
        {FLUSH,           {"FLUSH",             5, cyan}},
        {FULL_HOUSE,      {"FULL HOUSE",        9, green}},
        {FOUR_HIGH,       {"FOUR HIGH",        50, lime}},
        {FOUR_LOW,        {"FOUR LOW",        120, yellow}},
        {STRAIGHT_FLUSH,  {"STRAIGHT FLUSH",  100, lightOrange}},
        {FOUR_ACES,       {"FOUR ACES",       240, orange}},
        {ROYAL_FLUSH,     {"ROYAL FLUSH",     800, red}},
    }};

// This variant needs its own classifier because its lowest row is keyed by PAIR_OF_ACES. There is
// no JACKS_OR_BETTER row, and a type without a row wins nothing, so pairing this table with
// classify::Bonus would leave the PAIR_OF_ACES row without its matching type. Change the
// classifier and the keys together.
const VariantRules RoyalAcesBonusPoker::rules{
    .title = "Royal Aces Bonus Poker",
    .classify = classify::RoyalAcesBonus,
    .rows = {
        {PAIR_OF_ACES,   {"PAIR OF ACES",     1, redPink}},
        {TWO_PAIR,       {"TWO PAIR",         1, magenta}},
        {TRIPS,          {"3 OF A KIND",      3, purple}},
        {STRAIGHT,       {"STRAIGHT",         4, navy}},
        {FLUSH,          {"FLUSH",            6, cyan}},
        {FULL_HOUSE,     {"FULL HOUSE",       9, green}},
        {FOUR_HIGH,      {"FOUR HIGH",       50, lime}},
        {FOUR_LOW,       {"FOUR LOW",        80, yellow}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH", 100, lightOrange}},
        {FOUR_ACES,      {"FOUR ACES",      250, orange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",    800, red}},
    }};

// The pair row is keyed by ONE_PAIR, and "JACKS OR BETTER" is just its label. Which pairs count is
// settled in the classifier, so a new label alone does not move the limit. The key differs from
// the JACKS_OR_BETTER used with classify::Bonus, so the two classifiers cannot be swapped without
// changing this row too. FOUR_HIGH and STRAIGHT_FLUSH tie at 50.
const VariantRules DoubleBonusPoker::rules{
    .title = "Double Bonus Video Poker",
    .classify = classify::DoubleBonus,
    .rows = {
        {ONE_PAIR,       {"JACKS OR BETTER",   1, purpleRed}},
        {TWO_PAIR,       {"TWO PAIR",          1, purple}},
        {TRIPS,          {"3 OF A KIND",       3, navy}},
        {STRAIGHT,       {"STRAIGHT",          5, cyan}},
        {FLUSH,          {"FLUSH",             7, aqua}},
        {FULL_HOUSE,     {"FULL HOUSE",       10, green}},
        {FOUR_HIGH,      {"4 5's - K's",      50, lime}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",   50, yellow}},
        {FOUR_LOW,       {"4 2's - 4's",      80, lightOrange}},
        {FOUR_ACES,      {"4 ACES",          160, orange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",     800, red}},
    }};

// Shares its classifier with DoubleBonusPoker, so both name hands alike and differ in pay and
// order. Trips fall from 3 to 2, while FOUR_LOW rises from 80 to 160 and FOUR_ACES from 160 to
// 400. STRAIGHT_FLUSH and FOUR_HIGH both pay 50 but stand in the opposite order here, and the
// colours stay with the position: lime first, then yellow.
const VariantRules UltraBonusPoker::rules{
    .title = "Ultra Bonus Poker",
    .classify = classify::DoubleBonus,
    .rows = {
        {ONE_PAIR,       {"JACKS OR BETTER",   1, purpleRed}},
        {TWO_PAIR,       {"TWO PAIR",          1, purple}},
        {TRIPS,          {"3 OF A KIND",       2, navy}},
        {STRAIGHT,       {"STRAIGHT",          4, cyan}},
        {FLUSH,          {"FLUSH",             6, aqua}},
        {FULL_HOUSE,     {"FULL HOUSE",        9, green}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",   50, lime}},
        {FOUR_HIGH,      {"4 5's - K's",      50, yellow}},
        {FOUR_LOW,       {"4 2's - 4's",     160, lightOrange}},
        {FOUR_ACES,      {"4 ACES",          400, orange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",     800, red}},
    }};

// FOUR_ACES and ROYAL_FLUSH tie at 250, so the top pay belongs to two rows. The classifier is the
// one of DoubleBonusPoker, which is why the pair row is keyed by ONE_PAIR and not by
// JACKS_OR_BETTER.
const VariantRules WhiteHotAces::rules{
    .title = "White Hot Aces",
    .classify = classify::DoubleBonus,
    .rows = {
        {ONE_PAIR,       {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,       {"TWO PAIR",          1, magenta}},
        {TRIPS,          {"3 OF A KIND",       3, purple}},
        {STRAIGHT,       {"STRAIGHT",          4, navy}},
        {FLUSH,          {"FLUSH",             5, cyan}},
        {FULL_HOUSE,     {"FULL HOUSE",        9, aqua}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",   50, green}},
        {FOUR_LOW,       {"4 2's - 4's",      50, lime}},
        {FOUR_HIGH,      {"4 5's - K's",     120, yellow}},
        {FOUR_ACES,      {"4 ACES",          250, orange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",     250, red}},
    }};

// ONE_PAIR carries the label "KINGS OR BETTER" here, while DoubleBonusPoker labels the same key
// "JACKS OR BETTER". The table cannot express that limit, so it depends on classify::TripleBonus;
// with another classifier the label could promise the wrong pairs. The fours pay 75, 120 and 240,
// three times the 25, 40 and 80 of BonusPoker.
const VariantRules TripleBonusPoker::rules{
    .title = "Triple Bonus Poker",
    .classify = classify::TripleBonus,
    .rows = {
        {ONE_PAIR,       {"KINGS OR BETTER",   1, redPink}},
        {TWO_PAIR,       {"TWO PAIR",          1, magenta}},
        {TRIPS,          {"3 OF A KIND",       3, purple}},
        {STRAIGHT,       {"STRAIGHT",          5, navy}},
        {FLUSH,          {"FLUSH",             7, cyan}},
        {FULL_HOUSE,     {"FULL HOUSE",       10, green}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",   50, lime}},
        {FOUR_HIGH,      {"4 5's - K's",      75, yellow}},
        {FOUR_LOW,       {"4 2's - 4's",     120, lightOrange}},
        {FOUR_ACES,      {"4 ACES",          240, orange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",     800, red}},
    }};

// The fours from 5 to King are split in two here: FOUR_MID pays 50 for 5s to 10s and FOUR_FACES
// 120 for Jacks to Kings. Four Tens thus pay 50 and four Queens 120. There is no FOUR_HIGH row, so
// a classifier that still returned that type would win the player nothing. The split makes twelve
// rows, one more than the other tables of this family, and so takes one more colour.
const VariantRules SuperDoubleBonusPoker::rules{
    .title = "Super Double Bonus Poker",
    .classify = classify::SuperDoubleBonus,
    .rows = {
        {ONE_PAIR,       {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,       {"TWO PAIR",          1, magenta}},
        {TRIPS,          {"3 OF A KIND",       3, purpleRed}},
        {STRAIGHT,       {"STRAIGHT",          4, purple}},
        {FLUSH,          {"FLUSH",             5, navy}},
        {FULL_HOUSE,     {"FULL HOUSE",        9, cyan}},
        {FOUR_MID,       {"4 5's - 10's",     50, aqua}},
        {FOUR_LOW,       {"4 2's - 4's",      80, green}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",   80, lime}},
        {FOUR_FACES,     {"4 J's - K's",     120, yellow}},
        {FOUR_ACES,      {"4 ACES",          160, orange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",     800, red}},
    }};

// clang-format on

}  // namespace Dervanto
