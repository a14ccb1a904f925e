/*
 * Holds the pay tables and hands one to each game class. The tables are written with a row for
 * each number of picks; the shared constructor turns them round into payouts, which LookUp reads
 * by hits first. Rows shorter than the array are filled with zeros, so unlisted pairs pay nothing.
 */
#include "games/keno/rules/Keno.h"

namespace Dervanto {
namespace {

// Row n is for n picks, and lists the pays for 0 to n hits.

constexpr Keno::Table kKeno4CardPays{{
    {0},
    {0, 3},
    {0, 0, 15},
    {0, 0, 2, 48},
    {0, 0, 2, 5, 100},
    {0, 0, 1, 3, 13, 838},
    {0, 0, 1, 3, 4, 75, 1660},
    {0, 0, 0, 1, 2, 22, 422, 7000},
    {1, 0, 0, 0, 2, 13, 100, 1670, 10000},
    {2, 0, 0, 0, 1, 6, 44, 362, 4700, 10000},
    {2, 0, 0, 0, 1, 5, 24, 146, 1000, 4500, 10000},
}};

// Unlike the table above, it pays nothing for a single pick or for no hits at all.
constexpr Keno::Table kKeno4CardStandardPays{{
    {0},
    {0, 0},
    {0, 0, 15},
    {0, 0, 2, 46},
    {0, 0, 2, 5, 91},
    {0, 0, 0, 3, 12, 810},
    {0, 0, 0, 3, 4, 70, 1600},
    {0, 0, 0, 1, 2, 21, 400, 7000},
    {0, 0, 0, 0, 2, 12, 98, 1652, 10000},
    {0, 0, 0, 0, 1, 6, 44, 335, 4700, 10000},
    {0, 0, 0, 0, 0, 5, 24, 142, 1000, 4500, 10000},
}};

// With eight or more picks, no hits at all also pays: 1 for eight picks and 2 for nine or ten.
constexpr Keno::Table kKenoBasicPays{{
    {0},
    {0, 0},
    {0, 1, 9},
    {0, 0, 2, 50},
    {0, 0, 2, 5, 105},
    {0, 0, 1, 3, 10, 500},
    {0, 0, 1, 2, 6, 30, 1000},
    {0, 0, 0, 1, 6, 20, 250, 5000},
    {1, 0, 0, 1, 3, 6, 70, 700, 8000},
    {2, 0, 0, 1, 2, 5, 20, 100, 800, 9000},
    {2, 0, 0, 1, 2, 3, 7, 30, 200, 1000, 10000},
}};

// One and two picks never pay, which agrees with the minimum of three in KenoBonus.
constexpr Keno::Table kKenoBonusPays{{
    {0},
    {0, 0},
    {0, 0, 0},
    {0, 0, 3, 16},
    {0, 0, 1, 5, 31},
    {0, 0, 0, 3, 21, 220},
    {0, 0, 0, 2, 5, 30, 375},
    {0, 0, 0, 1, 3, 6, 80, 500},
    {0, 0, 0, 0, 3, 10, 50, 180, 1000},
    {0, 0, 0, 0, 2, 5, 10, 65, 200, 1000},
    {0, 0, 0, 0, 1, 3, 5, 25, 100, 1000, 2000},
}};

constexpr Keno::Table kKenoPowerPays{{
    {0},
    {0, 0},
    {0, 1, 6},
    {0, 0, 2, 28},
    {0, 0, 1, 6, 55},
    {0, 0, 1, 2, 11, 100},
    {0, 0, 0, 2, 7, 35, 160},
    {0, 0, 0, 1, 4, 14, 75, 200},
    {0, 0, 0, 1, 2, 6, 26, 100, 500},
    {0, 0, 0, 0, 2, 5, 16, 60, 200, 1000},
    {0, 0, 0, 0, 1, 4, 9, 25, 120, 500, 1000},
}};

// Equals kKeno4CardPays except where it pays zero instead: a single pick, no hits with eight to
// ten picks, two hits with five or six, and four hits with ten.
constexpr Keno::Table kKenoStandardPays{{
    {0},
    {0, 0},
    {0, 0, 15},
    {0, 0, 2, 48},
    {0, 0, 2, 5, 100},
    {0, 0, 0, 3, 13, 838},
    {0, 0, 0, 3, 4, 75, 1660},
    {0, 0, 0, 1, 2, 22, 422, 7000},
    {0, 0, 0, 0, 2, 13, 100, 1670, 10000},
    {0, 0, 0, 0, 1, 6, 44, 362, 4700, 10000},
    {0, 0, 0, 0, 0, 5, 24, 146, 1000, 4500, 10000},
}};

}  // namespace

Keno::Keno(const Table& byPicks) {
  for (int picks = 0; picks <= kKenoMaxPicks; ++picks) {
    // Three hits on four picks in kKenoPowerPays, row 4 and entry 3, land in payouts[3][4] as 6.
    for (int hits = 0; hits <= picks; ++hits) payouts[hits][picks] = byPicks[picks][hits];
  }
}

bool Keno::InTable(int hits, int marked) {
  // More hits than picks passes this test and finds a zero; only an index outside 0 to 10 fails,
  // for which LookUp would throw.
  return hits >= 0 && hits <= kKenoMaxPicks && marked >= 0 && marked <= kKenoMaxPicks;
}

Keno4Card::Keno4Card() : Keno(kKeno4CardPays) {}
Keno4CardStandard::Keno4CardStandard() : Keno(kKeno4CardStandardPays) {}
KenoBasic::KenoBasic() : Keno(kKenoBasicPays) {}
KenoBonus::KenoBonus() : Keno(kKenoBonusPays) {}
KenoPower::KenoPower() : Keno(kKenoPowerPays) {}
KenoStandard::KenoStandard() : Keno(kKenoStandardPays) {}

int Keno4Card::GetPayValue(int hits, int marked) const {
  if (InTable(hits, marked)) return LookUp(hits, marked);
  LogError("Payout Array out of bounds! {} {} {}", hits, marked, payouts.size());
  return 0;
}

int KenoPower::GetPayValue(int hits, int marked) const {
  if (InTable(hits, marked)) return LookUp(hits, marked);
  LogWarning("GetPayValue ERROR hits {} marked {}", hits, marked);
  return 1;
}

}  // namespace Dervanto
