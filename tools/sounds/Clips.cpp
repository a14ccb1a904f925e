/*
 * Pairs each sound's name with a target loudness and a function that composes it on an empty
 * track. The sounds program walks the table in order, runs the composer, sets the loudness and
 * writes the result under the name. Levels inside a composer therefore only balance its parts
 * against each other. Notes go in first and Reverberate or Loop last, because those two rework
 * what the track already holds.
 */
#include "tools/sounds/Clips.h"

namespace sounds {
namespace {

// The more often a sound is heard, the quieter it is.
constexpr double kTick = -27;
constexpr double kTouch = -23;
constexpr double kEvent = -20;
constexpr double kPrize = -17;
constexpr double kBackground = -24;

// Coins fall about 60 ms apart, but every third gap is shorter: the stumble cycles through 0, 11
// and 22 ms, so the gaps are 71, 71 and 38 ms. Each coin is quieter than the one before: of nine,
// the last has 0.38 of the level.
void CoinShower(Track& track, double start, int coins, double level) {
  constexpr double kPitches[] = {91, 96, 88, 93, 98, 91, 100, 93, 96};
  for (int i = 0; i < coins; ++i) {
    const double stumble = 0.011 * (i * 7 % 3);
    track.Note(kCoin, start + 0.06 * i + stumble, kPitches[i % std::size(kPitches)], 0.22,
               level * (1 - 0.7 * i / coins));
  }
}

void HornChord(Track& track, double start, const std::vector<double>& pitches, double length) {
  track.Run(kHorn, start, 0.004, pitches, length, 0.4);
}

// The lambdas capture nothing, so they convert to the plain function pointers that Clip holds.
// Names become file names and must differ, or a later sound overwrites an earlier one.
constexpr Clip kClips[] = {
    {"click", kTouch, [](Track& t) { t.Note(kWood, 0, 79, 0.06, 1, -3); }},
    {"select", kTouch,
     [](Track& t) {
       t.Run(kMarimba, 0, 0.05, {76, 81}, 0.14);
     }},
    {"error", kEvent,
     [](Track& t) {
       t.Run(kPiano, 0, 0.12, {57, 53}, 0.2);
     }},
    {"coin", kTouch,
     [](Track& t) {
       t.Run(kCoin, 0, 0.05, {91, 96}, 0.28);
     }},
    {"collect", kEvent,
     [](Track& t) {
       t.Run(kMarimba, 0, 0.05, {72, 79, 84}, 0.3);
       CoinShower(t, 0.06, 9, 0.55);
       t.Reverberate(0.5, 0.4);
     }},
    {"purchase", kPrize,
     [](Track& t) {
       t.Hiss(0, 0.08, 1800, 3200, 1.2);
       t.Note(kWood, 0, 60, 0.1);
       t.Run(kBell, 0.1, 0.03, {84, 88, 91}, 0.8, 0.6);
       CoinShower(t, 0.3, 7, 0.3);
       t.Reverberate(0.6, 0.5);
     }},
    {"level_up", kPrize,
     [](Track& t) {
       t.Run(kBell, 0, 0.07, {67, 72, 76, 79, 84, 88}, 0.45, 0.7);
       // The chord starts at 0.42, where a seventh bell of the run would have come.
       HornChord(t, 0.42, {60, 67, 72, 76}, 0.8);
       t.Run(kBell, 0.5, 0.1, {91, 96}, 0.7, 0.35);
       t.Reverberate(0.7, 0.6);
     }},
    {"card_deal", kTick,
     [](Track& t) {
       t.Hiss(0, 0.09, 3400, 1400, 1, 0.4);
       t.Note(kWood, 0.06, 55, 0.05, 0.2);
     }},
    {"card_flip", kTick,
     [](Track& t) {
       t.Hiss(0, 0.06, 1200, 3200, 1, 0.5);
       t.Note(kWood, 0.045, 67, 0.045, 0.3);
     }},
    {"card_hold", kTouch,
     [](Track& t) {
       t.Note(kWood, 0, 64, 0.06, 0.7);
       t.Note(kMarimba, 0.01, 79, 0.16);
     }},
    {"bet", kTouch,
     [](Track& t) {
       t.Run(kWood, 0, 0.04, {88, 91}, 0.05);
     }},
    {"win_small", kEvent,
     [](Track& t) {
       t.Run(kBell, 0, 0.08, {76, 79, 84}, 0.45);
       t.Reverberate(0.5, 0.4);
     }},
    {"win_big", kPrize,
     [](Track& t) {
       t.Run(kBell, 0, 0.09, {72, 76, 79, 84, 79, 84, 88}, 0.5, 0.7);
       // The two chords land with the fourth bell (3 * 0.09 = 0.27) and the seventh (0.54). A
       // change to the bells' step has to move them too.
       HornChord(t, 0.27, {55, 62, 67, 71}, 0.25);
       HornChord(t, 0.54, {48, 64, 67, 72}, 0.9);
       CoinShower(t, 0.65, 12, 0.3);
       t.Reverberate(0.7, 0.6);
     }},
    {"jackpot", kPrize,
     [](Track& t) {
       for (double start : {0.0, 0.13, 0.26}) HornChord(t, start, {60, 64, 67}, 0.13);
       HornChord(t, 0.4, {53, 65, 69, 72}, 0.42);
       HornChord(t, 0.8, {55, 67, 71, 74}, 0.42);
       HornChord(t, 1.2, {48, 60, 67, 72, 76}, 1.5);
       // The bells follow the horns: four notes over the chord at 0.4, four over the one at 0.8,
       // and the ninth at 1.2 with the last chord.
       t.Run(kBell, 0.4, 0.1, {77, 81, 84, 89, 79, 83, 86, 91, 96}, 0.6, 0.45);
       CoinShower(t, 1.25, 24, 0.35);
       t.Reverberate(0.8, 0.8);
     }},
    {"lose", kTouch,
     [](Track& t) {
       t.Run(kPiano, 0, 0.14, {64, 60, 57}, 0.4);
       t.Reverberate(0.4, 0.3);
     }},
    {"rollup", kTick,
     [](Track& t) {
       t.Note(kCoin, 0, 88, 0.06);
       // The note is over after 60 ms, so the loop wraps nothing and adds 15 ms of silence.
       t.Loop(0.075);
     }},
    {"ball_drop", kTick, [](Track& t) { t.Note(kMarimba, 0, 62, 0.09, 1, 12); }},
    {"ball_hit", kEvent,
     [](Track& t) {
       t.Run(kBell, 0, 0.03, {84, 91}, 0.3);
     }},
    {"ball_miss", kTick, [](Track& t) { t.Note(kWood, 0, 60, 0.1, 1, -3); }},
    {"pick", kTouch, [](Track& t) { t.Note(kMarimba, 0, 79, 0.1, 1, 2); }},
    {"wheel_tick", kTick,
     [](Track& t) {
       t.Note(kWood, 0, 86, 0.035);
       t.Hiss(0, 0.015, 3000, 2400, 0.5);
     }},
    {"bonus", kPrize,
     [](Track& t) {
       t.Run(kVibes, 0, 0.05, {67, 69, 72, 74, 76, 79, 81, 84, 86, 88}, 0.4, 0.6);
       t.Run(kBell, 0.52, 0.02, {72, 79, 84, 91}, 0.9, 0.5);
       t.Reverberate(0.8, 0.6);
     }},
    // Last, because the build takes it as the sign that all were written.
    {"music", kBackground, ComposeMusic},
};

}  // namespace

std::span<const Clip> Clips() { return kClips; }

}  // namespace sounds
