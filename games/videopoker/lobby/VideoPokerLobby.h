// The components of the card-room lobby, from which the player picks a game, a hand count and a bet.
#pragma once

#include "framework/core/PSScene.h"
#include "platform/engine/Audio.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// The lobby's screen. After a game, outside the first session, it asks for an advertisement and checks for
// support awards.
class VideoPokerMenuScene : public PSScene {
 public:
  Handle<AudioSource> selectSound;

  // Starts the variant that the button is named after on the single-hand table, whatever the hand count. A
  // round that waits for its draw is finished first, at its own table, since a deal elsewhere would replace
  // it.
  void OnPlay(const Object& button);

 private:
  void OnEnable() override;
  void Start() override;
};

class VideoPokerMainMenuUI : public Component {
 public:
  Handle<AudioSource> selectSound;

  // Starts the variant that the button is named after, on the table for the stored hand count; but a round
  // that waits for its draw is finished first, at its own table.
  void OnPlay(const Object& button);
};

class CardRoomButton : public Component {
 public:
  void OnVideoPokerMenu();
};

// Sits above toggles that are named after the hand counts they stand for.
class HandCountSetting : public Component {
 public:
  Handle<Image> background;  // Optional.

  void OnHandCountSelect(int count);
  void OnHandCountChange(int count);

 private:
  void Start() override;
};

// Keeps the lobby's "BetAmountLabel" and "CreditsDisplay" true, and opens the bet dialog.
class VideoPokerLobbyBetControl : public Component {
 public:
  void OnChangeBetButton();
  void OnChangeBetClosed();

 private:
  void OnEnable() override;
};

// Seats the player at the table where a round that an earlier run charged waits for its draw or its pay, or a
// double-up for its pick, as picking its variant at its hand count would; false when none waits.
bool OpenWaitingTable();

}  // namespace Dervanto
