// The game state of each keno mode. All six raise the one keno event.
#pragma once

#include "framework/core/PSGameState.h"

namespace Dervanto {

using KenoModeState = AnnouncedState<EngineNotifications::RaiseKenoState>;

class KenoState : public KenoModeState {};
class Keno4XState : public KenoModeState {};
class Keno4CardState : public KenoModeState {};
class Keno20CardState : public KenoModeState {};
class KenoBonusState : public KenoModeState {};
class KenoPowerState : public KenoModeState {};

}  // namespace Dervanto
