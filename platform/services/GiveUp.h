// How long the game waits for an outside service, so that one which stays silent blocks nothing.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Timer.h"

namespace services {

inline constexpr double kGiveUpSeconds = 3;

// Wraps the callback of a request. It is then called exactly once: with the service's first answer, or with
// `fallback` when kGiveUpSeconds of real time pass without one.
template <class Answer>
std::function<void(Answer)> AnswerOrGiveUp(std::function<void(Answer)> callback, Answer fallback) {
  auto waiting = std::make_shared<std::function<void(Answer)>>(std::move(callback));
  auto once = [waiting](Answer answer) {
    if (auto call = std::exchange(*waiting, nullptr)) call(std::move(answer));
  };
  engine::Post([once, fallback] { once(fallback); }, kGiveUpSeconds);
  return once;
}

}  // namespace services
