// Synthesises every sound of the game into a folder, as <name>.wav. The build runs it.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/sounds/Clips.h"

namespace {

// Sixteen-bit mono PCM.
std::string EncodeWave(const std::vector<double>& samples) {
  std::string bytes;
  // Writes the lowest byte first, as the format demands, whatever the machine's own order.
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  constexpr int kSampleSize = 2;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * kSampleSize);

  bytes += "RIFF";
  // The bytes that follow this field: 36 of header and then the samples.
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // The size of this chunk.
  put(1, 2);   // PCM.
  put(1, 2);   // Channels.
  put(sounds::kSampleRate, 4);
  put(sounds::kSampleRate * kSampleSize, 4);
  put(kSampleSize, 2);
  put(8 * kSampleSize, 2);
  bytes += "data";
  put(dataSize, 4);
  // A negative sample keeps its two's complement in the low two bytes: -1 becomes -32767 and is
  // written as 01 80. Samples must lie within -1 and 1, which the peak limit in SetLoudness
  // ensures.
  for (double sample : samples) put(static_cast<std::uint32_t>(std::lround(sample * 32767)), kSampleSize);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: tarsivo-sounds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // A folder that can't be made shows up when the first file fails to open, so this error is not
  // looked at.
  std::error_code reportedByTheFirstWrite;
  std::filesystem::create_directories(folder, reportedByTheFirstWrite);

  for (const sounds::Clip& clip : sounds::Clips()) {
    sounds::Track track;
    clip.compose(track);
    track.SetLoudness(clip.loudness);

    const std::filesystem::path path = folder / (std::string(clip.name) + ".wav");
    std::ofstream file(path, std::ios::binary);
    // Without the flush, a full disk could go unnoticed until the destructor, which reports
    // nothing.
    if (!(file << EncodeWave(track.samples()) << std::flush)) {
      std::cerr << "Cannot write " << path
                << ". Check that the folder is writable and the disk is not full.\n";
      return 1;
    }
  }
}
