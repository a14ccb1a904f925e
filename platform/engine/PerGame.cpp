/*
 * Numbers keys once for the whole process but keeps the values in the running Runtime, so a key
 * outlives a game and its value does not.
 */
#include "platform/engine/PerGame.h"

#include "platform/engine/Runtime.h"

namespace engine::detail {

std::size_t NewPerGameKey() {
  static std::size_t next = 0;
  return next++;
}

void* FindPerGame(std::size_t key) {
  const auto& values = Runtime::Get().perGameByKey;
  return key < values.size() ? values[key] : nullptr;
}

void* KeepPerGame(std::size_t key, void* value, void (*destroy)(void*)) {
  Runtime& runtime = Runtime::Get();
  runtime.perGameInOrder.push_back({key, {value, destroy}});
  // A new game may meet key 5 first; slots 0 to 4 then become null, which PerGame takes as not yet
  // made.
  if (runtime.perGameByKey.size() <= key) runtime.perGameByKey.resize(key + 1);
  return runtime.perGameByKey[key] = value;
}

}  // namespace engine::detail
