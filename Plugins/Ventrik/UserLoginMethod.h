// The ways a player can log in, as analytics reports them.
#pragma once

#include <cstdint>

enum class UserLoginMethod : std::int32_t { Facebook = 1, Apple = 2, Google = 3, Email = 4, Custom = 5 };
