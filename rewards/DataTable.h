// Reading a table from the assets: a JSON object with one list of entries. For source files only.
#pragma once

#include <stdexcept>
#include <vector>

#include "framework/core/Json.h"
#include "rewards/store/Catalog.h"

namespace Dervanto {

// `read` turns an entry into a row, and throws for one that is malformed, which is then logged and left out.
// None when the file or its list is missing.
template <class Row>
std::optional<std::vector<Row>> ReadDataTable(std::string_view path, const char* listName,
                                              Row (*read)(const nlohmann::json& entry)) {
  const auto file = ReadJsonObject(AssetFolder(), path);
  if (!file || !file->contains(listName) || !file->at(listName).is_array()) return std::nullopt;
  std::vector<Row> rows;
  int number = 0;
  for (const nlohmann::json& entry : file->at(listName)) {
    ++number;
    try {
      rows.push_back(read(entry));
    } catch (const std::exception& error) {
      LogWarning("Skipping entry {} of {}: {}", number, path, error.what());
    }
  }
  return rows;
}

// For use in `read`: a number that is not negative, and small enough to be counted exactly.
template <class Number>
Number AmountIn(const nlohmann::json& entry, const char* key) {
  const auto value = entry.at(key).get<double>();
  if (!IsSoundQuantity(value)) throw std::out_of_range(fmt::format("\"{}\" is negative or too large", key));
  return static_cast<Number>(value);
}

}  // namespace Dervanto
