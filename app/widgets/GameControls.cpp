/*
 * Builds the buttons and the credit read-out that game screens and the lobby have in common. Each
 * function makes a themed widget, adds the component that drives it to the widget's own object,
 * and binds the press to that component. Both bet buttons come from BetButton and differ only in
 * their subtitle and component.
 */
#include "app/widgets/GameControls.h"

#include "app/theme/Theme.h"
#include "framework/ui/Hud.h"
#include "games/videopoker/controls/VideoPokerControls.h"
#include "games/videopoker/controls/VideoPokerSpeedButton.h"
#include "games/videopoker/lobby/VideoPokerLobby.h"

namespace Dervanto {
namespace {

Button& BetButton(Object& parent, std::string subtitle, const Where& where) {
  Button& button = theme::TextButton(parent, "BetPerCredit", "$1", where.OrSized({150, 68}));
  theme::AddSubtitle(button, std::move(subtitle));
  // Renamed only after the subtitle is added, since a button keeps its text under the name
  // "Label". BetAmountLabelOf relies on the new name.
  theme::LabelOf(button).object().name = "BetAmountLabel";
  return button;
}

}  // namespace

Button& AddBetPerCreditButton(Object& parent, const Where& where) {
  Button& button = BetButton(parent, "PER CREDIT", where);
  return button.OnPress(button.object().Add<VideoPokerBetControl>(), &VideoPokerBetControl::OnChangeBet);
}

Button& AddLobbyBetButton(Object& parent, const Where& where) {
  Button& button = BetButton(parent, "BET PER CREDIT", where);
  return button.OnPress(button.object().Add<VideoPokerLobbyBetControl>(),
                        &VideoPokerLobbyBetControl::OnChangeBetButton);
}

// Only for a button made by one of the two functions above: the child must exist, as it is
// dereferenced without a test.
Label& BetAmountLabelOf(Button& button) { return *button.object().FindChild("BetAmountLabel")->Get<Label>(); }

Button& AddSpeedButton(Object& parent, const Where& where) {
  Button& button = theme::TextButton(parent, "SpeedButton", "Speed >>", where.OrSized({170, 68}));
  auto& speed = button.object().Add<VideoPokerSpeedButton>();
  speed.dealSpeedValueLabel = theme::LabelOf(button);
  return button.OnPress(speed, &VideoPokerSpeedButton::OnClick);
}

Button& AddMenuButton(Object& bar) {
  Button& button = theme::TextButton(bar, "MenuButton", "GAMES", At(66, 1, 108, 46).From(kLeft));
  return button.OnPress(button.object().Add<VideoPokerMenuButton>(), &VideoPokerMenuButton::OnMenuClick);
}

VideoPokerCreditsDisplay& AddCreditsDisplay(Object& parent, Object& hud, const Where& where, Align align) {
  Label& label = theme::Title(parent, "CreditsDisplay", "CREDIT 0", 30, where.OrSized({220, 44}), align);
  auto& sound = label.object().Add<AudioSource>("rollup");
  sound.loop = true;

  auto& credits = label.object().Add<VideoPokerCreditsDisplay>();
  credits.ResourceName = "coin";
  credits.TextLabel = label;
  credits.winSound = sound;
  // The HUD may have no cash display. The anchor is then the label's own object, so it is set
  // either way.
  credits.cashDisplay = hud.GetInChildren<VideoPokerCashDisplay>(Object::Search::All);
  credits.DooberAnchor =
      credits.cashDisplay ? credits.cashDisplay->DooberAnchor : Handle<Object>(label.object());

  auto& displays = hud.Get<PSHud>()->ResourceDisplays;
  // Put at the front, before the read-outs that the HUD already lists, and only once its fields
  // are filled in. `hud` must carry a PSHud, and its read-outs must exist before this call for the
  // cash display to be found.
  displays.insert(displays.begin(), credits);
  return credits;
}

}  // namespace Dervanto
