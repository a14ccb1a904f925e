/*
 * Turns the social network's JSON answers into flat text records and decides which ids are usable.
 * The parsing functions share ParseAnswer, which logs a malformed body once, so callers need only
 * handle none or false. List items must pass CheckNetworkId before they are returned. No state is
 * kept between calls.
 */
#include "social/network/GraphRecords.h"

#include <algorithm>

#include "framework/core/Json.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

using nlohmann::json;

// With a tick count appended, this still fits the 255 characters of a stored list's entry.
constexpr std::size_t kLongestId = 200;

// {"id":"7","from":{"name":"Ann"}} becomes "id" = "7" and "from.name" = "Ann". An id sent as a
// number is dropped here, and ParseGraphList then drops its item.
void Flatten(const json& object, const std::string& prefix, GraphRecord& record) {
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) record[prefix + key] = value.get<std::string>();
    if (value.is_object()) Flatten(value, prefix + key + ".", record);
  }
}

GraphRecord RecordOf(const json& value) {
  GraphRecord record;
  if (value.is_object()) Flatten(value, "", record);
  return record;
}

std::optional<json> ParseAnswer(std::string_view body) {
  auto answer = ParseJsonObject(body);
  if (!answer) LogWarning("Skipping a malformed answer of the social network");
  return answer;
}

}  // namespace

std::optional<GraphRecord> ParseGraphRecord(std::string_view body) {
  const auto answer = ParseAnswer(body);
  return answer ? std::optional(RecordOf(*answer)) : std::nullopt;
}

std::optional<std::vector<GraphRecord>> ParseGraphList(std::string_view body) {
  const auto answer = ParseAnswer(body);
  if (!answer) return std::nullopt;
  const auto list = answer->find("data");
  if (list == answer->end() || !list->is_array()) return std::nullopt;

  std::vector<GraphRecord> records;
  for (const json& item : *list) {
    GraphRecord record = RecordOf(item);
    // The lookup adds an empty "id" where there was none, and the check refuses an empty id.
    if (CheckNetworkId(record["id"])) records.push_back(std::move(record));
  }
  return records;
}

bool GraphAnswerHas(std::string_view body, const std::string& key) {
  const auto answer = ParseAnswer(body);
  return answer && answer->contains(key);
}

bool CheckNetworkId(std::string_view id) {
  const auto allowed = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
  };
  // An id of 200 characters passes; one of 201 does not.
  if (!id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, allowed)) return true;
  LogWarning("Skipping the unusable social network id \"{}\"", PercentEncode(id.substr(0, 64)));
  return false;
}

}  // namespace Dervanto
