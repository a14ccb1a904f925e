// State that would be static in a program that ran once. It belongs to the running game instead, so a test
// can quit and restart the game in one process. Keep no other mutable statics.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

namespace detail {
std::size_t NewPerGameKey();
void* FindPerGame(std::size_t key);
void* KeepPerGame(std::size_t key, void* value, void (*destroy)(void*));

template <class T>
struct Provided {
  std::shared_ptr<T> service;
};
}  // namespace detail

// The running game's one T, made on first use. It outlives every object; the last made goes first.
template <class T>
T& PerGame() {
  static const std::size_t key = detail::NewPerGameKey();
  void* value = detail::FindPerGame(key);
  if (!value) value = detail::KeepPerGame(key, new T(), [](void* p) { delete static_cast<T*>(p); });
  return *static_cast<T*>(value);
}

// Plugs in the implementation of an interface: an outside service, or what a layer needs of a later one.
template <class Interface>
void Provide(std::shared_ptr<Interface> service) {
  PerGame<detail::Provided<Interface>>().service = std::move(service);
}

// None when nothing was provided.
template <class Interface>
Interface* Service() {
  return PerGame<detail::Provided<Interface>>().service.get();
}

}  // namespace engine
