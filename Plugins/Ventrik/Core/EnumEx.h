// Converts between the members of an enumeration and their names and descriptions. An enumeration takes part
// by specialising EnumMembers.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Plugins/Ventrik/UserLoginMethod.h"
#include "platform/engine/Text.h"

template <class T>
struct EnumMember {
  T value;
  std::string_view name;
  std::string_view description = name;
};

template <class T>
struct EnumMembers;

template <>
struct EnumMembers<UserLoginMethod> {
  using enum UserLoginMethod;
  static constexpr EnumMember<UserLoginMethod> kAll[] = {
      {Facebook, "Facebook"}, {Apple, "Apple"}, {Google, "Google"}, {Email, "Email"}, {Custom, "Custom"}};
};

class EnumEx {
 public:
  // A value that is no member reads as its number.
  template <class T>
  static std::string GetEnumDescription(T value) {
    for (const auto& member : EnumMembers<T>::kAll) {
      if (member.value == value) return std::string(member.description);
    }
    return std::to_string(static_cast<long long>(value));
  }

  // These three throw std::invalid_argument when no member matches.

  template <class T>
  static std::string GetEnumDescription(std::string_view enumValueString) {
    const auto named = [&](const auto& member) { return member.name == enumValueString; };
    return std::string(First<T>(named, "enumValueString").description);
  }

  template <class T>
  static T GetValueFromDescription(std::string_view description) {
    return First<T>([&](const auto& member) { return member.description == description; }, "description")
        .value;
  }

  // By name, ignoring case.
  template <class T>
  static T ParseEnum(std::string_view value) {
    const auto named = [&](const auto& member) {
      return engine::ToLower(member.name) == engine::ToLower(value);
    };
    return First<T>(named, "value").value;
  }

 private:
  template <class T, class Predicate>
  static const EnumMember<T>& First(Predicate matches, const std::string& parameter) {
    for (const auto& member : EnumMembers<T>::kAll) {
      if (matches(member)) return member;
    }
    throw std::invalid_argument("Not found. Parameter name: " + parameter);
  }
};
