/*
 * Draws from the single generator in Runtime, so the order of calls decides what each caller gets.
 * Without a seed in the host's settings, SecureRandomBytes, and with it NewGuid, reads the
 * system's device instead.
 */
#include "platform/engine/Random.h"

#include "platform/engine/Runtime.h"

namespace engine {

int RandomInt(int min, int max) {
  // The distribution includes both its ends, hence max - 1: a call with 0 and 3 gives 0, 1 or 2.
  return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(Runtime::Get().random);
}

float RandomFloat(float min, float max) {
  return Lerp(min, max, std::uniform_real_distribution<float>()(Runtime::Get().random));
}

std::uint32_t RandomSeed() { return static_cast<std::uint32_t>(Runtime::Get().random()); }

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (GetHost().seed) {
    // Takes the low eight bits of a fresh draw per byte, so 16 bytes advance the shared generator
    // 16 times.
    for (char& byte : bytes) byte = static_cast<char>(RandomSeed());
  } else {
    std::random_device device("/dev/urandom");
    for (char& byte : bytes) byte = static_cast<char>(device());
  }
  return bytes;
}

std::string NewGuid() {
  std::string bytes = SecureRandomBytes(16);
  // The version and variant bits of a random GUID.
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
  std::string guid;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) guid += '-';
    guid += fmt::format("{:02x}", static_cast<unsigned char>(bytes[i]));
  }
  return guid;
}

}  // namespace engine
