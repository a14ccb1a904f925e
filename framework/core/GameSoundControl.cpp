/*
 * Keeps the music and sound switches in step between the audio mixer and the stored preferences,
 * and plays one-shot sounds through the one registered instance. OnCreate registers it, and Start
 * then applies the stored choices.
 */
#include "framework/core/GameSoundControl.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/PrefsX.h"
#include "framework/core/Single.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {
namespace {

using Config = DefaultAppSpecificConstants;

constexpr float kFullDecibels = 0;
constexpr float kSilentDecibels = -80;

}  // namespace

GameSoundControl* GameSoundControl::Instance() { return Single<GameSoundControl>::Get(); }

void GameSoundControl::OnCreate() { Single<GameSoundControl>::Register(*this); }

void GameSoundControl::Start() {
  GameSoundControl* control = Instance();
  if (!control) return;
  // With no stored choice the mixer keeps its own level; 1 means on and any other number off.
  if (const auto on = StoredInt(Config::PreferenceGameMusicName)) control->setMusic(*on == 1);
  if (const auto on = StoredInt(Config::PreferenceGameSoundName)) control->setSound(*on == 1);
}

void GameSoundControl::setMusic(bool on) { Switch("MusicVolume", Config::PreferenceGameMusicName, on); }
void GameSoundControl::setSound(bool on) { Switch("SoundVolume", Config::PreferenceGameSoundName, on); }

void GameSoundControl::Switch(const char* mixerParameter, const char* key, bool on) {
  // Without a mixer the choice is still stored, for a later Start to apply.
  if (masterMixer) masterMixer->SetFloat(mixerParameter, on ? kFullDecibels : kSilentDecibels);
  PrefsX::SetBool(key, on);
}

// Taking a pointer to the member leaves the checks for a missing instance or sound to this one
// place.
void GameSoundControl::Play(Handle<AudioSource> GameSoundControl::*sound) {
  const GameSoundControl* control = Instance();
  if (control && control->*sound) (control->*sound)->PlayOneShot();
}

AudioSource* GameSoundControl::GetMediaPlayerSource() {
  return Instance() ? Instance()->GetMediaPlayerSource_Internal() : nullptr;
}

}  // namespace Dervanto
