// The engine's random source. With a fixed seed, everything drawn from it repeats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Uniform from min up to, not including, max; min when the range is empty.
int RandomInt(int min, int max);
// Uniform from min to max.
float RandomFloat(float min = 0, float max = 1);
// A seed for another generator.
std::uint32_t RandomSeed();
// Bytes from the system's cryptographic source, unless the game was given a seed.
std::string SecureRandomBytes(std::size_t count);
// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

}  // namespace engine
