#include "platform/engine/Handle.h"

#include <stdexcept>

namespace engine {
namespace {

// The table belongs to the process rather than to a game, so a handle that outlives its game is still safe.
std::vector<std::uint32_t> freeIndices;

}  // namespace

Tracked::Tracked() {
  if (freeIndices.empty()) {
    freeIndices.push_back(static_cast<std::uint32_t>(Slot::generations.size()));
    Slot::generations.push_back(1);
  }
  slot_ = {freeIndices.back(), Slot::generations[freeIndices.back()]};
  freeIndices.pop_back();
}

void Tracked::Retire() {
  if (!slot_.IsLive()) return;
  // A place whose generations have run out is never used again.
  if (++Slot::generations[slot_.index] != 0) freeIndices.push_back(slot_.index);
}

void ThrowEmptyHandle() {
  throw std::logic_error("followed an empty handle: set the field in its template, or test it before use");
}

}  // namespace engine
