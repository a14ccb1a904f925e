// The table of VIP tiers, and every question about the player's tier. The player record keeps the tier and
// the progress. The static operations are safe at any time: without a controller they give their defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/PSDialog.h"
#include "platform/ui/Sprite.h"

namespace Dervanto {

class VIPController : public Component {
 public:
  struct TierData {
    std::string identifier;
    std::int64_t requirement = 0;  // The total progress at which the tier is reached.
    // Extra coins for each coin.
    float multiplierExtraChipsPurchases = 0;
    float multiplierExtraChipsFree = 0;
    float multiplierExtraChipsGifts = 0;
    float multiplierDailyGiftLimit = 0;  // Gifts a day.
  };
  using OnProgressUpdatedDelegate = std::function<void(float percent, const std::string& formattedProgress)>;

  // The last that was created, or none.
  static VIPController* Instance();
  // Called at the end of a frame in which progress was added.
  static OnProgressUpdatedDelegate& onProgressUpdated();
  static const std::vector<TierData>& TierDatas();

  // Of the player's tier. With VIP switched off there are no extra coins and five gifts.

  static std::int64_t GetExtraChipsForPurchase(std::int64_t amount);
  static std::int64_t GetExtraChipsForFree(std::int64_t amount);
  static std::int64_t GetExtraChipsForGift(std::int64_t amount);
  static int GetMaxGiftAllowance();
  static std::string GetTitleForTier();
  static Sprite GetSpriteForTier(bool large);
  static int GetTierIndex();

  // Of the way to the next tier.

  // 0 when there is no next tier.
  static std::int64_t GetProgressRequirementForTier();
  // From 0 to 1.
  static float GetProgressPercentageForTier();
  // "1.5k / 10k"
  static std::string GetProgressStringForTier();
  static std::int64_t GetProgressForPurchase(int dollars);
  static void AddProgress(std::int64_t amount);

  // In each, entry i is for tier i + 1.
  std::vector<TierData> tierDatas;
  std::vector<Sprite> tierSprites;
  std::vector<Sprite> tierSpritesLarge;
  std::vector<std::string> tierTitles;

  // None outside the table.
  virtual const TierData* GetDataForTier(int tierIndex) const;
  virtual std::int64_t GetRequirementForTier(int tierIndex) const;
  // "999", "1.5k", "12.34k", "2.5M"
  virtual std::string GetLargeNumberString(std::int64_t num) const;

 protected:
  void OnCreate() override;

  virtual int GetTierIndex_Internal() const;
  virtual Sprite GetSpriteForTier_Internal(bool large) const;
  virtual std::string GetTitleForTier_Internal() const;
  virtual std::int64_t GetProgressRequirementForTier_Internal() const;
  virtual float GetProgressPercentageForTier_Internal() const;
  virtual std::string GetProgressStringForTier_Internal() const;
  virtual std::int64_t GetExtraChipsForPurchase_Internal(std::int64_t amount) const;
  virtual std::int64_t GetExtraChipsForFree_Internal(std::int64_t amount) const;
  virtual std::int64_t GetExtraChipsForGift_Internal(std::int64_t amount) const;
  virtual int GetMaxGiftAllowance_Internal() const;
  virtual std::int64_t GetProgressForPurchase_Internal(int dollars) const;
  virtual void AddProgress_Internal(std::int64_t amount);
  virtual Routine WaitForEndOfFrame(std::function<void()> completion);

 private:
  void LateUpdate() override;
  std::int64_t ExtraChips(float TierData::*multiplier, std::int64_t amount) const;

  std::vector<std::function<void()>> atEndOfFrame_;
};

// Reads VIP counts that are kept as inventory items.
class VipManager : public Component {
 public:
  std::string LevelingInventoryName = "currency";
  std::string VipXpCurrencyName = "vipxp";
  std::string VipLevelCurrencyName = "viplevel";

  std::int64_t VipXP() const { return CountOf(VipXpCurrencyName); }
  std::int64_t VipLevel() const { return CountOf(VipLevelCurrencyName); }

 private:
  void Start() override;
  void OnDestroy() override;
  void OnResourceChanged(const std::string&, const std::string&, std::int64_t, std::int64_t) {}
  std::int64_t CountOf(const std::string& item) const;
};

class VipInfoDialog : public DialogContent {};

}  // namespace Dervanto
