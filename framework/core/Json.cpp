#include "framework/core/Json.h"

#include "platform/engine/Text.h"

namespace Dervanto {

using nlohmann::json;

namespace {

constexpr int kMaxDepth = 64;

// Whether the text opens more than `most` arrays and objects inside one another, not counting brackets
// within strings. One pass, so that the limit costs the same for any size of document; a parse callback
// would be asked at every value, and the library's parser slows down far beyond linear when it has one.
// For valid JSON this is its true depth; for anything else the parser refuses the text anyway.
bool NestsDeeperThan(std::string_view text, int most) {
  int depth = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inString) {
      if (c == '\\') {
        ++at;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > most) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

template <class Json>
std::optional<Json> Parse(std::string_view text) {
  if (NestsDeeperThan(text, kMaxDepth)) return std::nullopt;
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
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
