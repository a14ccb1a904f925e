// What analytics remembers between runs, apart from the game's own player record. All of it lives in the
// preference store and is written at once. A stored value that cannot be right is logged and reads as absent.
#pragma once

#include <string>

class VentrikUser {
 public:
  // The first use in a run makes the record if there is none, and counts the session.
  static VentrikUser& Instance();

  // Whole days of local time; negative when the clock has been set back.
  int GetDaysSinceInstall() const;
  int GetSession() const;
  int GetPlayerLevel() const;
  void LevelUpPlayer(int newLevel);

  bool IsLoggedIn() const;
  void SetLoggedInState(bool loggedIn);
  void SetAdvertiserTrackingEnabled(bool enabled);

  // The custom identifier once one has been set, even an empty one; until then the install's.
  std::string GetPrimaryIdentifier() const;
  std::string GetVentrikIdentifier() const;
  std::string GetCustomIdentifier() const;
  void SetCustomIdentifer(std::string customIdentifier);

 private:
  VentrikUser();
};

class PurchaseAnalytics {
 public:
  void AddPurchase(float amount);
  int GetPurchaseCount() const;
  float GetPurchaseTotal() const;
  // 0 before the first purchase.
  float GetPurchaseAverage() const;
};
