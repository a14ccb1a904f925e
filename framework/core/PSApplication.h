// The application shell, which brings the game up.
//
// When it is created the player record is made or restored, and analytics and the social network are started.
// From its first frame a routine signs in, preloads the dialogs, starts the advertisements and asks for the
// remote configuration, whose answer brings the start-up offer and the reminders. A step whose port or
// service is absent is skipped.
#pragma once

#include <string>

#include "framework/core/Dervanto.h"
#include "platform/services/RemoteConfig.h"

namespace Dervanto {

class PSApplication : public Component {
 public:
  // True until the remote configuration has been asked for.
  static bool& coldStartup() { return PerGame<Flags>().coldStartup; }
  // Set by a game that returns to the lobby, and cleared by the lobby.
  static bool& transitionFromGameScreen() { return PerGame<Flags>().transitionFromGameScreen; }

  // Stores the coin balance and flushes. Call it after every change of the balance.
  static void SaveProfileToPrefs();
  // Empty when the build has none.
  static std::string buildNumber();
  // The version, a dot and the build number.
  static std::string FullVersion();
  // A sample of the remote configuration's "user_support_awards".
  static std::string getTestDataString();

  void FetchRemoteConfig();
  void ApplyRemoteConfig(services::ConfigOrigin origin);
  void HandleRemoteUpdate();
  void OnFacebokInit();
  void OnFacebookFailure();
  void OnBackendLogin();

 private:
  struct Flags {
    bool coldStartup = true;
    bool transitionFromGameScreen = false;
  };

  void OnCreate() override;
  void Start() override;

  Routine InitializeGameElements();
  Routine InitialiseOnlineServices();
  void ShowStartupOffer();

  // The notice of a damaged saved game is the first thing the player sees: the start-up offer waits for it.
  bool startupOfferWaiting_ = false;
};

// Older versions counted whole dollars. On its first frame this turns such a balance into cents, once.
class FourCardKenoMigration : public Component {
 private:
  void Start() override;
};

}  // namespace Dervanto
