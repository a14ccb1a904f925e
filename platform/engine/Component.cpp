/*
 * Hands a component's requests to the running game's lifecycle, routines and timers, naming the
 * component as the owner, so these calls need a running game.
 */
#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/engine/Runtime.h"

namespace engine {

std::string Component::Describe() const {
  const char* mangled = typeid(*this).name();
  // The demangler allocates with malloc, hence free as the deleter, and returns null on failure,
  // when the mangled name is used.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                    std::free);
  return fmt::format("{} on {}", name ? name.get() : mangled, object_->Path());
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Runtime::Get().lifecycle.Sync(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !dying_ && object_->IsActiveInTree(); }

void Component::Destroy() { Runtime::Get().lifecycle.Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Runtime::Get().routines.Start(*this, std::move(routine));
}

void Component::StopRoutines() { Runtime::Get().routines.StopAll(*this); }

Timer Component::Invoke(double delay, std::function<void()> call) {
  return InvokeRepeating(delay, 0, std::move(call));
}

Timer Component::InvokeRepeating(double delay, double interval, std::function<void()> call) {
  Runtime& runtime = Runtime::Get();
  // The due moment is in game time, so at a time scale of 0.5 a delay of 2 takes 4 real seconds.
  return runtime.timers.Add({std::move(call), runtime.time + delay, interval, this, true});
}

}  // namespace engine
