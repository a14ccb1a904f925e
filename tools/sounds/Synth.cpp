/*
 * Builds a sound by adding samples to one buffer that grows as needed. Note and Hiss each hand a
 * wave to Mix, which places it and fades both its ends; Run is a series of Notes. Reverberate,
 * Loop and SetLoudness rework the whole buffer, so they act only on what was added before them,
 * and SetLoudness belongs at the end.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sounds {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPeakLimit = 0.6;  // Leaves the mixer room for sounds that overlap.
constexpr double kHighestPartial = 12000;

std::size_t Count(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// From 0 to 1, with no corner at either end.
double Ramp(double t) { return t >= 1 ? 1 : 0.5 - 0.5 * std::cos(kPi * t); }

}  // namespace

const Instrument kBell{0.003, {{1, 1, 1}, {2, 0.28, 1.6}, {3, 0.1, 2.4}, {4.2, 0.05, 4}}};
// The partial at 1.004 beats against the first: at pitch 91, about 1568 Hz, some six times a
// second.
const Instrument kCoin{0.002, {{1, 1, 1}, {1.004, 0.4, 1}, {2.76, 0.2, 2}, {5.4, 0.06, 4}}};
const Instrument kMarimba{0.003, {{1, 1, 1.2}, {4, 0.2, 5}, {9.2, 0.03, 12}}};
const Instrument kWood{0.0015, {{1, 1, 1.4}, {1.58, 0.35, 2.2}, {2.7, 0.16, 3.4}}};
const Instrument kPiano{0.008, {{1, 1, 0.6}, {1.002, 0.3, 0.6}, {2, 0.3, 1}, {3, 0.1, 1.8}, {7, 0.02, 7}}};
const Instrument kVibes{0.005, {{1, 1, 0.7}, {1.005, 0.22, 0.7}, {4, 0.11, 3}}};
const Instrument kBass{0.012, {{1, 1, 0.5}, {2, 0.45, 0.8}, {3, 0.18, 1.4}, {4, 0.06, 2.2}}};
const Instrument kHorn{0.03, {{1, 1, 0.3}, {2, 0.5, 0.4}, {3, 0.28, 0.5}, {4, 0.13, 0.7}, {5, 0.05, 0.9}}};

// The wave is called once for each sample, in order of time, and Note and Hiss rely on that to
// carry their phase and filter from one sample to the next. The release takes the last 30% of the
// length: a note of 0.1 s starts to fade at 0.07 s.
template <class Wave>
void Track::Mix(double start, double length, double attack, Wave wave) {
  const std::size_t first = Count(start);
  const std::size_t count = Count(length);
  samples_.resize(std::max(samples_.size(), first + count));
  const double release = 0.3 * length;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    samples_[first + i] += wave(time) * Ramp(time / attack) * Ramp((length - time) / release);
  }
}

void Track::Note(const Instrument& instrument, double start, double pitch, double length, double level,
                 double bend) {
  const double hertz = 440 * std::exp2((pitch - 69) / 12);
  double phase = 0;
  Mix(start, length, instrument.attack, [&](double time) {
    const double progress = time / length;
    // The phase is summed step by step, so that a bend changes the pitch without a jump in the
    // wave. The partials multiply this one phase and so bend together.
    phase += 2 * kPi * hertz * std::exp2(bend * progress / 12) / kSampleRate;
    double sum = 0;
    for (const auto& partial : instrument.partials) {
      // The test uses the pitch before any bend. The coin's highest partial, at 5.4, sounds at
      // pitch 96 (about 11300 Hz) and is dropped at 98 (about 12690 Hz).
      if (hertz * partial.ratio > kHighestPartial) continue;
      sum += partial.level * std::exp(-4 * partial.fade * progress) * std::sin(phase * partial.ratio);
    }
    return level * sum;
  });
}

void Track::Run(const Instrument& instrument, double start, double step, const std::vector<double>& pitches,
                double length, double level) {
  for (double pitch : pitches) {
    Note(instrument, start, pitch, length, level);
    start += step;
  }
}

void Track::Hiss(double start, double length, double fromHertz, double toHertz, double level, double swell) {
  // Each hiss on a track gets noise of its own, yet a new track counts from 1 again, so a sound
  // comes out the same on every run.
  std::mt19937 random(noiseSeed_++);
  // A state-variable filter, which is stable up to about a sixth of the sample rate.
  double low = 0;
  double band = 0;
  Mix(start, length, swell * length, [&](double time) {
    const double progress = time / length;
    const double tuning = 2 * std::sin(kPi * std::lerp(fromHertz, toHertz, progress) / kSampleRate);
    const double noise = 2.0 * random() / std::mt19937::max() - 1;
    low += tuning * band;
    band += tuning * (noise - low - 0.7 * band);
    return level * band * std::exp(-3 * progress);
  });
}

void Track::Reverberate(double amount, double tail) {
  // Every delay reads this copy, not the samples that the others have already added to, so the six
  // work side by side.
  std::vector<double> dry = samples_;
  dry.resize(dry.size() + Count(tail));
  samples_ = dry;
  // Delays with no common factor, so that the echoes blur rather than ring.
  constexpr std::size_t kDelays[] = {1307, 1637, 1811, 1931, 2293, 2677};
  for (std::size_t delay : kDelays) {
    // Chosen so that an echo falls to a thousandth, or 60 dB, after `tail` seconds: a delay of
    // 1307 with a tail of 0.4 s keeps about 0.6 on each trip. The tail must be longer than zero.
    const double feedback = std::pow(0.001, static_cast<double>(delay) / Count(tail));
    std::vector<double> echo(dry.size());
    double dulled = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
      // A low-pass filter inside the feedback, so each trip round the delay comes back duller.
      dulled += 0.45 * (dry[i - delay] + echo[i - delay] - dulled);
      echo[i] = feedback * dulled;
      // Fades the echoes out over the last quarter of the tail, since they have not quite died by
      // its end.
      const double closing = Ramp(static_cast<double>(dry.size() - i) / Count(tail / 4));
      samples_[i] += amount * closing * echo[i] / std::size(kDelays);
    }
  }
}

// The length must come to at least one sample. What rings on for several lengths is folded back
// several times, and a track that is too short is padded with silence.
void Track::Loop(double length) {
  const std::size_t count = Count(length);
  for (std::size_t i = count; i < samples_.size(); ++i) samples_[i % count] += samples_[i];
  samples_.resize(count);
}

void Track::SetLoudness(double decibels) {
  const std::size_t window = Count(0.05);
  double energy = 0;
  double mostEnergy = 0;
  double peak = 0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    energy += samples_[i] * samples_[i];
    // Keeps a running sum over the last 50 ms. A sound shorter than that is still averaged over
    // the whole window, so its silence counts against it.
    if (i >= window) energy -= samples_[i - window] * samples_[i - window];
    mostEnergy = std::max(mostEnergy, energy);
    peak = std::max(peak, std::abs(samples_[i]));
  }
  // The track must hold some sound, since both sides divide by what was measured. A target of -20
  // dB means a root mean square of 0.1, unless the peak would then pass the limit.
  const double gain =
      std::min(std::pow(10, decibels / 20) / std::sqrt(mostEnergy / window), kPeakLimit / peak);
  for (double& sample : samples_) sample *= gain;
}

}  // namespace sounds
