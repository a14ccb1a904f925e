// Reading and writing JSON from outside. For source files only: it brings in the whole JSON library.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Dervanto.h"
#include "platform/engine/Host.h"

namespace Dervanto {

// None for a text that is malformed, or nests deeply enough to endanger the stack.
std::optional<nlohmann::json> ParseJson(std::string_view text);
// The same, and none as well for anything but an object.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text);
// Any JSON value, with the keys of its objects in the document's order. None when it is malformed or too
// deep.
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text);
// A file's object. None with a warning for anything else, and silently when there is no such file.
std::optional<nlohmann::json> ReadJsonObject(const Folder& folder, std::string_view path);
// A string's own text, and any other value as JSON.
std::string JsonText(const nlohmann::json& value);
// The JsonText of an object's member; empty when it is absent or null.
std::string JsonTextAt(const nlohmann::json& object, const std::string& key);
// A member that is a whole number, or a text of one: 0 when it is absent, and none when it is anything else.
std::optional<std::int64_t> JsonIntegerAt(const nlohmann::json& object, const std::string& key);
// A member that is a JSON whole number from `least` to `most`: none when it is absent, of another type or
// outside them. For the game's own records, which never write a number as text.
std::optional<std::int64_t> JsonIntegerIn(const nlohmann::json& object, const std::string& key,
                                          std::int64_t least, std::int64_t most);

// As JSON text. Bytes that are not UTF-8, which a name from outside may hold, are replaced.
template <class Json>
std::string WriteJson(const Json& value, int indent = -1) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Dervanto
