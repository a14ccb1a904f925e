#include "framework/core/Json.h"

#include "platform/engine/Text.h"

namespace Dervanto {

using nlohmann::json;

namespace {

template <class Json>
std::optional<Json> Parse(std::string_view text) {
  constexpr int kMaxDepth = 64;
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, typename Json::parse_event_t, Json&) {
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  Json value = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(value));
}

}  // namespace

std::optional<json> ParseJson(std::string_view text) { return Parse<json>(text); }

std::optional<json> ParseJsonObject(std::string_view text) {
  auto value = ParseJson(text);
  if (value && !value->is_object()) value.reset();
  return value;
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text) {
  return Parse<nlohmann::ordered_json>(text);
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

std::string JsonTextAt(const json& object, const std::string& key) {
  const auto member = object.find(key);
  return member == object.end() || member->is_null() ? "" : JsonText(*member);
}

std::optional<std::int64_t> JsonIntegerAt(const json& object, const std::string& key) {
  return object.contains(key) ? ParseInt64(JsonTextAt(object, key)) : 0;
}

std::optional<std::int64_t> JsonIntegerIn(const json& object, const std::string& key, std::int64_t least,
                                          std::int64_t most) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  const auto value = found->get<std::int64_t>();
  return value >= least && value <= most ? std::optional(value) : std::nullopt;
}

}  // namespace Dervanto
