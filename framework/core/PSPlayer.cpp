/*
 * Turns entries of the preference store into a player's record and back, with fallbacks for values
 * that can't be read. CreateInitialPlayerState writes only the store, so RestoreLocalUser has to
 * follow before the inventory holds the starting coins. Coins then change in the inventory and
 * reach the store through Save, while experience, VIP progress and the piggy bank go to both at
 * once. AddXP can climb several levels in one call and feeds AddVIPProgress, which raises tiers in
 * the same way. Methods that take a batch write marks that belong with the caller's other writes.
 */
#include "framework/core/PSPlayer.h"

#include <algorithm>

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/DamageNotice.h"
#include "framework/core/Pictures.h"
#include "framework/core/Ports.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/PSDialog.h"
#include "platform/engine/Host.h"
#include "platform/engine/Random.h"

namespace Dervanto {
namespace {

using Config = DefaultAppSpecificConstants;

constexpr char kLegacyCoins[] = "coin";
constexpr char kDisplayName[] = "display_name";
constexpr char kVipTier[] = "vip_tier";
constexpr char kVipProgress[] = "vip_progress";
constexpr char kPayer[] = "payer";
constexpr char kPurchaseMax[] = "purchase_max";
constexpr char kPurchaseTotalAmount[] = "purchase_total_amount";
constexpr char kPurchaseTotalCount[] = "purchase_total_count";
constexpr char kPurchaseAverage[] = "purchase_average";
constexpr char kFirstName[] = "facebook_first_name";
constexpr char kLastName[] = "facebook_last_name";
constexpr char kFullName[] = "facebook_name";
constexpr char kBirthday[] = "facebook_birthday";
constexpr char kEmail[] = "facebook_email";
constexpr char kStatus[] = "status_string";
constexpr char kGender[] = "gender_index";
constexpr char kTierSuffix[] = "_TIER";
constexpr char kCollectedSuffix[] = "_COLLECTED";
constexpr char kPiggyBank[] = "piggy_bank_coins";
constexpr char kStampCount[] = "stamp_count";
constexpr char kStampChips[] = "stamp_total_chips";

// For records that lack a readable bet, and for those whose coins are moved from the legacy entry.
// A record made by CreateInitialPlayerState gets VideoPokerDefaultBet instead.
constexpr std::int64_t kOlderRecordsBet = 5;
constexpr int kTopVipTier = 9;
constexpr int kVipProgressPerLevel = 2;
constexpr int kStampsPerCard = 5;

std::string TextOf(std::string_view key, const char* fallback = "") {
  return StoredText(key).value_or(fallback);
}

// For texts that a record should have: a missing one is logged as an error and reads as "ERROR",
// where TextOf gives its fallback without a word.
std::string RequiredText(std::string_view key, std::string_view complaint) {
  if (auto text = StoredText(key)) return *text;
  Log(LogLevel::Error, complaint);
  return "ERROR";
}

int Increment(std::string_view key) {
  // Reading at most the maximum less 1 leaves room for the + 1. A missing count reads as 0, so the
  // first call stores and returns 1.
  const int count = StoredInt(key, 0, std::numeric_limits<int>::max() - 1).value_or(0) + 1;
  Prefs().SetInt(key, count);
  return count;
}

// The count of the first visit after the one that made the record.
constexpr int kFirstReturningSession = 2;

}  // namespace

// Life of the record.

void PSPlayer::CreateInitialPlayerState() {
  LogInfo("Create PSPlayer");
  // StartSession needs this flag: the user ID and the balance written below would otherwise make
  // the new record look like a returning player's, and its first session would count as 2.
  createdThisRun_ = true;
  // One GUID serves as both IDs at first. They part when RenewUserId replaces the user ID.
  const std::string id = NewGuid();
  Prefs().SetString(Config::PreferenceUserIdName, id);
  Prefs().SetString(Config::PreferenceSupportIdName, id);
  PrefsX::SetLong(Config::PreferenceXpLevelName, 1);
  PrefsX::SetLong(Config::PreferenceXpName, 0);
  PrefsX::SetLong(Config::PreferenceCurrencyName, AppSpecificConstants::AppStartingCurrency);
  PrefsX::SetBool(Config::PreferenceGameMusicName, true);
  PrefsX::SetBool(Config::PreferenceGameSoundName, true);
  PrefsX::SetLong(Config::PreferenceVideoPokerBetName, Config::VideoPokerDefaultBet);
  Prefs().SetString(Config::PreferenceVideoPokerCardBackStyle, Config::VideoPokerDefaultBackStyle);
  PrefsX::SetColor(Config::PreferenceVideoPokerBackgroundColorName, Config::VideoPokerDefaultBackgroundColor);
  Prefs().SetInt(Config::PreferenceVideoPokerDealSpeedName, Config::VideoPokerDefaultDealSpeed);
  PrefsX::SetBool(Config::PreferenceVideoPokerDoubleUpGameOnName, true);
  Prefs().SetInt(Config::PreferenceVideoPokerHandCountName, Config::VideoPokerDefaultHandCount);
  StoreTime(Config::PreferencePlayerCreationTime, UtcNow());
  Prefs().SetString(Config::PreferenceKenoPickStyleName, "classic");
  SetDisplayName(CreateDefaultDisplayName());
  Prefs().SetString(Config::PreferenceUsernameName, "NewUser");
  Prefs().Flush();
}

void PSPlayer::RenewUserId() {
  const std::string id = NewGuid();
  Prefs().SetString(Config::PreferenceUserIdName, id);
  // An existing support ID stays, so GetPlayerSupportCode keeps giving the same text while
  // GetUserID changes.
  if (!StoredText(Config::PreferenceSupportIdName)) Prefs().SetString(Config::PreferenceSupportIdName, id);
}

void PSPlayer::StartSession(const Preferences::Batch& batch) {
  const char* key = Config::PreferenceSessionName;
  // The game never stores a count below 1.
  const auto stored = StoredInt(key, 1, std::numeric_limits<int>::max() - 1);
  // Whatever depends on the first session (the welcome gift, the new player's offers) would come again if a
  // lost or damaged count of an older record read as none.
  const bool returning =
      !createdThisRun_ && (Prefs().HasKey(key) || Prefs().HasKey(Config::PreferenceUserIdName) ||
                           PrefsX::HasKey(Config::PreferenceCurrencyName));
  if (!stored && returning) LogInfo("The session count can't be read; counting this as a returning visit");
  // A stored 4 becomes 5. Without a readable count, a record that shows traces of an earlier run
  // gets 2, and a new one gets 1.
  WriteMark(batch, key, stored ? *stored + 1 : returning ? kFirstReturningSession : 1);
  Prefs().Flush();
}

PSPlayer::PSPlayer() {
  Prefs().discarded.Listen([this] {
    // SetValue raises the item's event, unlike the silent form used while restoring, so listeners
    // hear of the balance that came back. If the balance can't be read, the inventory stays as it
    // is.
    if (const auto stored = StoredLong(Config::PreferenceCurrencyName))
      inventory_.SetValue(Config::GameCurrencyName, *stored);
  });
}

void PSPlayer::RestoreLocalUser() {
  const auto restore = [this](const char* item, std::optional<std::int64_t> stored) {
    // A read that yields nothing leaves the inventory's own value in place instead of setting it
    // to 0.
    if (stored) inventory_.SetValueSilently(item, *stored);
  };
  restore(Config::PreferenceXpName, StoredLong(Config::PreferenceXpName));
  restore(Config::PreferenceXpLevelName, StoredLong(Config::PreferenceXpLevelName, 1));
  // The order of these three steps matters. A record with a user ID whose coins are still under
  // the legacy key has no balance entry yet, so KeepDamagedBalance would take it for a lost
  // balance if it ran first. The balance is read last, to pick up what either step wrote.
  MoveLegacyCoins();
  KeepDamagedBalance();
  restore(Config::GameCurrencyName, StoredLong(Config::PreferenceCurrencyName));
  FillMissingSettings();
}

void PSPlayer::MoveLegacyCoins() {
  const auto coins = StoredInt(kLegacyCoins);
  if (!coins) return;
  PrefsX::SetLong(Config::PreferenceCurrencyName, *coins);
  // Makes the move happen once. If the old key stayed, the next restore would put the old coins
  // over the current balance.
  Prefs().DeleteKey(kLegacyCoins);
  PrefsX::SetLong(Config::PreferenceVideoPokerBetName, kOlderRecordsBet);
}

void PSPlayer::KeepDamagedBalance() {
  const std::string key = Config::PreferenceCurrencyName;
  // The game never stores a balance below 0, so a negative one is as damaged as a half that is no integer.
  // Nor does it store a player without a balance: the record is made with one, so a low half that is gone
  // from a player's record went with damage.
  const bool negative = !PrefsX::IsDamagedLong(key) && PrefsX::GetLong(key) < 0;
  // The user ID tells a player's record from an empty store, where a missing balance is no damage.
  const bool gone = !Prefs().HasKey(key + "_lowBits") && Prefs().HasKey(Config::PreferenceUserIdName);
  // A mended balance passes these tests at the next restore, so it is not set aside and marked a
  // second time.
  if (!PrefsX::IsDamagedLong(key) && !negative && !gone) return;
  // The balance, the entries set aside and the mark that the player is to be told go in one flush: none of
  // them may be found without the others.
  const Preferences::Batch batch(Prefs());
  // Has to come before the SetLong below, which writes over the entries that are to be kept.
  const std::string aside = SetAsideDamaged(key, {key + "_lowBits", key + "_highBits"});
  // A sound half is a true part of the balance, which it can only have been more than. Less than a new
  // player's is as good as nothing, which can't be played with: the balance starts again, as when a mended
  // store lost it.
  const std::int64_t intact = negative ? 0 : PrefsX::TryGetLong(key).value_or(0);
  // With a starting currency of 1000, say, a sound part of 400 counts as lost and the balance
  // becomes 1000, while a sound part of 5000 is kept as 5000.
  const bool lost = intact < AppSpecificConstants::AppStartingCurrency;
  const std::int64_t balance = lost ? AppSpecificConstants::AppStartingCurrency : intact;
  LogError(
      "The stored balance is damaged. Its entries are kept as they were under {}; {} of it is sound, and the "
      "balance reads as {}.",
      aside, intact, balance);
  PrefsX::SetLong(key, balance);
  if (lost) {
    // One of the two marks is left, never both: this one for a balance that started again, the
    // other, which carries the amount, for one that was partly kept.
    WriteMark(batch, kBalanceLostKey);
  } else {
    Prefs().SetString(kBalancePartKeptKey, std::to_string(balance));
  }
}

// Writes an entry only when its read yields nothing, so stored choices survive. The name and the
// pick style differ from a new record's: "NewPlayer" and "modern" here, "NewUser" and "classic"
// there. A missing creation time becomes the present, so GetDaysSinceInstall counts from this
// restore.
void PSPlayer::FillMissingSettings() {
  if (!StoredBetPerCredit()) PrefsX::SetLong(Config::PreferenceVideoPokerBetName, kOlderRecordsBet);
  if (!StoredTime(Config::PreferencePlayerCreationTime))
    StoreTime(Config::PreferencePlayerCreationTime, UtcNow());
  if (!StoredText(Config::PreferenceUsernameName))
    Prefs().SetString(Config::PreferenceUsernameName, "NewPlayer");
  if (!StoredText(Config::PreferenceKenoPickStyleName))
    Prefs().SetString(Config::PreferenceKenoPickStyleName, "modern");
}

void PSPlayer::Save() {
  // Until this runs, the store holds the older balance, and a discarded batch would bring that one
  // back into the inventory.
  PrefsX::SetLong(Config::PreferenceCurrencyName, inventory_.GetCount(Config::GameCurrencyName));
  Prefs().Flush();
}

Inventory* PSPlayer::GetInventory(std::string_view name) {
  // The pointer is to a member of the player, so the caller must not delete it.
  return name == Config::DefaultInventoryName ? &inventory_ : nullptr;
}

void PSPlayer::SetMirrored(const std::string& name, std::int64_t value) {
  inventory_.SetValue(name, value);
  PrefsX::SetLong(name, value);
}

// Identity and age.

std::string PSPlayer::GetUserID() const { return TextOf(Config::PreferenceUserIdName); }

std::string PSPlayer::GetPlayerSupportCode() const {
  return RequiredText(Config::PreferenceSupportIdName, "No support ID during get user ID");
}

std::string PSPlayer::GetUsername() const {
  return RequiredText(Config::PreferenceUsernameName, "No username during get username");
}

std::string PSPlayer::GetDisplayName() const {
  const auto name = StoredText(kDisplayName);
  // Logging out stores the default name, but a record kept by an older version may still hold the profile's
  // first name after a logout: that is the network's name, not a guest's.
  const bool leftByLogout =
      name && !Prefs().HasKey(Config::PreferenceFacebookId) && *name == GetFacebookFirstName();
  // With "Sam" stored both as display name and as first name, the result is "Guest" without a
  // Facebook ID and "Sam" with one. An empty display name also gives "Guest" when there is neither
  // an ID nor a first name.
  return name && !leftByLogout ? *name : CreateDefaultDisplayName();
}
void PSPlayer::SetDisplayName(std::string name) { Prefs().SetString(kDisplayName, std::move(name)); }
int PSPlayer::GetSessionCount() const { return StoredInt(Config::PreferenceSessionName).value_or(1); }

int PSPlayer::GetDaysSinceInstall() const {
  const auto created = StoredTime(Config::PreferencePlayerCreationTime);
  // The division drops the fraction: 47 hours after creation is 1 day, and 23 hours is 0.
  return created ? static_cast<int>((UtcNow() - *created) / kTicksPerDay) : 0;
}

std::string PSPlayer::GetPlayerCreationDate() const {
  const auto created = StoredTime(Config::PreferencePlayerCreationTime);
  return created ? FormatDate(*created, "MMMM dd, yyyy") : "unknown";
}

// Level and experience.

std::int64_t PSPlayer::DefaultLevelCap() { return Config::XPLevelCap; }
std::int64_t PSPlayer::GetLevel() const { return StoredLong(Config::PreferenceXpLevelName, 1).value_or(1); }
void PSPlayer::SetLevel(std::int64_t level) { PrefsX::SetLong(Config::PreferenceXpLevelName, level); }
std::int64_t PSPlayer::GetXp() const { return StoredLong(Config::PreferenceXpName).value_or(0); }
void PSPlayer::SetXp(std::int64_t xp) { SetMirrored(Config::PreferenceXpName, xp); }

// Compares the running total with the total that the next level requires, and takes one level per
// call. Any surplus goes into a further call, so each level gained gets its own log entry and VIP
// progress.
void PSPlayer::AddXP(std::int64_t additionalXp, bool showRewardDialog,
                     const std::function<void(bool)>& callback) {
  auto* table = Service<LevelTablePort>();
  if (GetLevel() >= levelCap || !table) return;

  const std::int64_t nextLevel = GetLevel() + 1;
  const std::int64_t total = SaturatingAdd(GetXp(), additionalXp);
  const std::int64_t need = table->GetXpRequirementForLevel(nextLevel);
  // Leaves before anything is stored and without calling the callback, just as at the level cap.
  if (need == 0) return;  // The table ends here.
  if (total < need) {
    SetXp(total);
  } else {
    auto* dialog = Service<LevelUpDialogPort>();
    // Opened before SetLevel, so during this call GetLevel still gives the level being left.
    if (showRewardDialog && dialog) dialog->OpenLevelUpDialog(kGameScreenPlacement);
    SetLevel(nextLevel);
    // Stores just the requirement, because the next call adds the surplus again. With 80 XP, 150
    // more and requirements of 100, 200 and 350, the first call stores 100 and passes on 130, the
    // second stores 200 and passes on 30, and the third stores 230. The level must already be
    // raised by then, since each call looks up its requirement from GetLevel. A surplus left at
    // the level cap or at the table's end is not stored.
    SetXp(need);
    Ventrik::LogLevelUpPlayer(static_cast<int>(nextLevel));
    if (Config::ENABLE_VIP) AddVIPProgress(kVipProgressPerLevel);
    if (total > need) AddXP(total - need, true);
  }
  // The further calls get no callback, so the caller's runs once, after all levels of this gain.
  if (callback) callback(total >= need);
}

const XPLevelData* PSPlayer::GetCurrentLevelData() const {
  auto* table = Service<LevelTablePort>();
  // Null without a level table, so callers must check the result.
  return table ? table->GetDataForLevel(GetLevel()) : nullptr;
}

// VIP tiers.

int PSPlayer::GetVIPTier() const { return StoredInt(kVipTier, 1, kTopVipTier).value_or(1); }

void PSPlayer::SetVIPTier(int tier) {
  inventory_.SetValue(kVipTier, tier);
  // Written as a plain integer, the form in which GetVIPTier reads it. SetMirrored would write a
  // 64-bit entry instead.
  Prefs().SetInt(kVipTier, tier);
}

std::int64_t PSPlayer::GetVIPProgress() const { return StoredLong(kVipProgress).value_or(0); }
void PSPlayer::SetVIPProgress(std::int64_t amount) { SetMirrored(kVipProgress, amount); }

void PSPlayer::AddVIPProgress(std::int64_t amount) {
  auto* table = Service<VipTablePort>();
  while (table && GetVIPTier() < kTopVipTier) {
    const std::int64_t total = SaturatingAdd(GetVIPProgress(), amount);
    // Asked for again on each pass, because the tier has risen since the last one.
    const std::int64_t need = table->GetProgressRequirementForTier();
    SetVIPProgress(std::min(total, need));
    if (total < need) return;
    SetVIPTier(GetVIPTier() + 1);
    // With progress 90, a requirement of 100 and an amount of 30, the pass stores 100, raises the
    // tier and carries 20 on, so the next pass starts from a total of 120. What is left on
    // reaching the top tier is not stored.
    amount = total - need;
    if (amount == 0) return;
  }
}

// Purchases.

bool PSPlayer::IsPayer() const { return StoredFlag(kPayer); }
void PSPlayer::AddPurchase(std::string_view /*itemId*/) { PrefsX::SetBool(kPayer, true); }

void PSPlayer::UpdatePurchaseStats(float localizedPrice) {
  const float total = GetPurchaseTotalAmount() + localizedPrice;
  Prefs().SetFloat(kPurchaseMax, std::max(GetPurchaseMax(), localizedPrice));
  Prefs().SetFloat(kPurchaseTotalAmount, total);
  const int count = Increment(kPurchaseTotalCount);
  // Without a stored average, this price becomes the average.
  if (!StoredAmount(kPurchaseAverage)) {
    Prefs().SetFloat(kPurchaseAverage, localizedPrice);
  } else if (total != 0) {
    // Worked out from the totals, not from the old average, and the count already includes this
    // purchase: 10 over two purchases, then one of 5, gives 15 / 3 = 5.
    Prefs().SetFloat(kPurchaseAverage, total / static_cast<float>(count));
  } else {
    LogWarning("past purchases equals 0 after purchases have been saved");
  }
  Prefs().Flush();
}

float PSPlayer::GetPurchaseMax() { return StoredAmount(kPurchaseMax).value_or(0); }
float PSPlayer::GetPurchaseTotalAmount() { return StoredAmount(kPurchaseTotalAmount).value_or(0); }
float PSPlayer::GetPurchaseAverage() { return StoredAmount(kPurchaseAverage).value_or(0); }
int PSPlayer::GetPurchaseTotalCount() { return StoredInt(kPurchaseTotalCount).value_or(0); }

// The social profile.

void PSPlayer::SetFacebookId(std::string id) {
  Prefs().SetString(Config::PreferenceFacebookId, std::move(id));
}
std::string PSPlayer::GetFacebookID() const { return TextOf(Config::PreferenceFacebookId); }
void PSPlayer::SetFacebookFirstName(std::string name) { Prefs().SetString(kFirstName, std::move(name)); }
std::string PSPlayer::GetFacebookFirstName() const { return TextOf(kFirstName); }
void PSPlayer::SetFacebookLastName(std::string name) { Prefs().SetString(kLastName, std::move(name)); }
std::string PSPlayer::GetFacebookLastName() const { return TextOf(kLastName); }
void PSPlayer::SetFacebookName(std::string name) { Prefs().SetString(kFullName, std::move(name)); }
std::string PSPlayer::GetFacebookName() const { return TextOf(kFullName); }
void PSPlayer::SetFacebookBirthday(std::string birthday) {
  Prefs().SetString(kBirthday, std::move(birthday));
}
void PSPlayer::SetFacebookEmail(std::string email) { Prefs().SetString(kEmail, std::move(email)); }
std::string PSPlayer::GetFacebookEmail() const { return TextOf(kEmail); }

bool PSPlayer::PlayerProfilePictureExists() const {
  // The file alone is not enough: a picture still on disk without a Facebook ID doesn't count.
  // GetProfilePicture doesn't make this check, so a caller that cares has to ask here first.
  return Prefs().HasKey(Config::PreferenceFacebookId) &&
         DataFolder().Exists(Config::PlayerProfilePictureFile);
}

Sprite PSPlayer::GetProfilePicture() const {
  const auto bytes = DataFolder().Read(Config::PlayerProfilePictureFile);
  if (!bytes) return {};
  if (const Sprite picture = DecodePicture(*bytes)) return picture;
  LogWarning("No image loading for profile picture");
  return {};
}

void PSPlayer::SetStatusString(std::string status) {
  Prefs().SetString(kStatus, std::move(status));
  Prefs().Flush();
}

std::string PSPlayer::GetStatusString() const { return TextOf(kStatus, "Life's a game, so let's play!"); }

void PSPlayer::SetGenderIndex(int index) {
  Prefs().SetInt(kGender, index);
  Prefs().Flush();
}

int PSPlayer::GetGenderIndex() const { return StoredInt(kGender).value_or(0); }

// Achievements.

void PSPlayer::SetAchievementTier(const Preferences::Batch&, const std::string& id, int tier) {
  Prefs().SetInt(id + kTierSuffix, tier);
  Prefs().Flush();
}

int PSPlayer::GetAchievementTier(const std::string& id) const {
  return StoredInt(id + kTierSuffix).value_or(0);
}

void PSPlayer::SetAchievementProgress(const std::string& id, std::int64_t progress) {
  // The bare ID is the key here, while the tier and the collected flag add a suffix: "win10",
  // "win10_TIER" and "win10_COLLECTED". An ID must therefore not match the key of any other entry.
  PrefsX::SetLong(id, progress);
  Prefs().Flush();
}

std::int64_t PSPlayer::GetAchievementProgress(const std::string& id) const {
  return StoredLong(id).value_or(0);
}

void PSPlayer::SetAchievementPayoutCollected(const Preferences::Batch&, const std::string& id) {
  PrefsX::SetBool(id + kCollectedSuffix, true);
  Prefs().Flush();
}

bool PSPlayer::GetAchievementPayoutCollected(const std::string& id) const {
  return StoredFlag(id + kCollectedSuffix);
}

// The piggy bank and the stamps.

void PSPlayer::AddToPiggyBank(std::int64_t amount) {
  const std::int64_t sum = SaturatingAdd(GetPiggyBankAmount(), amount);
  // If the maximum were 1000, adding 100 to 950 would store 1000 and drop the other 50. A negative
  // amount can't take the bank below 0.
  SetMirrored(kPiggyBank, std::clamp<std::int64_t>(sum, 0, Config::MaxPiggyBankCoins));
}

std::int64_t PSPlayer::GetPiggyBankAmount() const {
  return StoredLong(kPiggyBank, 0, Config::MaxPiggyBankCoins).value_or(0);
}

// Pays nothing out, so a caller that owes the coins must read GetPiggyBankAmount first.
void PSPlayer::EmptyPiggybank() { SetMirrored(kPiggyBank, 0); }
int PSPlayer::GetStampCount() const { return StoredInt(kStampCount, 0, kStampsPerCard).value_or(0); }

void PSPlayer::SetStampCount(int count) {
  Prefs().SetInt(kStampCount, std::clamp(count, 0, kStampsPerCard));
  Prefs().Flush();
}

// Capping the added count first keeps the sum from overflowing: it is at most 5 + 5, which
// SetStampCount cuts to 5. Adding 4 to 3 also gives 5.
void PSPlayer::AddStampCount(int count) { SetStampCount(GetStampCount() + std::min(count, kStampsPerCard)); }
std::int64_t PSPlayer::GetStampChips() const { return StoredLong(kStampChips).value_or(0); }

void PSPlayer::SetStampChips(std::int64_t amount) {
  PrefsX::SetLong(kStampChips, amount);
  Prefs().Flush();
}

void PSPlayer::AddStampChips(std::int64_t amount) { SetStampChips(SaturatingAdd(GetStampChips(), amount)); }
// Integer division drops the remainder: 1003 chips give 200.
std::int64_t PSPlayer::GetStampReward() const { return GetStampChips() / kStampsPerCard; }

// GetStampReward is worked out from the chips cleared here, so it has to be read before this call.
void PSPlayer::ResetStamps() {
  SetStampChips(0);
  SetStampCount(0);
}

}  // namespace Dervanto
