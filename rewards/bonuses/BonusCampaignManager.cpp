#include "rewards/bonuses/BonusCampaignManager.h"

#include <algorithm>
#include <map>

#include "framework/core/Coins.h"
#include "framework/core/Deployment.h"
#include "framework/core/Json.h"
#include "framework/core/PrefsX.h"
#include "framework/ui/Dialogs.h"
#include "rewards/bonuses/OwedOnClose.h"

namespace Dervanto {
namespace {

constexpr char kUsedIdsKey[] = "deep_link_awards_completed";
constexpr char kPlacement[] = "bonus_campaign";
// The most that an entry of a stored list can hold.
constexpr std::size_t kLongestId = 255;

struct OpenAwards {
  std::map<std::string, Handle<GenericDialog>> byId;
};

bool IsUsed(const std::string& bonusId) {
  return std::ranges::count(PrefsX::GetStringArray(kUsedIdsKey), bonusId) > 0;
}

bool RecordAsUsed(const std::string& bonusId) {
  std::vector<std::string> used = PrefsX::GetStringArray(kUsedIdsKey);
  used.push_back(bonusId);
  return PrefsX::SetStringArray(kUsedIdsKey, used);
}

}  // namespace

void BonusCampaignManager::ProcessBonusCampaign(const std::string& bonusId) {
  const std::string tableText = DeploymentSetting("deep_link_awards");
  const auto table = ParseJsonObject(tableText);
  if (!table && !tableText.empty()) LogWarning("The setting \"deep_link_awards\" is not a JSON object");
  if (!table || table->empty()) return;

  const auto award = table->find(bonusId);
  if (award == table->end()) {
    GenericDialog::Show(kPlacement, "OFFER EXPIRED", "This bonus is no longer available");
    return;
  }
  if (!award->is_object()) return LogInfo("award array is null!");
  if (IsUsed(bonusId)) {
    GenericDialog::Show(kPlacement, "OFFER CLAIMED!", "This bonus has already been claimed.");
    return;
  }
  if (PerGame<OpenAwards>().byId[bonusId]) return;

  const auto amount = JsonIntegerAt(*award, "amount");
  if (!amount || *amount < 0) return LogWarning("Not paying the award {}: its amount is not valid", bonusId);
  if (bonusId.size() > kLongestId) return LogWarning("Not paying an award whose id is too long to record");

  const std::string lead =
      award->contains("message") ? JsonTextAt(*award, "message") : "You've been awarded:";
  ShowBonusAwardMessage(JsonTextAt(*award, "title"), fmt::format("{} {}", lead, *amount), *amount, bonusId);
}

void BonusCampaignManager::ShowBonusAwardMessage(const std::string& title, const std::string& message,
                                                 std::int64_t amount,
                                                 const std::optional<std::string>& bonusId) {
  GenericDialog* dialog = GenericDialog::Show(kPlacement, title, message);
  if (!dialog) return;
  if (bonusId) PerGame<OpenAwards>().byId[*bonusId] = dialog;
  PayOnCloseOrQuit(*dialog->OwnDialog(), [amount, bonusId] {
    LogInfo("Closing reward dialog");
    const Preferences::Batch batch(Prefs());
    if (!bonusId || RecordAsUsed(*bonusId)) CreditCoins(amount);
  });
}

}  // namespace Dervanto
