/*
 * Carries the player from the lobby to a table and keeps the lobby's hand count and bet display
 * current. A press on a game first looks for an unfinished round or double-up; if one is found,
 * its own variant and hand count decide the table. Otherwise the button's name gives the variant,
 * and the table is the single-hand one or the one for the stored hand count. The variant travels
 * in currentVideoPokerGame(), which is set before the state is pushed. The hand count travels
 * through the preferences: HandCountSetting stores it and VideoPokerMainMenuUI reads it at the
 * next press.
 */
#include "games/videopoker/lobby/VideoPokerLobby.h"

#include "framework/core/Cash.h"
#include "framework/core/PSApplication.h"
#include "framework/core/PSGameState.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/Ports.h"
#include "framework/ui/PSUIManager.h"
#include "games/videopoker/controls/BetPerCredit.h"
#include "games/videopoker/controls/TableSettings.h"
#include "games/videopoker/lobby/BetDenomSelectDialog.h"
#include "games/videopoker/lobby/VideoPokerStates.h"
#include "games/videopoker/table/CurrentGame.h"
#include "games/videopoker/table/PokerWaitingRound.h"
#include "games/videopoker/table/WaitingDoubleUp.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Preferences.h"
#include "platform/ui/Controls.h"

namespace Dervanto {
namespace {

constexpr std::string_view kSingleHandEdition = "com.zorbelcasino.quandrelplay";

// Does nothing without a state manager; OnVideoPokerMenu relies on this, as it makes no check of
// its own.
template <class State>
void Push() {
  if (PSGameStateManager::Instance()) GoToState<State>();
}

void PushTable(int hands) {
  switch (hands) {
    case 1:
      return Push<VideoPokerState>();
    case 3:
      return Push<TripleHandVideoPokerState>();
    case 5:
      return Push<FiveHandVideoPokerState>();
    case 25:
      return Push<TwentyHandVideoPokerState>();
    case 50:
      return Push<FiftyHandVideoPokerState>();
    case 100:
      return Push<OneHundredHandVideoPokerState>();
    // Ten hands land here, and so does a count without a case: a stored 7 opens the ten-hand
    // table.
    default:
      return Push<TenHandVideoPokerState>();
  }
}

}  // namespace

void VideoPokerMenuScene::Start() {
  Object* cameraObject = Find("Main Camera");
  if (Camera* camera = cameraObject ? cameraObject->Get<Camera>() : nullptr) {
    // When no colour is set, the camera gets its present colour back and the scene keeps its own
    // look.
    camera->backgroundColor = TableSettings::BackgroundColor().value_or(camera->backgroundColor);
  }
}

void VideoPokerMenuScene::OnEnable() {
  if (!PSApplication::transitionFromGameScreen() || PSPlayer::Instance().GetSessionCount() == 1) return;
  // Lowering the flag makes the steps below run once for each return from a game, not each time
  // the lobby is enabled.
  PSApplication::transitionFromGameScreen() = false;
  if (auto* ads = Service<AdsPort>()) ads->ShowLobbyInterstitial();
  if (auto* support = Service<SupportAwardsPort>()) support->CheckSupportAwards();
}

void VideoPokerMenuScene::OnPlay(const Object& button) {
  if (selectSound) selectSound->Play();
  // When OpenWaitingTable returns true it has already set the variant and pushed a table; going on
  // would overwrite the variant and push a second state.
  if (!PSGameStateManager::Instance() || OpenWaitingTable()) return;
  currentVideoPokerGame() = button.name;
  Push<VideoPokerState>();
}

void VideoPokerMainMenuUI::OnPlay(const Object& button) {
  if (selectSound) selectSound->Play();
  const PSGameStateManager* manager = PSGameStateManager::Instance();
  LogInfo("game state manager {}", manager ? manager->Describe() : "");
  if (!manager || OpenWaitingTable()) return;
  currentVideoPokerGame() = button.name;
  // Overwrites whatever count was stored, so the read below gives 1 in this edition.
  if (GetHost().identifier == kSingleHandEdition) Prefs().SetInt(TableSettings::kHandCount, 1);
  PushTable(Prefs().GetInt(TableSettings::kHandCount, 1));
}

bool OpenWaitingTable() {
  std::optional<std::pair<std::string, int>> table;
  // A waiting round is looked up first, so it wins over a double-up that waits as well.
  if (const auto round = kPokerWaitingRound.Find()) {
    table.emplace(round->variant, round->stake.hands);
  } else if (const auto doubleUp = kWaitingDoubleUp.Find()) {
    table.emplace(doubleUp->variant, doubleUp->hands);
  }
  // Tested before the variant is changed, so a false return leaves currentVideoPokerGame()
  // untouched for the caller to set.
  if (!table || !PSGameStateManager::Instance()) return false;
  currentVideoPokerGame() = table->first;
  PushTable(table->second);
  return true;
}

void CardRoomButton::OnVideoPokerMenu() {
  LogInfo("OnVideoPokerMenu");
  Push<VideoPokerMenuState>();
}

void HandCountSetting::Start() {
  if (!Prefs().HasKey(TableSettings::kHandCount)) return;
  const int count = Prefs().GetInt(TableSettings::kHandCount);
  OnHandCountChange(count);
  // A count without a toggle leaves them all off, so that any of them can be pressed to replace it.
  for (Toggle* toggle : object().GetAllInChildren<Toggle>()) {
    toggle->SetOn(toggle->object().name == std::to_string(count));
  }
}

void HandCountSetting::OnHandCountSelect(int count) {
  // Pressing the stored count again writes nothing, but the background is still coloured below.
  if (count != Prefs().GetInt(TableSettings::kHandCount)) {
    Prefs().SetInt(TableSettings::kHandCount, count);
    Prefs().Flush();
  }
  OnHandCountChange(count);
}

// Counts other than 3, 5 and 10 leave the colour as it is: going from 5 to 25 keeps the red.
void HandCountSetting::OnHandCountChange(int count) {
  if (!background) return;
  if (count == 3) background->color = {0, 0, 1, 1};
  if (count == 5) background->color = {1, 0, 0, 1};
  if (count == 10) background->color = {1, 0, 1, 1};
}

// Not at once: while the lobby is being enabled, the game's screen with its labels of the same names is
// still active.
void VideoPokerLobbyBetControl::OnEnable() {
  Invoke(0, [this] { OnChangeBetClosed(); });
}

void VideoPokerLobbyBetControl::OnChangeBetButton() {
  OpenCustomDialog<BetDenomSelectDialog>("main_menu", Guard([this] { OnChangeBetClosed(); }));
}

// The dialog's callback carries no bet, so the new amount is read afresh from BetPerCredit().
void VideoPokerLobbyBetControl::OnChangeBetClosed() {
  LogInfo("OnChangeBetClosed Read and Set new bet amount {}", CoinsInDollars(BetPerCredit()));
  ShowBetAndCredits();
}

}  // namespace Dervanto
