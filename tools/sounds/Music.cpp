// Sixteen bars of bossa nova for electric piano, bass, shaker and vibraphone.
#include "tools/sounds/Clips.h"

namespace sounds {
namespace {

// At 112 beats a minute a beat lasts about 0.536 s and a bar about 2.14 s.
constexpr double kBeat = 60.0 / 112;
constexpr double kBar = 4 * kBeat;

// The bass plays the root and the fifth, the piano the voicing. The fifth may lie below the root,
// as in A minor: 45 and 40.
struct Chord {
  double root;
  double fifth;
  std::vector<double> voicing;
};

// Where it falls in the bar and how long it rings, in beats.
struct Stroke {
  // Beats count from 0. A stroke may ring past its bar: one at 2.5 that lasts 3 ends in the next
  // bar, at beat 1.5. The piano's strokes leave the pitch at 0, since their notes come from the
  // chord.
  double beat;
  double length;
  double pitch = 0;
};

struct Bar {
  const Chord& chord;
  std::vector<Stroke> melody;
};

const Chord kCMajor9{36, 43, {52, 55, 59, 62}};
const Chord kAMinor9{45, 40, {55, 59, 60, 64}};
const Chord kDMinor9{38, 45, {53, 57, 60, 64}};
const Chord kG13{43, 38, {53, 57, 59, 64}};
const Chord kEMinor7{40, 47, {55, 59, 62, 64}};
const Chord kA7{45, 40, {55, 57, 61, 64}};
const Chord kFMajor9{41, 48, {57, 60, 64, 67}};
const Chord kFMinor6{41, 48, {56, 60, 62, 65}};

const Bar kScore[] = {
    {kCMajor9, {{0, 2, 76}, {1.5, 1, 79}, {2.5, 3, 74}}},
    {kAMinor9, {{2, 1, 71}, {2.5, 1, 72}, {3.5, 2, 76}}},
    {kDMinor9, {{1, 1, 77}, {1.5, 1.5, 76}, {2.5, 3, 72}}},
    {kG13, {{2, 1, 69}, {3, 1.5, 71}}},
    {kEMinor7, {{0, 2, 74}, {1.5, 1, 79}, {2.5, 3, 76}}},
    {kA7, {{2, 1, 73}, {2.5, 1, 76}, {3.5, 2, 79}}},
    {kDMinor9, {{1, 1, 77}, {1.5, 1.5, 74}, {2.5, 2, 69}}},
    {kG13, {{0, 4, 76}}},
    {kFMajor9, {{0, 2, 81}, {1.5, 1, 79}, {2.5, 3, 76}}},
    {kFMinor6, {{1, 1, 80}, {1.5, 1.5, 77}, {2.5, 3, 74}}},
    {kEMinor7, {{1, 1, 79}, {1.5, 1.5, 76}, {2.5, 3, 71}}},
    {kAMinor9, {{2, 1, 69}, {2.5, 1, 72}, {3.5, 2, 76}}},
    {kDMinor9, {{1, 1, 77}, {1.5, 1.5, 81}, {2.5, 3, 76}}},
    {kG13, {{1, 1, 74}, {2, 1, 76}, {3, 1.5, 71}}},
    {kCMajor9, {{0, 4, 72}}},
    {kG13, {{2.5, 1, 71}, {3, 1.5, 74}}},
};

// The piano's rhythm takes two bars.
const std::vector<Stroke> kPianoRhythm[] = {{{0, 1.6}, {1.5, 1.4}, {3, 1.1}}, {{0.5, 1.8}, {2.5, 1.6}}};

void PlayBar(Track& track, const Bar& bar, int number) {
  const auto at = [number](double beat) { return number * kBar + beat * kBeat; };
  for (const Stroke& stroke : kPianoRhythm[number % 2]) {
    track.Run(kPiano, at(stroke.beat), 0.009, bar.chord.voicing, stroke.length * kBeat, 0.17);
  }
  // Notes ring 1.3 times their written length, so that neighbours overlap.
  for (const Stroke& note : bar.melody)
    track.Note(kVibes, at(note.beat), note.pitch, 1.3 * note.length * kBeat, 0.42);

  track.Note(kBass, at(0), bar.chord.root, 1.5 * kBeat, 0.6);
  track.Note(kBass, at(1.5), bar.chord.root, 0.5 * kBeat, 0.35);
  track.Note(kBass, at(2), bar.chord.fifth, 1.5 * kBeat, 0.52);
  track.Note(kBass, at(3.5), bar.chord.fifth, 0.5 * kBeat, 0.3);

  for (int eighth = 0; eighth < 8; ++eighth) {
    // The division is by 2.0 because whole numbers would put two eighths on the same beat. The
    // offbeats are the louder ones.
    track.Hiss(at(eighth / 2.0), 0.09, 6000, 5000, eighth % 2 ? 0.07 : 0.04, 0.25);
  }
}

}  // namespace

void ComposeMusic(Track& track) {
  int number = 0;
  for (const Bar& bar : kScore) PlayBar(track, bar, number++);
  // The echoes go in before the loop, so that they and the notes that outlast bar sixteen carry
  // over into the beginning. The count of bars must stay even, or the two-bar piano rhythm breaks
  // at the seam.
  track.Reverberate(0.7, 1.4);
  track.Loop(number * kBar);
}

}  // namespace sounds
