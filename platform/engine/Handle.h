// Weak references. The tree owns objects and components; everything else holds a Handle, which reads as
// empty once its target is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// A place in the table of living things. Its generation changes whenever the place is given up.
struct Slot {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool IsLive() const { return generation != 0 && generations[index] == generation; }
  bool operator==(const Slot&) const = default;

  static inline std::vector<std::uint32_t> generations;
};

// Base of whatever a Handle can refer to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Slot slot() const { return slot_; }
  // What to call it in the log.
  virtual std::string Describe() const = 0;

 protected:
  Tracked();
  ~Tracked() { Retire(); }
  // Empties every handle to this, ahead of the destructor.
  void Retire();

 private:
  Slot slot_;
};

[[noreturn]] void ThrowEmptyHandle();

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), slot_(target ? target->slot() : Slot{}) {}
  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
  Handle(U& target) : Handle(static_cast<T*>(&target)) {}
  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const { return slot_.IsLive() ? target_ : nullptr; }
  explicit operator bool() const { return slot_.IsLive(); }

  // Following an empty handle throws std::logic_error rather than touching freed memory.
  T& operator*() const {
    if (!slot_.IsLive()) ThrowEmptyHandle();
    return *target_;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  Slot slot_;
};

}  // namespace engine
