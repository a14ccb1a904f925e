/*
 * Loads the deployment file into a Deployment object when one of the functions below first asks
 * for it, and answers from memory after that. Entries of the wrong kind are left out, so a flawed
 * file costs single settings or promotions. SetDeploymentSetting changes only the copy in memory.
 */
#include "framework/core/Deployment.h"

#include <algorithm>
#include <array>
#include <map>

#include "framework/core/Json.h"

namespace Dervanto {
namespace {

using nlohmann::json;

constexpr char kFile[] = "deployment.json";

// In the order of ZorbelCasinoIdentifier.
constexpr std::array kAppNames{"Blackjack",  "Roulette",  "Baccarat", "Craps",       "Slots",
                               "VideoPoker", "Solitaire", "Bingo",    "PartnerGame", "Tarsivo"};
// Catches a name added to only one of the two lists, but not a differing order, which would give
// promotions the wrong identifier.
static_assert(kAppNames.size() == static_cast<std::size_t>(ZorbelCasinoIdentifier::None));

std::optional<std::string> TextAt(const json& object, const std::string& key) {
  const auto found = object.find(key);
  // A value that is not an object also ends here, since find() then returns end().
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

struct Deployment {
  Deployment() {
    // A file that can't be read counts as an empty object, and an absent section as null, which
    // the loops pass over without a step.
    const json file = ReadJsonObject(AssetFolder(), kFile).value_or(json::object());
    const json texts = file.value("settings", json());
    for (const auto& [name, value] : texts.items()) {
      if (value.is_string()) settings[name] = value;
    }
    for (const json& row : file.value("crossPromotions", json())) AddCrossPromotion(row);
  }

  void AddCrossPromotion(const json& row) {
    const auto name = std::ranges::find(kAppNames, TextAt(row, "app").value_or(""));
    if (name == kAppNames.end()) return LogWarning("{}: skipping a cross-promotion of an unknown app", kFile);
    // The position is the identifier: "Craps" at index 3 becomes ZorbelCasinoIdentifier::Craps.
    // The ids follow the constructor's order, not that of the members; all have one type, so a
    // swap would still compile.
    crossPromotions.emplace_back(static_cast<ZorbelCasinoIdentifier>(name - kAppNames.begin()),
                                 TextAt(row, "googleID"), TextAt(row, "appleID"), TextAt(row, "samsungID"),
                                 TextAt(row, "windowsID"));
  }

  std::map<std::string, std::string> settings;
  std::vector<CrossPromoData> crossPromotions;
};

}  // namespace

std::string DeploymentSetting(std::string_view name) {
  // try_emplace adds an empty text for an unknown name, so the next call finds it and does not
  // warn again.
  const auto [setting, missing] = PerGame<Deployment>().settings.try_emplace(std::string(name));
  if (missing) LogWarning("The setting \"{}\" is missing: add it to assets/{}", name, kFile);
  return setting->second;
}

void SetDeploymentSetting(std::string name, std::string value) {
  PerGame<Deployment>().settings[std::move(name)] = std::move(value);
}

const std::vector<CrossPromoData>& DeploymentCrossPromotions() {
  return PerGame<Deployment>().crossPromotions;
}

}  // namespace Dervanto
