// The words in which the event tables describe a dictionary.
#pragma once

#include <initializer_list>

#include "Plugins/Ventrik/Core/Arguments.h"

namespace Kelmar {

// A key with an argument as it is. Nothing here is inline, which keeps the tables small and quick to compile.
struct Entry {
  Entry(const char* key, const char* text);
  Entry(const char* key, const std::string& text);
  Entry(const char* key, const Text& text);
  Entry(const char* key, int number);
  Entry(const char* key, Long number);
  Entry(const char* key, float number);
  Entry(const char* key, double number);
  Entry(const char* key, bool flag);
  Entry(const char* key, UserLoginMethod method);
  ~Entry();

  const char* key;
  EventValue value;
  bool included = true;
};
using Entries = std::initializer_list<Entry>;

EventParameters Dictionary(Entries entries);
void Append(EventParameters& dictionary, Entries entries);

// Entries that are left out when the text is absent, or absent or empty.
Entry IfPresent(const char* key, const Text& text);
Entry IfNotEmpty(const char* key, const Text& text);

// These throw NullReferenceError for what is absent.
const std::string& Required(const Text& text);
const EventParameters& Required(const Fields& fields);

// Default text forms: "4", "4.5" with the device's decimal separator, "True", "Email".
// An absent text stays absent.
inline const Text& AsText(const Text& text) { return text; }
std::string AsText(int number);
std::string AsText(Long number);
std::string AsText(float number);
std::string AsText(double number);
std::string AsText(bool flag);
std::string AsText(UserLoginMethod method);

// A point, exactly two decimals and no grouping, on any device.
std::string AsPrice(float price);

// Adds each field in its default text form. Throws std::invalid_argument for an absent value or a key that is
// already there.
void AppendAsTexts(EventParameters& dictionary, const EventParameters& fields);

}  // namespace Kelmar
