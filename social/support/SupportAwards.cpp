/*
 * Offers the player the coin awards that the remote settings list under the player's user id.
 * CheckSupportAwards finds them and passes each to OfferAward, which skips those on display or
 * already completed and opens a dialog for a valid one. Closing that dialog records the award and
 * pays it. A damaged list of completed awards must be mended before the first offer, as OfferAward
 * relies on it. ShowSupportMessage shares the dialog but has no award id, so it records nothing.
 */
#include <cmath>
#include <limits>
#include <map>

#include "framework/core/Coins.h"
#include "framework/core/Json.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredList.h"
#include "framework/ui/Dialogs.h"
#include "platform/engine/Text.h"
#include "platform/services/RemoteConfig.h"
#include "social/support/SupportManager.h"

namespace Dervanto {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kAwardsSetting[] = "user_support_awards";
constexpr StoredList kCompleted{"support_awards_completed"};

// An award is recorded only when its dialog closes. Until then these handles keep another check
// from opening a second dialog for it.
struct OpenAwards {
  std::map<std::string, Handle<GenericDialog>> messageById;
};

// None unless it is a whole number that fits.
std::optional<std::int64_t> AmountOf(const Json& award) {
  const auto amount = award.find("amount");
  // An award may be a message alone: it is worth 0 coins, yet is shown and recorded like the
  // others.
  if (amount == award.end()) return 0;
  if (amount->is_string()) return ParseInt64(amount->get<std::string>());
  // Goes through text because a number above the signed range is held as unsigned, and a direct
  // conversion would wrap it to a negative one.
  if (amount->is_number_integer()) return ParseInt64(amount->dump());
  if (!amount->is_number_float()) return std::nullopt;
  const double rounded = std::nearbyint(amount->get<double>());  // Halves go to the even neighbour.
  // The largest 64-bit integer becomes 2^63 as a double, one more than fits, so equality must be
  // refused too.
  if (std::abs(rounded) >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
  return static_cast<std::int64_t>(rounded);
}

// "Bonus" with 50 gives "Bonus 50". A message that isn't text is shown as its JSON.
std::string MessageOf(const Json& award, std::int64_t amount) {
  const auto message = award.find("message");
  if (message == award.end() || message->is_null()) return fmt::format("You've been awarded: {}", amount);
  return fmt::format("{} {}", message->is_string() ? message->get<std::string>() : message->dump(), amount);
}

GenericDialog* ShowMessage(const std::string& message, std::int64_t amount,
                           std::optional<std::string> awardId) {
  LogInfo("showSupportMessage: {}", Loggable(message));
  GenericDialog* dialog = GenericDialog::Show("support", "Support Message", message);
  if (!dialog) {
    LogError("No Generic Dialog component set for Support Dialog!");
    return nullptr;
  }
  // Nothing is paid before the close. If the game ends with the dialog open, the award is neither
  // recorded nor paid, and a later check can offer it again.
  dialog->SetCloseDelegate([amount, awardId] {
    LogInfo("Closing reward dialog");
    // Puts the record and the coins in one batch, so that they are saved together.
    const Preferences::Batch batch(Prefs());
    if (awardId) kCompleted.Add(batch, *awardId);
    // Matters for ShowSupportMessage, whose amount is unchecked; OfferAward has already refused
    // negative ones.
    if (amount >= 0) AddCoins(batch, amount);
  });
  return dialog;
}

void OfferAward(const std::string& id, const Json& award) {
  if (!award.is_object()) return LogInfo("awardData is null for key: {}", Loggable(id));
  // Creates an empty handle on first sight. The reference stays good if other awards are added,
  // since a map doesn't move its entries.
  Handle<GenericDialog>& message = PerGame<OpenAwards>().messageById[id];
  if (message || kCompleted.Contains(id)) return;

  // It would be paid again at every check.
  if (!PrefsX::FitsStringArray(id))
    return LogWarning("Skipping a support award: its id is too long to record");
  const std::optional<std::int64_t> amount = AmountOf(award);
  if (!amount || *amount < 0)
    return LogWarning("Skipping support award {}: its amount is no number of coins", Loggable(id));

  LogInfo("new award found of {}", *amount);
  // Stays empty if no dialog could be shown, so the next check tries again.
  message = ShowMessage(MessageOf(award, *amount), *amount, id);
}

}  // namespace

void SupportManager::CheckSupportAwards() {
  const auto* config = Service<services::RemoteConfig>();
  const std::string text = config ? config->GetString(kAwardsSetting) : "";
  if (text.empty()) return;
  LogInfo("user_support_awards config dataString: {}", Loggable(text));

  // Keeps the order of the text, so awards are offered as the setting lists them.
  const std::optional<Json> players = ParseOrderedJson(text);
  if (!players || !players->is_object()) return LogInfo("error parsing support award json");
  if (players->empty()) return;

  const std::string userId = PSPlayer::Instance().GetUserID();
  const auto awards = players->find(userId);
  if (awards == players->end()) return LogInfo("this user ID is not in dictionary");
  LogInfo("support award array found for user {}", Loggable(userId));
  if (!awards->is_object()) return LogInfo("award array is null!");
  LogInfo("award array length: {}", awards->size());
  // Any award listed for the player today might have been shown before the damage; a later one can't have.
  if (kCompleted.IsDamaged()) {
    std::vector<std::string> listed;
    for (const auto& [id, award] : awards->items()) listed.push_back(id);
    // The awards listed now thereby count as completed, and the loop below offers none of them.
    kCompleted.Mend(listed);
  }

  for (const auto& [id, award] : awards->items()) OfferAward(id, award);
}

void SupportManager::ShowSupportMessage(const std::string& message, std::int64_t amount) {
  ShowMessage(message, amount, std::nullopt);
}

// Shows the nesting of user id, award id and award. CheckSupportAwards expects the inner object,
// without the level named after the setting.
std::string SupportManager::getTestDataString() {
  return R"({
  "user_support_awards": {
    "00000000-0000-4000-8000-000000000001": {"25": {"message": "Credit Fix!Award: ", "amount": 50000}}
  }
})";
}

}  // namespace Dervanto
