// A very small synthesiser. Times are seconds, pitches are MIDI note numbers (60 is middle C), and a track is
// mono.
#pragma once

#include <cstddef>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 44100;

// A sum of sine waves, each of which dies away at its own pace.
struct Instrument {
  struct Partial {
    double ratio;  // To the note's frequency.
    double level;
    double fade;  // How many times faster than the note it dies.
  };
  double attack;
  std::vector<Partial> partials;
};

extern const Instrument kBell, kCoin, kMarimba, kWood, kPiano, kVibes, kBass, kHorn;

// Everything that is added starts from silence and returns to it, so nothing clicks.
class Track {
 public:
  // `bend` is the semitones by which the pitch slides over the note's length.
  void Note(const Instrument& instrument, double start, double pitch, double length, double level = 1,
            double bend = 0);
  // Notes one after another, `step` apart.
  void Run(const Instrument& instrument, double start, double step, const std::vector<double>& pitches,
           double length, double level = 1);
  // Noise through a band that sweeps between two frequencies; `swell` is the share of it spent growing
  // louder.
  void Hiss(double start, double length, double fromHertz, double toHertz, double level = 1,
            double swell = 0.1);

  // Adds the echoes of a room, and the time that they take to die.
  void Reverberate(double amount, double tail);
  // Makes the track that long, laying whatever rings on past the end over the beginning.
  void Loop(double length);
  // Brings its loudest twentieth of a second to that level in dBFS, as far as the peaks allow.
  void SetLoudness(double decibels);

  const std::vector<double>& samples() const { return samples_; }

 private:
  // Adds `wave(time)` under an envelope.
  template <class Wave>
  void Mix(double start, double length, double attack, Wave wave);

  std::vector<double> samples_;
  unsigned noiseSeed_ = 1;
};

}  // namespace sounds
