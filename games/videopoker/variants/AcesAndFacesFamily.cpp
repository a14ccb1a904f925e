// Four Aces and four face cards pay extra.
#include "games/videopoker/variants/Classifications.h"
#include "games/videopoker/variants/Variants.h"

namespace Dervanto {

// clang-format off

const VariantRules AcesAndFaces::rules{
    .title = "Aces and Faces Poker",
    .classify = classify::AcesAndFaces,
    .rows = {
        {ONE_PAIR,       {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,       {"TWO PAIR",          2, magenta}},
        {TRIPS,          {"3 OF A KIND",       3, purple}},
        {STRAIGHT,       {"STRAIGHT",          4, cyan}},
        {FLUSH,          {"FLUSH",             5, aqua}},
        {FULL_HOUSE,     {"FULL HOUSE",        8, green}},
        {FOUR_NUMBERS,   {"4 2's - 10's",     25, lime}},
        {FOUR_FACES,     {"4 J's - K's",      40, yellow}},
        {FOUR_ACES,      {"4 ACES",           80, orange}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",   50, lightOrange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",     800, red}},
    }};

// Shares its classifier with AcesAndFaces, so a change there moves hands between rows in both
// tables; only the pays differ. Two pair drops from 2 to 1, while the straight, flush and full
// house rise from 4, 5 and 8 to 5, 7 and 9, and each four of a kind doubles: 25 to 50, 40 to 80
// and 80 to 160.
const VariantRules DoubleAcesAndFaces::rules{
    .title = "Double Aces and Faces",
    .classify = classify::AcesAndFaces,
    .rows = {
        {ONE_PAIR,       {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,       {"TWO PAIR",          1, magenta}},
        {TRIPS,          {"3 OF A KIND",       3, purple}},
        {STRAIGHT,       {"STRAIGHT",          5, cyan}},
        {FLUSH,          {"FLUSH",             7, aqua}},
        {FULL_HOUSE,     {"FULL HOUSE",        9, green}},
        {FOUR_NUMBERS,   {"4 2's - 10's",     50, lime}},
        {FOUR_FACES,     {"4 J's - K's",      80, yellow}},
        {FOUR_ACES,      {"4 ACES",          160, orange}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",   50, lightOrange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",     800, red}},
    }};

// The fifth card counts here, so the table has its own classifier and two more rows. By the
// labels, four queens with a 7 pay 80 but with a king or an ace 160, and four aces pay 160 but
// with a king 400. The rows do not follow the pays: the straight flush at 50 comes after four aces
// with a face card at 400.
const VariantRules DoubleDoubleAcesAndFaces::rules{
    .title = "Double Double Aces and Faces",
    .classify = classify::DoubleDoubleAcesAndFaces,
    .rows = {
        {ONE_PAIR,            {"JACKS OR BETTER",     1, redPink}},
        {TWO_PAIR,            {"TWO PAIR",            1, magenta}},
        {TRIPS,               {"3 OF A KIND",         3, purple}},
        {STRAIGHT,            {"STRAIGHT",            5, purpleRed}},
        {FLUSH,               {"FLUSH",               4, navy}},
        {FULL_HOUSE,          {"FULL HOUSE",          9, cyan}},
        {FOUR_NUMBERS,        {"4 2's - 10's",       50, aqua}},
        {FOUR_FACES,          {"4 J's - K's",        80, green}},
        {FOUR_ACES,           {"4 ACES",            160, lime}},
        {FOUR_FACES_FACE_ACE, {"4 J's - K's + J-A", 160, yellow}},
        {FOUR_ACES_FACE,      {"4 ACES + J-A",      400, orange}},
        {STRAIGHT_FLUSH,      {"STRAIGHT FLUSH",     50, lightOrange}},
        {ROYAL_FLUSH,         {"ROYAL FLUSH",       800, red}},
    }};

// Four faces need an ace beside them for the higher row, not just another face card: by the
// labels, four jacks with a king pay 40 and with an ace 80, where DoubleDoubleAcesAndFaces pays
// 160 for both. Four aces go from 80 to 160 with a king, queen or jack. Plain four aces and four
// faces with an ace both pay 80 but keep separate rows, so a pay does not identify a row.
const VariantRules DoubleJackpotPoker::rules{
    .title = "Double Jackpot Poker",
    .classify = classify::DoubleJackpot,
    .rows = {
        {ONE_PAIR,       {"JACKS OR BETTER",   1, redPink}},
        {TWO_PAIR,       {"TWO PAIR",          2, magenta}},
        {TRIPS,          {"3 OF A KIND",       3, purpleRed}},
        {STRAIGHT,       {"STRAIGHT",          4, purple}},
        {FLUSH,          {"FLUSH",             5, navy}},
        {FULL_HOUSE,     {"FULL HOUSE",        8, cyan}},
        {STRAIGHT_FLUSH, {"STRAIGHT FLUSH",   50, aqua}},
        {FOUR_NUMBERS,   {"4 2's - 10's",     20, lime}},
        {FOUR_FACES,     {"4 J,Q,K",          40, green}},
        {FOUR_FACES_ACE, {"4 J,Q,K + ACES",   80, yellow}},
        {FOUR_ACES,      {"4 ACES",           80, lightOrange}},
        {FOUR_ACES_FACE, {"4 ACES + K,Q,J",  160, orange}},
        {ROYAL_FLUSH,    {"ROYAL FLUSH",     800, red}},
    }};

// The lowest row is keyed by JACKS_OR_BETTER, where the other tables of this family use ONE_PAIR
// under the same label, so code that looks for one key does not find the other. Each black jack
// row pays more than its plain one: FOUR_LOW goes from 80 to 400, FOUR_HIGH from 25 to 160, and
// the aces from 160 to 800, level with the royal flush. Low fours pay more than high ones, with or
// without it.
const VariantRules BlackJackBonus::rules{
    .title = "Black Jack Bonus",
    .classify = classify::BlackJackBonus,
    .rows = {
        {JACKS_OR_BETTER,      {"JACKS OR BETTER",        1, redPink}},
        {TWO_PAIR,             {"TWO PAIR",               1, magenta}},
        {TRIPS,                {"3 OF A KIND",            3, purpleRed}},
        {STRAIGHT,             {"STRAIGHT",               4, purple}},
        {FLUSH,                {"FLUSH",                  6, navy}},
        {FULL_HOUSE,           {"FULL HOUSE",             9, cyan}},
        {FOUR_HIGH,            {"FOUR HIGH",             25, aqua}},
        {FOUR_LOW,             {"FOUR LOW",              80, green}},
        {FOUR_ACES_JACKS,      {"FOUR ACES OR JACKS",   160, lime}},
        {FOUR_LOW_BLACK_JACK,  {"FOUR LOW BLACK JACK",  400, yellowGreen}},
        {FOUR_HIGH_BLACK_JACK, {"FOUR HIGH BLACK JACK", 160, yellow}},
        {FOUR_ACES_BLACK_JACK, {"FOUR ACES BLACK JACK", 800, lightOrange}},
        {STRAIGHT_FLUSH,       {"STRAIGHT FLUSH",        50, orange}},
        {ROYAL_FLUSH,          {"ROYAL FLUSH",          800, red}},
    }};

// clang-format on

}  // namespace Dervanto
