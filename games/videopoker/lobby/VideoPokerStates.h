// The game states of the card-room lobby and of the table at each hand count.
#pragma once

#include "framework/core/PSGameState.h"

namespace Dervanto {

class VideoPokerMenuState : public AnnouncedState<EngineNotifications::RaiseVideoPokerMenuState> {};
class VideoPokerState : public AnnouncedState<EngineNotifications::RaiseVideoPokerState> {};
class TripleHandVideoPokerState : public AnnouncedState<EngineNotifications::RaiseTripleHandVideoPokerState> {
};
class FiveHandVideoPokerState : public AnnouncedState<EngineNotifications::RaiseFiveHandVideoPokerState> {};
class TenHandVideoPokerState : public AnnouncedState<EngineNotifications::RaiseTenHandVideoPokerState> {};
// Plays 25 hands.
class TwentyHandVideoPokerState : public AnnouncedState<EngineNotifications::RaiseTwentyHandVideoPokerState> {
};
class FiftyHandVideoPokerState : public AnnouncedState<EngineNotifications::RaiseFiftyHandVideoPokerState> {};
class OneHundredHandVideoPokerState
    : public AnnouncedState<EngineNotifications::RaiseOneHundredHandVideoPokerState> {};

// How a game screen leaves: pushes the lobby's state and tells the lobby that the player comes from a game.
void ReturnToLobby();

}  // namespace Dervanto
