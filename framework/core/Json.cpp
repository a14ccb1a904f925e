#include "framework/core/Json.h"

namespace Dervanto {

using nlohmann::json;

std::optional<json> ParseJsonObject(std::string_view text) {
  constexpr int kMaxDepth = 64;
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  json value = json::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || !value.is_object()) return std::nullopt;
  return value;
}

std::optional<json> ReadJsonObject(const Folder& folder, std::string_view path) {
  const auto text = folder.Read(path);
  if (!text) return std::nullopt;
  auto object = ParseJsonObject(*text);
  if (!object) LogWarning("Skipping {}: it is not a JSON object", path);
  return object;
}

std::string JsonText(const json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace Dervanto
