// The settings dialog, and the room that it keeps for other features:
//
//   ExtendSettings([](const SettingsParts& settings) {
//     theme::OpensDialog(settings.AddEntry("MoreGames", "MORE GAMES", "dice"), "MoreGamesDialog");
//   });
#pragma once

#include <functional>
#include <string>

#include "framework/core/Dervanto.h"
#include "platform/ui/Ui.h"

namespace Dervanto {

struct SettingsParts {
  // The place of one button in the login area.
  static constexpr Placement kLoginButton = At(-116, 0, 200, 56).From(kRight);

  Object& loginArea;  // Shown to a player who is not logged in.
  Object& entries;

  // One more button in the grid, which scrolls once it holds more than six.
  Button& AddEntry(std::string name, std::string text, std::string art) const;
};

void BuildSettingsDialog(Object& root);
// Call it while the game is put together; it runs each time the dialog is built.
void ExtendSettings(std::function<void(const SettingsParts&)> extension);

}  // namespace Dervanto
