// One event of a hub: an ordered list of subscribers.
//
//   GameNotifications::SpinEventHandler().Subscribe(*this, &KenoScene::OnDealButton);
//
// A raise walks the list as it stood when the raise began, and allocates nothing. A subscriber whose owner is
// gone is skipped. One that throws ends the raise, and the exception reaches the raiser.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/core/Dervanto.h"

namespace Dervanto {

using Callback = std::function<void()>;

template <class Signature>
class Event;

template <class... Args>
class Event<void(Args...)> {
 public:
  using Function = void (*)(Args...);

  // `handler` is a method of `owner`, or any callable (which then cannot be unsubscribed). Subscribing twice
  // means being called twice.
  template <class Owner, class Handler>
  void Subscribe(Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      if (handler == nullptr) return;
      Append({owner.slot(), handler, [&owner, handler](Args... args) { (owner.*handler)(args...); }});
    } else {
      Append({owner.slot(), {}, std::move(handler)});
    }
  }
  void Subscribe(Function function) {
    if (function) Append({{}, function, function});
  }

  // Removes the latest equal subscription, if there is one.
  template <class Owner, class Method>
  void Unsubscribe(const Owner& owner, Method method) {
    RemoveLast(owner.slot(), method);
  }
  void Unsubscribe(Function function) { RemoveLast({}, function); }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> list = list_;
    if (!list) return;
    for (const Subscriber& subscriber : *list) {
      if (!subscriber.IsDead()) subscriber.call(args...);
    }
  }

 private:
  struct Subscriber {
    bool IsDead() const { return owner != Slot{} && !owner.IsLive(); }

    Slot owner;
    std::any identity;
    std::function<void(Args...)> call;
  };
  using List = std::vector<Subscriber>;

  List Living() const {
    List list = list_ ? *list_ : List{};
    std::erase_if(list, [](const Subscriber& subscriber) { return subscriber.IsDead(); });
    return list;
  }

  void Append(Subscriber subscriber) {
    List list = Living();
    list.push_back(std::move(subscriber));
    list_ = std::make_shared<const List>(std::move(list));
  }

  template <class Handler>
  void RemoveLast(Slot owner, Handler handler) {
    List list = Living();
    for (std::size_t i = list.size(); i-- > 0;) {
      const auto* identity = std::any_cast<Handler>(&list[i].identity);
      if (list[i].owner != owner || !identity || *identity != handler) continue;
      list.erase(list.begin() + i);
      list_ = std::make_shared<const List>(std::move(list));
      return;
    }
  }

  std::shared_ptr<const List> list_;
};

}  // namespace Dervanto
