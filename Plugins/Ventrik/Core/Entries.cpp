/*
 * Builds event dictionaries from lists of entries and turns values into text. Entry's constructors
 * convert each argument to an event value, IfPresent and IfNotEmpty mark entries to be skipped,
 * and Append copies the rest. AsText follows the device's decimal mark, while AsPrice doesn't.
 */
#include "Plugins/Ventrik/Core/Entries.h"

#include <fmt/core.h>

#include "Plugins/Ventrik/Core/Device.h"
#include "Plugins/Ventrik/Core/EnumEx.h"
#include "Plugins/Ventrik/Core/Errors.h"

namespace Kelmar {

namespace {

// The entry is built either way; clearing included makes Append pass over it.
Entry Conditional(const char* key, const Text& text, bool included) {
  Entry entry(key, text);
  entry.included = included;
  return entry;
}

// Where the device's mark is a comma, "1.5" becomes "1,5". A number without a point, such as "3",
// comes back unchanged.
std::string Localised(std::string number) {
  const std::size_t point = number.find('.');
  return point == number.npos ? number : number.replace(point, 1, DecimalSeparator());
}

// Visitor that gives the text for whichever kind of value a field holds. An absent value has no
// text and throws, naming the key; numbers and flags share the last overload and pick their AsText
// by type.
struct FieldText {
  const std::string& key;

  std::string operator()(std::monostate) const {
    throw std::invalid_argument("The field " + key + " is absent");
  }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const services::Enumerator& member) const { return member.name; }
  std::string operator()(auto number) const { return AsText(number); }
};

}  // namespace

// Goes through Text so that a null pointer becomes an absent value. Without this overload a
// literal would convert to bool in preference to a string.
Entry::Entry(const char* key, const char* text) : Entry(key, Text(text)) {}
Entry::Entry(const char* key, const std::string& text) : key(key), value(text) {}
Entry::Entry(const char* key, const Text& text) : key(key), value(text ? EventValue(*text) : EventValue()) {}
Entry::Entry(const char* key, int number) : key(key), value(number) {}
Entry::Entry(const char* key, Long number) : key(key), value(number) {}
Entry::Entry(const char* key, float number) : key(key), value(number) {}
Entry::Entry(const char* key, double number) : key(key), value(number) {}
Entry::Entry(const char* key, bool flag) : key(key), value(flag) {}
Entry::Entry(const char* key, UserLoginMethod method)
    : key(key), value(services::Enumerator{static_cast<std::int32_t>(method), AsText(method)}) {}
Entry::~Entry() = default;

EventParameters Dictionary(Entries entries) {
  EventParameters dictionary;
  Append(dictionary, entries);
  return dictionary;
}

void Append(EventParameters& dictionary, Entries entries) {
  // Reserves for every entry, skipped ones included, so the figure is an upper bound.
  dictionary.Reserve(dictionary.size() + entries.size());
  for (const Entry& entry : entries) {
    if (entry.included) dictionary.Set(entry.key, entry.value);
  }
}

Entry IfPresent(const char* key, const Text& text) { return Conditional(key, text, text.has_value()); }
Entry IfNotEmpty(const char* key, const Text& text) { return Conditional(key, text, !text.IsNullOrEmpty()); }

// Returns a reference into the argument, so the result must not outlive the Text passed in.
const std::string& Required(const Text& text) { return text ? *text : throw NullReferenceError(); }
const EventParameters& Required(const Fields& fields) {
  return fields ? *fields : throw NullReferenceError();
}

std::string AsText(int number) { return std::to_string(number); }
std::string AsText(Long number) { return std::to_string(number); }
std::string AsText(float number) { return Localised(fmt::format("{}", number)); }
std::string AsText(double number) { return Localised(fmt::format("{}", number)); }
std::string AsText(bool flag) { return engine::FormatBool(flag); }
std::string AsText(UserLoginMethod method) { return EnumEx::GetEnumDescription(method); }

// Keeps the point whatever the device's mark: 0.5 gives "0.50", where AsText could give "0,5".
std::string AsPrice(float price) { return fmt::format("{:.2f}", price); }

void AppendAsTexts(EventParameters& dictionary, const EventParameters& fields) {
  // Works directly on the target, so if a field is absent the exception leaves the fields before
  // it already added.
  for (const auto& [key, value] : fields) dictionary.Add(key, std::visit(FieldText{key}, value));
}

}  // namespace Kelmar
