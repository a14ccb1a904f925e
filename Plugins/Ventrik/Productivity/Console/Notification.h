// A list of handlers that any thread may join or leave, called in the order they subscribed.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Kelmar {

template <class... Args>
class Notification {
 public:
  using Handler = std::function<void(Args...)>;
  using Subscription = std::shared_ptr<const Handler>;

  Subscription Subscribe(Handler handler) {
    const auto subscription = std::make_shared<const Handler>(std::move(handler));
    Change([&](List& list) { list.push_back(subscription); });
    return subscription;
  }

  void Unsubscribe(const Subscription& subscription) {
    Change([&](List& list) { std::erase(list, subscription); });
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> list = handlers_.load();
    for (const Subscription& handler : *list) (*handler)(args...);
  }

 private:
  using List = std::vector<Subscription>;

  // Edits a copy, and starts again if another thread has swapped the list meanwhile.
  template <class Edit>
  void Change(Edit edit) {
    std::shared_ptr<const List> seen = handlers_.load();
    for (;;) {
      auto changed = std::make_shared<List>(*seen);
      edit(*changed);
      if (handlers_.compare_exchange_weak(seen, std::move(changed))) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> handlers_{std::make_shared<const List>()};
};

}  // namespace Kelmar
