// Answering a request whose result is either a value or the text of an error.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/sandbox/Sandbox.h"
#include "platform/services/GiveUp.h"

namespace sandbox {

struct Outage {
  std::string_view service;  // Its name in services.json.
  const char* whenFailing;
  const char* whenSilent;
};

// `done` is called once, on a later frame: with what `serve` gives, or with the error for the service's
// behaviour.
template <class Result, class Serve>
void Respond(const Outage& outage, std::function<void(Result)> done, Serve serve) {
  const auto answer = services::AnswerOrGiveUp(std::move(done), Result{outage.whenSilent});
  Answer(
      outage.service, [answer, serve] { answer(serve()); },
      [answer, error = outage.whenFailing] { answer({error}); });
}

}  // namespace sandbox
