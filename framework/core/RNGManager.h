// The shared random sources.
#pragma once

namespace Dervanto {

enum class pRNGs {
  RngNativeDotNet = 0,           // The engine's.
  RngMersenneTwister = 1,        // One stream for the whole run, seeded once.
  RngCryptoServiceProvider = 2,  // RNCrypto.
};

class RNGManager {
 public:
  // From min up to, not including, max; 0 for an unknown generator. For an empty range the engine's generator
  // gives min, and the other two throw std::invalid_argument.
  static int getRandomRange(pRNGs activeRNG, int min, int max);
};

class RNCrypto {
 public:
  // Uniform from min up to, not including, max.
  static int GetRandomIntBetween(int min, int max);
};

}  // namespace Dervanto
