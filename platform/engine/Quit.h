// How the game asks whoever runs its frames to end it, in the ordinary way, after the present frame.
#pragma once

#include "platform/engine/PerGame.h"

namespace engine {

namespace detail {
struct QuitRequest {
  bool made = false;
};
}  // namespace detail

inline void RequestQuit() { PerGame<detail::QuitRequest>().made = true; }
inline bool IsQuitRequested() { return PerGame<detail::QuitRequest>().made; }

}  // namespace engine
