// The records in the social network's answers. They come from outside, so any field may be missing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Dervanto {

// Texts by key. A nested record's texts are under joined keys ("from.name"); other values are left out.
using GraphRecord = std::map<std::string, std::string, std::less<>>;

// None, with a warning, for an answer that is not a JSON object.
std::optional<GraphRecord> ParseGraphRecord(std::string_view body);
// The records of the answer's "data" list, without those whose "id" fails CheckNetworkId. None without a
// list.
std::optional<std::vector<GraphRecord>> ParseGraphList(std::string_view body);
// Whether the answer has the key, whatever its value.
bool GraphAnswerHas(std::string_view body, const std::string& key);

// Ids become file names, graph paths and entries of stored lists, so only letters, digits, "_" and "-" pass,
// and no more than fit an entry. Anything else is logged.
bool CheckNetworkId(std::string_view id);

}  // namespace Dervanto
