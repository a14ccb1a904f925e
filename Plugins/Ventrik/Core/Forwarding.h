// Turns a parameter list of Operations.def into the other forms that forwarding code needs:
//
//   VENTRIK_MOVED(Text name, int count)     std::move(name), std::move(count)
//   VENTRIK_MEMBERS(Text name, int count)   Text name; int count;
#pragma once

#include <utility>

#define VENTRIK_MOVED(...) VENTRIK_EACH(VENTRIK_MOVE, VENTRIK_COMMA, __VA_ARGS__)
#define VENTRIK_MEMBERS(...) VENTRIK_EACH(VENTRIK_MEMBER, VENTRIK_NOTHING, __VA_ARGS__)

#define VENTRIK_MEMBER(parameter) parameter;
// Pasted onto the parameter's type, the prefix makes one of the empty macros below, which leaves the name.
#define VENTRIK_MOVE(parameter) std::move(VENTRIK_DROP_##parameter)
#define VENTRIK_DROP_Text
#define VENTRIK_DROP_int
#define VENTRIK_DROP_Long
#define VENTRIK_DROP_float
#define VENTRIK_DROP_double
#define VENTRIK_DROP_bool
#define VENTRIK_DROP_UserLoginMethod
#define VENTRIK_DROP_Fields

// A macro cannot call itself, so each step leaves the next one for a later rescan. There are rescans enough
// for sixteen parameters.
#define VENTRIK_EACH(apply, join, ...) __VA_OPT__(VENTRIK_RESCAN(VENTRIK_STEP(apply, join, __VA_ARGS__)))
#define VENTRIK_STEP(apply, join, first, ...) \
  apply(first) __VA_OPT__(join() VENTRIK_NEXT VENTRIK_CALL(apply, join, __VA_ARGS__))
#define VENTRIK_NEXT() VENTRIK_STEP
#define VENTRIK_CALL ()
#define VENTRIK_COMMA() ,
#define VENTRIK_NOTHING()
#define VENTRIK_RESCAN(...) VENTRIK_RESCAN4(VENTRIK_RESCAN4(VENTRIK_RESCAN4(VENTRIK_RESCAN4(__VA_ARGS__))))
#define VENTRIK_RESCAN4(...) VENTRIK_RESCAN1(VENTRIK_RESCAN1(VENTRIK_RESCAN1(VENTRIK_RESCAN1(__VA_ARGS__))))
#define VENTRIK_RESCAN1(...) __VA_ARGS__
