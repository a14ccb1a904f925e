// The music and sound switches, and the interface's one-shot sounds.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/engine/Audio.h"

namespace Dervanto {

class GameSoundControl : public Component {
 public:
  // The first that was created, or none.
  static GameSoundControl* Instance();

  Handle<AudioMixer> masterMixer;
  // Any of these may be none.
  Handle<AudioSource> buttonClickSound;
  Handle<AudioSource> settingsSelectSound;
  Handle<AudioSource> levelUpSound;
  Handle<AudioSource> bonusCollectSound;
  Handle<AudioSource> purchaseCompleteSound;
  Handle<AudioSource> mediaPlayerSource;

  // Each sets the mixer and stores the choice, without a flush.
  void setMusic(bool on);
  void setSound(bool on);

  // These play the instance's sounds, and do nothing when it or the sound is missing.
  static void PlayButtonClick() { Play(&GameSoundControl::buttonClickSound); }
  static void PlaySettingsSelect() { Play(&GameSoundControl::settingsSelectSound); }
  static void PlayLevelUp() { Play(&GameSoundControl::levelUpSound); }
  static void PlayPurchaseComplete() { Play(&GameSoundControl::purchaseCompleteSound); }
  static void PlayBonusCollect() { Play(&GameSoundControl::bonusCollectSound); }

  static AudioSource* GetMediaPlayerSource();
  AudioSource* GetMediaPlayerSource_Internal() const { return mediaPlayerSource.Get(); }

 private:
  void OnCreate() override;
  void Start() override;

  static void Play(Handle<AudioSource> GameSoundControl::*sound);
  void Switch(const char* mixerParameter, const char* key, bool on);
};

}  // namespace Dervanto
