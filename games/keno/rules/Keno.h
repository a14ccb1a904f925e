// Keno pay tables: the credits per bet unit that so many hits among so many picks pay. A table is ready as
// soon as it is constructed, so a card that has never been shown pays like any other.
#pragma once

#include <array>

#include "framework/core/Dervanto.h"
#include "games/keno/rules/KenoRules.h"

namespace Dervanto {

class Keno : public Component {
 public:
  using Table = std::array<std::array<int, kKenoMaxPicks + 1>, kKenoMaxPicks + 1>;

  Keno() = default;

  int jackpot = 0;
  Table payouts{};  // [hits][picks]

  virtual int GetJackpot() const { return jackpot; }
  // The fewest picks that the table plays.
  virtual int GetMinPicks() const { return 1; }
  virtual int GetPayValue(int /*hits*/, int /*marked*/) const { return 0; }

 protected:
  // Takes the table as it is printed: a row for each number of picks.
  explicit Keno(const Table& byPicks);

  static bool InTable(int hits, int marked);
  int LookUp(int hits, int marked) const { return payouts.at(hits).at(marked); }
};

class Keno4Card : public Keno {
 public:
  Keno4Card();
  int GetMinPicks() const override { return 1; }
  int GetPayValue(int hits, int marked) const override;
};

class Keno4CardStandard : public Keno {
 public:
  Keno4CardStandard();
  int GetMinPicks() const override { return 2; }
  int GetPayValue(int hits, int marked) const override { return LookUp(hits, marked); }
};

class KenoBasic : public Keno {
 public:
  KenoBasic();
  int GetMinPicks() const override { return 2; }
  int GetPayValue(int hits, int marked) const override { return LookUp(hits, marked); }
};

// Priced low, for the modes that add the 4x last ball or free rounds.
class KenoBonus : public Keno {
 public:
  KenoBonus();
  int GetMinPicks() const override { return 3; }
  int GetPayValue(int hits, int marked) const override { return LookUp(hits, marked); }
};

class KenoPower : public Keno {
 public:
  KenoPower();
  int GetMinPicks() const override { return 2; }
  int GetPayValue(int hits, int marked) const override;
};

class KenoStandard : public Keno {
 public:
  KenoStandard();
  int GetMinPicks() const override { return 2; }
  int GetPayValue(int hits, int marked) const override { return LookUp(hits, marked); }
};

}  // namespace Dervanto
