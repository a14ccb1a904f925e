// The ways in which a manager component comes to be the game's only one.
#pragma once

#include <string_view>

#include "framework/core/Dervanto.h"

namespace Dervanto {

template <class T>
class Single {
 public:
  // For a manager that registers itself when it is created: the first stays.
  static void Register(T& manager) {
    if (!Kept()) Kept() = manager;
  }
  // The same, but the latest takes over.
  static void Replace(T& manager) { Kept() = manager; }
  static T* Get() { return Kept().Get(); }

  // For a manager that is found among the active objects on first use. Logs the complaint when there is none.
  static T* Find(std::string_view complaint, LogLevel level = LogLevel::Warning) {
    if (!Kept()) Kept() = FindByType<T>();
    if (!Kept()) Log(level, complaint);
    return Get();
  }

 private:
  static Handle<T>& Kept() { return PerGame<Single>().manager_; }

  Handle<T> manager_;
};

}  // namespace Dervanto
