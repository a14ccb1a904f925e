// The player record. Apart from the inventory it keeps nothing in memory: each value is read from the
// preference store when it is needed and written when it changes. Operations that flush the store say so.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/Dervanto.h"
#include "framework/core/Inventory.h"
#include "platform/engine/Preferences.h"
#include "platform/ui/Sprite.h"

namespace Dervanto {

struct XPLevelData;

class PSPlayer {
 public:
  static PSPlayer& Instance() { return PerGame<PSPlayer>(); }
  // Reads the balance again whenever a batch of the store is discarded, so that coins of a payment that was
  // undone are not shown.
  PSPlayer();
  virtual ~PSPlayer() = default;

  // Life of the record.

  // Writes a new player's record, and flushes.
  void CreateInitialPlayerState();
  // For a record that has lost its user id: a new one, and nothing else of the record is touched.
  void RenewUserId();
  // Counts one more session, and flushes. A record made before this run whose count can't be read is counted
  // as on a returning visit, so that it is never taken for a new player's. The count is the mark that what a
  // first session gives was given: it goes in the batch that owes it.
  void StartSession(const Preferences::Batch& batch);
  void StartSession(const Preferences::Batch&&) = delete;
  // Fills the inventory, without events, and brings an older version's record up to date.
  void RestoreLocalUser();
  void LoadPlayer() { RestoreLocalUser(); }
  // Stores the coin balance, and flushes.
  void Save();

  // The one inventory is named "currency"; none for any other name.
  Inventory* GetInventory(std::string_view name);

  // Identity and age.

  std::string GetUserID() const;
  std::string GetPlayerSupportCode() const;
  std::string GetUsername() const;
  std::string GetDisplayName() const;
  void SetDisplayName(std::string name);
  std::string CreateDefaultDisplayName() const { return "Guest"; }
  int GetSessionCount() const;
  // Whole days; negative when the clock was set back.
  int GetDaysSinceInstall() const;
  // "January 04, 2027", or "unknown".
  std::string GetPlayerCreationDate() const;

  // Level and experience, which is a running total.

  std::int64_t GetLevel() const;
  void SetLevel(std::int64_t level);
  std::int64_t GetXp() const;
  void SetXp(std::int64_t xp);
  // The callback hears whether a level was gained. At the level cap nothing happens and it is not called.
  void AddXP(std::int64_t additionalXp, bool showRewardDialog,
             const std::function<void(bool)>& callback = {});
  const XPLevelData* GetCurrentLevelData() const;
  // Starts as the configuration's XPLevelCap.
  std::int64_t levelCap = DefaultLevelCap();

  // VIP tiers, from 1 to 9. Progress is a running total.

  int GetVIPTier() const;
  void SetVIPTier(int tier);
  std::int64_t GetVIPProgress() const;
  void SetVIPProgress(std::int64_t amount);
  void AddVIPProgress(std::int64_t amount);

  // Purchases. Only totals are kept, never which item was bought.

  bool IsPayer() const;
  void AddPurchase(std::string_view itemId);
  bool HasPurchasedItem(std::string_view /*name*/) const { return false; }
  // Takes the product's price in the store's currency, and flushes.
  void UpdatePurchaseStats(float localizedPrice);
  static float GetPurchaseMax();
  static float GetPurchaseTotalAmount();
  static float GetPurchaseAverage();
  static int GetPurchaseTotalCount();

  // The social profile.

  void SetFacebookId(std::string id);
  std::string GetFacebookID() const;
  void SetFacebookFirstName(std::string name);
  std::string GetFacebookFirstName() const;
  void SetFacebookLastName(std::string name);
  std::string GetFacebookLastName() const;
  void SetFacebookName(std::string name);
  std::string GetFacebookName() const;
  void SetFacebookBirthday(std::string birthday);
  void SetFacebookEmail(std::string email);
  std::string GetFacebookEmail() const;
  bool PlayerProfilePictureExists() const;
  // None when the file is missing or is no picture.
  Sprite GetProfilePicture() const;
  // These two setters flush.
  virtual void SetStatusString(std::string status);
  virtual std::string GetStatusString() const;
  virtual void SetGenderIndex(int index);
  virtual int GetGenderIndex() const;

  // Achievements. The setters flush. A tier passed and a payout collected are the marks of a payout, and go
  // in the batch that pays it.

  void SetAchievementTier(const Preferences::Batch& batch, const std::string& id, int tier);
  void SetAchievementTier(const Preferences::Batch&&, const std::string&, int) = delete;
  int GetAchievementTier(const std::string& id) const;
  void SetAchievementProgress(const std::string& id, std::int64_t progress);
  std::int64_t GetAchievementProgress(const std::string& id) const;
  void SetAchievementPayoutCollected(const Preferences::Batch& batch, const std::string& id);
  void SetAchievementPayoutCollected(const Preferences::Batch&&, const std::string&) = delete;
  bool GetAchievementPayoutCollected(const std::string& id) const;

  // The piggy bank, and the card of five stamps. Changes to the stamps flush.

  void AddToPiggyBank(std::int64_t amount);
  std::int64_t GetPiggyBankAmount() const;
  void EmptyPiggybank();
  int GetStampCount() const;
  void SetStampCount(int count);
  void AddStampCount(int count);
  std::int64_t GetStampChips() const;
  void SetStampChips(std::int64_t amount);
  void AddStampChips(std::int64_t amount);
  std::int64_t GetStampReward() const;
  void ResetStamps();

  // The record keeps no free-form values, and takes its profile field by field.

  void AddValue(std::string_view /*key*/, std::int64_t /*value*/) {}
  void SetValue(std::string_view /*key*/, std::int64_t /*value*/) {}
  std::int64_t GetValue(std::string_view /*key*/) const { return 0; }
  void UpdateFacebookProfile(std::string_view /*result*/) {}

 private:
  static std::int64_t DefaultLevelCap();
  void MoveLegacyCoins();
  // A balance with a damaged half is read from the other half alone, or starts again as a new player's when
  // that is less; its entries as they were are set aside first, in the same flush, so that no save loses
  // them, and a mark is left for the notice of the damage (framework/core/DamageNotice.h).
  void KeepDamagedBalance();
  void FillMissingSettings();
  // Sets the inventory's item, with its event, and the 64-bit entry of the same name.
  void SetMirrored(const std::string& name, std::int64_t value);

  Inventory inventory_;
  bool createdThisRun_ = false;
};

}  // namespace Dervanto
