/*
 * Turns the id from a link into a coin award that is paid once. ProcessBonusCampaign finds the id
 * in the award table and turns away what is unknown, claimed or invalid; ShowBonusAwardMessage
 * then opens the message, records the id and owes the coins. The stored list of used ids links the
 * two: the first reads it, the second adds to it.
 */
#include "rewards/bonuses/BonusCampaignManager.h"

#include "framework/core/Coins.h"
#include "framework/core/Deployment.h"
#include "framework/core/Json.h"
#include "framework/core/Owed.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredList.h"
#include "framework/ui/Dialogs.h"
#include "platform/engine/Text.h"
#include "rewards/OwedOnClose.h"

namespace Dervanto {
namespace {

constexpr StoredList kUsedIds{"deep_link_awards_completed"};
constexpr char kPlacement[] = "bonus_campaign";

}  // namespace

void RegisterLinkAwards() { RegisterDebtKind({kLinkAwardDebt, "Bonus award", kMostLinkAward}); }

void BonusCampaignManager::ProcessBonusCampaign(const std::string& bonusId) {
  const std::string tableText = DeploymentSetting("deep_link_awards");
  const auto table = ParseJsonObject(tableText);
  if (!table && !tableText.empty()) LogWarning("The setting \"deep_link_awards\" is not a JSON object");
  // An absent setting ends here silently, a malformed one after its warning. An empty table must
  // also stop here, or a damaged list would be mended with no ids at all.
  if (!table || table->empty()) return;
  // Any award on offer today might have been claimed before the damage, and none that comes later can have.
  if (kUsedIds.IsDamaged()) {
    std::vector<std::string> onOffer;
    for (const auto& [id, each] : table->items()) onOffer.push_back(id);
    // With "42" and "43" on offer, both now count as claimed, also for the link being handled; a
    // "44" added to the table later can still pay.
    kUsedIds.Mend(onOffer);
  }

  const auto award = table->find(bonusId);
  if (award == table->end()) {
    GenericDialog::Show(kPlacement, "OFFER EXPIRED", "This bonus is no longer available");
    return;
  }
  if (!award->is_object()) return LogInfo("award array is null!");
  if (kUsedIds.Contains(bonusId)) {
    GenericDialog::Show(kPlacement, "OFFER CLAIMED!", "This bonus has already been claimed.");
    return;
  }
  const auto amount = JsonIntegerAt(*award, "amount");
  // Zero passes: its message is shown and its id used up, but no coins are owed.
  if (!amount || *amount < 0 || *amount > kMostLinkAward)
    return LogWarning("Not paying the award {}: its amount is not valid", Loggable(bonusId));
  // An id that can't be recorded could be claimed again and again, so it is refused before any
  // message opens.
  if (!PrefsX::FitsStringArray(bonusId))
    return LogWarning("Not paying an award whose id is too long to record");

  const std::string lead =
      award->contains("message") ? JsonTextAt(*award, "message") : "You've been awarded:";
  ShowBonusAwardMessage(JsonTextAt(*award, "title"), fmt::format("{} {}", lead, *amount), *amount, bonusId);
}

void BonusCampaignManager::ShowBonusAwardMessage(const std::string& title, const std::string& message,
                                                 std::int64_t amount,
                                                 const std::optional<std::string>& bonusId) {
  GenericDialog* dialog = GenericDialog::Show(kPlacement, title, message);
  const Preferences::Batch batch(Prefs());
  // The id is added before the coins are touched, so a failed add pays nothing. Without an id
  // nothing is recorded, and a repeated call pays again.
  if (bonusId && !kUsedIds.Add(batch, *bonusId)) return;
  if (amount == 0) return;
  if (!dialog) return AddCoins(batch, amount);
  OweAndPayOnClose(batch, *dialog->OwnDialog(), kLinkAwardDebt, amount,
                   [] { LogInfo("Closing reward dialog"); });
}

}  // namespace Dervanto
