// Reading JSON that comes from outside. For source files only: it brings in the whole JSON library.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Dervanto.h"
#include "platform/engine/Host.h"

namespace Dervanto {

// None for a text that is malformed, is not an object, or nests deeply enough to endanger the stack.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text);
// Any JSON value, with the keys of its objects in the document's order. None when it is malformed or too
// deep.
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text);
// A file's object. None with a warning for anything else, and silently when there is no such file.
std::optional<nlohmann::json> ReadJsonObject(const Folder& folder, std::string_view path);
// A string's own text, and any other value as JSON.
std::string JsonText(const nlohmann::json& value);

}  // namespace Dervanto
