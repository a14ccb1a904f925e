// A list of listeners, called in the order they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  // For a listener that captures nothing which could die before the signal does.
  void Listen(std::function<void(Args...)> listener) { listeners_.push_back({{}, std::move(listener)}); }

  // Listens for as long as `owner` lives. `handler` is one of its methods or any callable; either may leave
  // out the signal's arguments.
  template <class Owner, class Handler>
  void Listen(Owner& owner, Handler handler) {
    std::erase_if(listeners_, [](const Listener& listener) { return listener.IsDead(); });
    listeners_.push_back({owner.slot(), [&owner, handler]([[maybe_unused]] Args... args) mutable {
                            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                              (void)owner;
                              if constexpr (std::is_invocable_v<Handler, Args...>) {
                                handler(args...);
                              } else {
                                handler();
                              }
                            } else if constexpr (std::is_invocable_v<Handler, Owner&, Args...>) {
                              (owner.*handler)(args...);
                            } else {
                              (owner.*handler)();
                            }
                          }});
  }

  void Clear() { listeners_.clear(); }
  bool HasListeners() const { return !listeners_.empty(); }

  // Listeners added or removed meanwhile count from the next time.
  void Emit(Args... args) const {
    for (const Listener& listener : std::vector<Listener>(listeners_)) {
      if (!listener.IsDead()) listener.call(args...);
    }
  }

 private:
  struct Listener {
    bool IsDead() const { return owner != Slot{} && !owner.IsLive(); }
    Slot owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace engine
