// Buttons that any screen may carry. The template binds each handler to its Button, except for the two links.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

// Each of these six announces its press on an event hub.

class AdminButton : public Component {
 public:
  void OnClick();
};

class DoubleButton : public Component {
 public:
  void OnClick();
};

class LowerBetButton : public Component {
 public:
  void OnClick();
};

class RaiseBetButton : public Component {
 public:
  void OnClick();
};

class MainMenuButton : public Component {
 public:
  void OnClick();
};

class MenuButton : public Component {
 public:
  void OpenMenu();
};

// Pushes the main state.
class MenuBackButton : public Component {
 public:
  void OnMenu();
};

class ReferrerButton : public Component {
 public:
  void ClickReferrer() {}
};

// The links listen to the button on their object. Each reports the click and then opens its page.

class PrivacyLink : public Component {
 public:
  void OpenPrivacyPolicy();

 private:
  void Start() override;
};

class TermsLink : public Component {
 public:
  void OpenTermsOfService();

 private:
  void Start() override;
};

}  // namespace Dervanto
