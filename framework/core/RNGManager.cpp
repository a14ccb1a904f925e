/*
 * Draws integers in a half-open range from the generator that the caller names. The twister's
 * state lives with the game and advances with each draw, while RNCrypto asks the engine for fresh
 * bytes every time.
 */
#include "framework/core/RNGManager.h"

#include <cstdint>
#include <random>
#include <stdexcept>

#include "platform/engine/PerGame.h"
#include "platform/engine/Random.h"

namespace Dervanto {
namespace {

constexpr std::uint64_t kTwoToThe31 = std::uint64_t{1} << 31;

struct Twister {
  std::mt19937 rng{engine::RandomSeed() % kTwoToThe31};
};

std::uint64_t Span(int min, int max) {
  if (max <= min) throw std::invalid_argument("max: must be above min");
  // Widened before subtracting, because the distance between two ints can exceed the range of int.
  return std::int64_t{max} - min;
}

int Offset(int min, std::uint64_t steps) { return static_cast<int>(min + static_cast<std::int64_t>(steps)); }

std::uint32_t SecureWord() {
  std::uint32_t word = 0;
  int shift = 0;
  for (const unsigned char byte : engine::SecureRandomBytes(4)) {
    word |= std::uint32_t{byte} << shift;
    shift += 8;
  }
  return word;
}

}  // namespace

int RNGManager::getRandomRange(pRNGs activeRNG, int min, int max) {
  switch (activeRNG) {
    case pRNGs::RngNativeDotNet:
      return engine::RandomInt(min, max);
    case pRNGs::RngMersenneTwister: {
      const std::uint64_t span = Span(min, max);
      // Scales the 32-bit draw by the span and keeps the upper half: with a span of 10, a draw of
      // 2^31 gives 5.
      return Offset(min, engine::PerGame<Twister>().rng() * span >> 32);
    }
    case pRNGs::RngCryptoServiceProvider:
      return RNCrypto::GetRandomIntBetween(min, max);
  }
  return 0;
}

int RNCrypto::GetRandomIntBetween(int min, int max) {
  const std::uint64_t span = Span(min, max);
  // Draws past the last whole multiple of the span would favour the low results. A span above 2^31 has no
  // multiple below 2^31, and is its own limit.
  const std::uint64_t limit = span > kTwoToThe31 ? span : kTwoToThe31 / span * span;
  // For a span of 10 the limit is 2147483640, so about half of all words are drawn again.
  std::uint32_t word = SecureWord();
  while (word >= limit) word = SecureWord();
  return Offset(min, word % span);
}

}  // namespace Dervanto
