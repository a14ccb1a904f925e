/*
 * Turns each press into a single request to the rest of the game: an event for listeners, a change
 * of state or a web page. The handlers keep no state of their own, so what follows a press is up
 * to whoever receives the request.
 */
#include "framework/ui/Buttons.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Notifications.h"
#include "framework/core/PSGameState.h"
#include "platform/engine/Host.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

void AdminButton::OnClick() { GameNotifications::RaiseOpenAdminMenuEvent(); }

void DoubleButton::OnClick() { GameNotifications::RaiseOpenDoubleUpEvent(); }

void LowerBetButton::OnClick() {
  LogInfo("Lower the bet button");
  GameNotifications::RaiseLowerBetEvent();
}

void RaiseBetButton::OnClick() {
  LogInfo("Raise the bet button");
  GameNotifications::RaiseRaiseBetEvent();
}

void MainMenuButton::OnClick() {
  LogInfo("Click the menu button");
  GameNotifications::RaiseMenuEvent();
}

void MenuButton::OpenMenu() {
  LogInfo("Click the menu button");
  EngineNotifications::RaiseUIOpenMenuDialog();
}

void MenuBackButton::OnMenu() {
  LogInfo("MenuBackButton");
  // Without a state manager the press is logged and nothing else happens.
  if (PSGameStateManager::Instance()) GoToState<MainState>();
}

void PrivacyLink::Start() { ListenToOwnButton(*this, &PrivacyLink::OpenPrivacyPolicy); }

void PrivacyLink::OpenPrivacyPolicy() {
  // Reported before the page opens, since a browser coming to the front can suspend the game.
  Ventrik::LogPrivacyPolicyClick("");
  OpenUrl(DefaultAppSpecificConstants::PrivacyPolicyUrl());
}

void TermsLink::Start() { ListenToOwnButton(*this, &TermsLink::OpenTermsOfService); }

void TermsLink::OpenTermsOfService() {
  Ventrik::LogTermsOfServiceClick("");
  OpenUrl(DefaultAppSpecificConstants::TermsOfServiceUrl());
}

}  // namespace Dervanto
