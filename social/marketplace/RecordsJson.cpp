#include "social/marketplace/RecordsJson.h"

#include <utility>

#include "framework/core/Json.h"
#include "platform/engine/Text.h"

namespace Dervanto::marketplace {
namespace {

using Json = nlohmann::ordered_json;

// Each record's fields, in the order in which they are written. One list serves reading and writing.
// clang-format off
#define FIELD(name) visit(#name, record.name)
void VisitFields(OpenSeaAssetContract& record, auto visit) {
  FIELD(address); FIELD(name); FIELD(symbol); FIELD(image_url); FIELD(description); FIELD(external_link);
}
void VisitFields(OpenSeaCollection& record, auto visit) { FIELD(name); FIELD(description); FIELD(image_url); FIELD(hidden); }
void VisitFields(OpenSeaTrait& record, auto visit) { FIELD(trait_type); FIELD(value); FIELD(display_type); }
void VisitFields(OpenSeaAsset& record, auto visit) {
  FIELD(id); FIELD(token_id); FIELD(background_color); FIELD(image_url); FIELD(animation_url); FIELD(name);
  FIELD(external_link); FIELD(permalink); FIELD(description); FIELD(asset_contract); FIELD(collection); FIELD(traits);
}
void VisitFields(RootObject& record, auto visit) { FIELD(assets); }
void VisitFields(OpenSeaCollectionStats& record, auto visit) { FIELD(count); }
void VisitFields(OpenSeaCollectionStatsRoot& record, auto visit) { FIELD(stats); }
void VisitFields(OpenSeaOwnedCollectionStats& record, auto visit) { FIELD(count); FIELD(num_owners); }
void VisitFields(OpenSeaOwnedCollection& record, auto visit) { FIELD(stats); FIELD(owned_asset_count); }
void VisitFields(AssetCache::Asset& record, auto visit) { FIELD(tokenID); FIELD(contractAddress); }
void VisitFields(AssetCache& record, auto visit) { FIELD(assets); }
#undef FIELD
// clang-format on

// Each fills `out` and gives true, or leaves it alone when the value is of another type.
struct Reader {
  // The marketplace writes some texts, such as a trait's value, as numbers.
  static bool Read(const Json& json, std::string& out) {
    if (json.is_null() || json.is_structured()) return false;
    out = json.is_string() ? json.get<std::string>() : json.dump();
    return true;
  }
  static bool Read(const Json& json, bool& out) {
    if (json.is_boolean()) out = json.get<bool>();
    return json.is_boolean();
  }
  static bool Read(const Json& json, double& out) {
    if (json.is_number()) out = json.get<double>();
    return json.is_number();
  }
  template <std::signed_integral Integer>
  static bool Read(const Json& json, Integer& out) {
    std::string text;
    const auto number = Read(json, text) ? ParseInt64(text) : std::nullopt;
    if (!number || !std::in_range<Integer>(*number)) return false;
    out = static_cast<Integer>(*number);
    return true;
  }
  static bool Read(const Json& json, AssetRef& out) {
    OpenSeaAsset asset;
    if (!Read(json, asset)) return json.is_null();
    out = std::make_shared<const OpenSeaAsset>(std::move(asset));
    return true;
  }
  template <class T>
  static bool Read(const Json& json, std::optional<T>& out) {
    if (T value{}; Read(json, value)) out = std::move(value);
    return out.has_value();
  }
  template <class T>
  static bool Read(const Json& json, std::vector<T>& out) {
    if (!json.is_array()) return false;
    for (const Json& item : json) {
      if (T value{}; Read(item, value)) out.push_back(std::move(value));
    }
    return true;
  }
  template <class Record>
  static bool Read(const Json& json, Record& out) {
    if (!json.is_object()) return false;
    VisitFields(out, [&](const char* key, auto& field) {
      if (const auto value = json.find(key); value != json.end()) Read(*value, field);
    });
    return true;
  }
};

struct Writer {
  template <class T>
  static Json Write(const std::optional<T>& value) {
    return value ? Write(*value) : Json();
  }
  template <class T>
  static Json Write(const std::vector<T>& items) {
    Json array = Json::array();
    for (const T& item : items) array.push_back(Write(item));
    return array;
  }
  template <class T>
  static Json Write(T value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return value;
    } else {
      Json object = Json::object();
      VisitFields(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
      return object;
    }
  }
};

Json Parse(std::string_view text) {
  if (Trim(text).empty()) return nullptr;
  // Re-encoding replaces bytes that are not UTF-8, which would fail the whole document.
  std::optional<Json> json = ParseOrderedJson(EncodeUtf8(DecodeUtf8(text)));
  if (!json) throw UnreadableRecord("The text is not valid JSON");
  return std::move(*json);
}

template <class Record>
std::optional<Record> ReadRecord(std::string_view text) {
  const Json json = Parse(text);
  std::optional<Record> record;
  if (!json.is_null() && !Reader::Read(json, record)) throw UnreadableRecord("The JSON is not an object");
  return record;
}

std::string Indented(const Json& json) { return WriteJson(json, 2); }

}  // namespace

std::optional<RootObject> ReadRootObject(std::string_view text) { return ReadRecord<RootObject>(text); }

std::optional<OpenSeaAsset> ReadAsset(std::string_view text) { return ReadRecord<OpenSeaAsset>(text); }

std::optional<OpenSeaCollectionStatsRoot> ReadCollectionStats(std::string_view text) {
  return ReadRecord<OpenSeaCollectionStatsRoot>(text);
}

std::optional<AssetCache> ReadAssetCache(std::string_view text) { return ReadRecord<AssetCache>(text); }

std::optional<OwnedCollectionsPage> ReadOwnedCollections(std::string_view text) {
  const Json json = Parse(text);
  OwnedCollectionsPage page;
  if (!Reader::Read(json, page.collections)) throw UnreadableRecord("The JSON is not an array");
  for (const Json& item : json) page.identities.push_back(item.dump());
  return page;
}

std::string ToJson(const OpenSeaAsset& asset) { return Indented(Writer::Write(asset)); }

std::string ToJson(const AssetCache& index) { return Indented(Writer::Write(index)); }

}  // namespace Dervanto::marketplace
