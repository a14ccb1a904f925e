// The targets that play the whole game, since a value that reads well may still do harm where it is used.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "app/sandbox/SandboxSocialNetwork.h"
#include "framework/core/Deployment.h"
#include "framework/core/Json.h"
#include "framework/core/PrefsX.h"
#include "games/keno/rules/KenoWaitingRound.h"
#include "games/videopoker/table/PokerWaitingRound.h"
#include "games/videopoker/table/WaitingDoubleUp.h"
#include "platform/engine/Text.h"
#include "platform/engine/Timer.h"
#include "tools/fuzz/Rig.h"
#include "tools/fuzz/Targets.h"
#include "tools/stress/WayBack.h"

namespace tools::fuzz {
namespace {

using namespace Dervanto;

constexpr std::size_t kMostSteps = 24;

// The values of the fields of that name, as far as one run has time for them.
std::vector<std::string> Steps(const std::vector<Field>& fields, std::string_view name) {
  std::vector<std::string> steps;
  for (const Field& field : fields) {
    if (field.name == name && steps.size() < kMostSteps) steps.push_back(field.value);
  }
  return steps;
}

void Play(Rig& rig, const std::vector<Field>& fields) {
  for (const std::string& control : Steps(fields, "tap")) {
    control == "lobby" ? static_cast<void>(rig.Settle()) : rig.Try(control);
  }
}

// The fields whose names end in ".json" are files.
void WriteFiles(const std::vector<Field>& fields, MemoryFolder& folder) {
  for (const auto& [name, value] : fields) {
    if (name.ends_with(".json")) folder.files[name] = value;
  }
}

// A number is stored as a number, and "key:long" in its two halves.
void Store(const Field& field, PreferenceMap& stored) {
  const auto& [name, value] = field;
  const auto whole = ParseInt64(value);
  if (name.ends_with(":long") && whole) {
    const std::string key = name.substr(0, name.rfind(':'));
    stored[key + "_lowBits"] = std::int64_t{static_cast<std::int32_t>(*whole)};
    stored[key + "_highBits"] = *whole >> 32;
  } else if (name.ends_with(":text")) {
    stored[name.substr(0, name.rfind(':'))] = value;
  } else if (whole) {
    stored[name] = *whole;
  } else if (const auto real = ParseDouble(value)) {
    stored[name] = *real;
  } else {
    stored[name] = value;
  }
}

// Answers a request with the field that is named after its path, if there is one. Deletions never succeed, so
// only the game's own record keeps a gift from being collected again.
class ScriptedNetwork : public sandbox::SandboxSocialNetwork {
 public:
  explicit ScriptedNetwork(const std::vector<Field>& fields) {
    for (const auto& [name, value] : fields) answers_[name] = value;
    answers_["picture"] = DecodeBase64(answers_["picture"]).value_or("");
  }

  void Graph(Method method, const std::string& pathAndQuery, Done done) override {
    const std::string path = pathAndQuery.substr(0, pathAndQuery.find('?'));
    Require(path.find("..") == path.npos, "a request stays on its path");
    const Result result = method == Method::Delete
                              ? Result{.error = "Try again later"}
                              : Result{.body = answers_[path.ends_with("/picture") ? "picture" : path]};
    Post([done, result] { done(result); });
  }

 private:
  std::map<std::string, std::string> answers_;
};

}  // namespace

// The lists of things done. One that can't be read is set aside as it was before anything is written over it.
constexpr std::string_view kLists[] = {"requests_to_delete", "sent_gift_messages", "sent_help_messages",
                                       "deep_link_awards_completed", "support_awards_completed"};

// A list that the run changed was either sound, or is kept as it was under "<key>_damaged" (or "_damaged_2"
// and on).
void RequireDamagedListsKept(const PreferenceMap& before, const PreferenceMap& after) {
  for (const std::string_view key : kLists) {
    const auto was = before.find(key);
    if (was == before.end()) continue;
    const auto now = after.find(key);
    if (now != after.end() && now->second == was->second) continue;
    const auto* text = std::get_if<std::string>(&was->second);
    if (text) {
      Prefs().SetString("list_as_it_was", *text);
      const bool sound = PrefsX::TryGetStringArray("list_as_it_was").has_value();
      Prefs().DeleteKey("list_as_it_was");
      if (sound) continue;
    }
    const nlohmann::json original =
        std::visit([](const auto& value) { return nlohmann::json(value); }, was->second);
    const bool kept = std::ranges::any_of(after, [&](const auto& entry) {
      const auto* aside = std::get_if<std::string>(&entry.second);
      if (!entry.first.starts_with(std::string(key) + "_damaged") || !aside) return false;
      const auto json = ParseJsonObject(*aside);
      return json && json->contains(key) && json->at(std::string(key)) == original;
    });
    Require(kept, "a damaged list is kept as it was before anything is written over it");
  }
}

// Each field is a stored value, but for the "tap"s, which say where to play ("lobby" finds the way back).
void SavedGame(std::string_view input) {
  const std::vector<Field> fields = FieldsOf(input);
  Rig rig;
  for (const Field& field : fields) Store(field, rig.host.preferences.stored);
  const PreferenceValue bystander = rig.host.preferences.stored["bystander"] = "untouched";
  const PreferenceMap before = rig.host.preferences.stored;
  rig.Start();
  rig.Settle();
  Play(rig, fields);
  rig.Finish();
  Require(rig.host.preferences.stored["bystander"] == bystander, "other keys are left alone");
  RequireDamagedListsKept(before, rig.host.preferences.stored);
}

// Only the records of rounds that wait to be finished (and what they are read against: the bet per credit
// and the jackpots), over a sound player's record, and "tap"s. A record whose numbers the game can't have
// written pays nothing, and none pays more than the most that one round anywhere can: a double-up won at
// the table that pays most, at the highest bet.
void ForgedRound(std::string_view input) {
  const std::vector<Field> fields = FieldsOf(input);
  Rig rig;
  for (const Field& field : fields) {
    const std::string key = field.name.substr(0, field.name.rfind(':'));
    if (key == kWaitingDoubleUp.key() || key == kPokerWaitingRound.key() || key == kKenoWaitingRound.key() ||
        key == "video_poker_bet" || key.ends_with("_jackpot"))
      Store(field, rig.host.preferences.stored);
  }
  const std::int64_t before = std::get<std::int64_t>(rig.host.preferences.stored.at("currency_lowBits"));
  rig.Start();
  Require(rig.Settle() - before <= 2 * MostDoubleUpStakeAnywhere(),
          "a stored round pays no more than a round can");
  Play(rig, fields);
  rig.Finish();
}

void RemoteConfig(std::string_view input) {
  Rig rig;
  rig.data.Write("remote-config.json", input);
  rig.Start();
  const std::int64_t coins = rig.Settle();
  rig.Try("BuyCoins");
  Require(rig.driver().Find("Package0"), "the store shows its packages in any layout");
  rig.Settle();

  rig.data.Remove("remote-config.json");
  rig.Start();
  Require(rig.Settle() == coins, "the cached configuration pays no award again");
}

// Files of the assets, and "tap"s, which should place no bet.
void AssetTables(std::string_view input) {
  const std::vector<Field> fields = FieldsOf(input);
  Rig rig;
  WriteFiles(fields, rig.assets);
  rig.Start();
  const std::int64_t coins = rig.Settle();
  Play(rig, fields);
  rig.Settle();
  rig.Try({"BuyCoins", "Package0", "Confirm"});
  Require(rig.Settle() >= coins, "no purchase or reward costs coins");
  rig.Finish();
}

// "link"s, files of the data folder, and deployment settings.
void Links(std::string_view input) {
  const std::vector<Field> fields = FieldsOf(input);
  Rig rig;
  WriteFiles(fields, rig.data);
  rig.data.Remove("remote-config.json");
  rig.Start([&] {
    for (const auto& [name, value] : fields) SetDeploymentSetting(name, value);
    app::StartGame();
  });
  const auto openAll = [&] {
    for (const std::string& link : Steps(fields, "link")) rig.driver().OpenLink(link);
    rig.driver().Pause();
    rig.driver().Resume();
    return rig.Settle();
  };
  const std::int64_t before = rig.Settle(), after = openAll();
  Require(after >= before, "a link costs no coins");
  Require(openAll() == after, "a link pays once");
  Require(rig.host.desktop.urls.empty(), "a link opens nothing outside the game");
  rig.Finish();
}

// Answers by their paths, "picture" for every picture (in Base64), and "tap"s.
void SocialAnswers(std::string_view input) {
  const std::vector<Field> fields = FieldsOf(input);
  Rig rig;
  const auto logInAndCollect = [&] {
    rig.Start();
    // Only now, since the game's own network has to outlive the requests that start-up makes of it.
    const auto network = std::make_shared<ScriptedNetwork>(fields);
    Provide<services::SocialNetwork>(network);
    network->Initialize([] {}, {});
    rig.Settle();
    rig.Try({"Settings", "Login", "Confirm"});
    rig.Settle();
    rig.Try({"GiftsButton", "Collect"});
    return rig.Settle();
  };
  const std::int64_t coins = logInAndCollect();
  Require(logInAndCollect() == coins, "a gift is not paid again in the next run");
  Play(rig, fields);
  rig.Finish();
}

}  // namespace tools::fuzz
