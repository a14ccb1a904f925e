// The fuzz targets. Each hands one input to real readers of outside data, and throws Failure when something
// that must hold of every input does not. Their seeds, and the inputs that once found a fault, are in
// inputs/<name>/; scripts/fuzz.sh runs them under libFuzzer, and the tests replay those inputs.
#pragma once

#include <string_view>

namespace tools::fuzz {

// These read the input as it is.
void StoredForms(std::string_view input);
void JsonReaders(std::string_view input);
void LabelText(std::string_view input);
void Marketplace(std::string_view input);
// This reads the input as bytes that build a tree of components and script their hooks.
void Lifecycle(std::string_view input);
// This reads the input as damage, three bytes at a time, done to a saved game's file.
void DamagedStore(std::string_view input);

// These play the whole game. All but RemoteConfig take lines of the form "name=value".
void SavedGame(std::string_view input);
void ForgedRound(std::string_view input);
void RemoteConfig(std::string_view input);
void AssetTables(std::string_view input);
void Links(std::string_view input);
void SocialAnswers(std::string_view input);

struct Target {
  std::string_view name;
  void (*run)(std::string_view input);
  bool text = true;  // Whether mutations should keep the form of its values.
};

inline constexpr Target kTargets[] = {
    {"saved_game", SavedGame},         {"remote_config", RemoteConfig},
    {"asset_tables", AssetTables},     {"links", Links},
    {"social_answers", SocialAnswers}, {"stored_forms", StoredForms},
    {"json_readers", JsonReaders},     {"label_text", LabelText},
    {"marketplace", Marketplace},      {"lifecycle", Lifecycle, false},
    {"forged_round", ForgedRound},     {"damaged_store", DamagedStore, false},
};

}  // namespace tools::fuzz
