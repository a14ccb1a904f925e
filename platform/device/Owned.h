// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace device {

template <auto Free>
struct Freer {
  template <class T>
  void operator()(T* thing) const {
    Free(thing);
  }
};

// As in Owned<SDL_Surface, SDL_FreeSurface>.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

}  // namespace device
