/*
 * Fills the controls from the stored table settings and writes each change back. Start sets the
 * controls without notifying, so that filling them does not run the handlers below. A setting with
 * nothing stored gets a value at once: the toggle that is on for the card back and the colour, a
 * fixed default for the others. Each handler that stores a choice also flushes it.
 */
#include "games/videopoker/lobby/CustomizeDialog.h"

#include <array>

#include "framework/core/PrefsX.h"
#include "games/videopoker/controls/TableSettings.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {

using namespace TableSettings;

constexpr std::array kSpeedNames{"Slowest", "Slow", "Medium", "Fast", "Instant"};
constexpr int kSpeedWhenNoneIsStored = 2;

std::vector<Toggle*> TogglesOf(const ToggleGroup& group) { return group.object().GetAllInChildren<Toggle>(); }

// The first one that is on, or null when none is.
const Toggle* TheOneThatIsOn(const ToggleGroup& group) {
  for (const Toggle* toggle : TogglesOf(group)) {
    if (toggle->isOn()) return toggle;
  }
  return nullptr;
}

Color ColorOf(const Toggle& toggle) { return toggle.object().GetInChildren<Image>()->color; }

std::string ColorText(const Color& c) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

bool AreAlike(const Color& a, const Color& b) {
  float sum = 0;
  for (float difference : {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}) sum += difference * difference;
  // The sum is a squared distance, so colours match within 0.00001, which absorbs small rounding
  // differences. One channel that is 1/255 off gives about 0.000015 and does not match.
  return sum < 1e-10f;
}

}  // namespace

void CustomizeDialog::Start() {
  // Lives to the end of Start, so it spans all the defaults written below.
  const Preferences::Batch batch(Prefs());
  ShowCardBack();
  ShowBackgroundColor();

  // The default is stored first because the read below names no fallback.
  if (!Prefs().HasKey(kDealSpeed)) Prefs().SetInt(kDealSpeed, kSpeedWhenNoneIsStored);
  dealSpeedSetting->SetValueWithoutNotify(static_cast<float>(Prefs().GetInt(kDealSpeed)));
  // Set by hand, since the silent change above does not reach OnDealSpeedSelect.
  setDealSpeedValueText(static_cast<int>(dealSpeedSetting->value()));

  if (!Prefs().HasKey(kDoubleUp)) Prefs().SetInt(kDoubleUp, 1);
  // Only 1 means on; any other stored number shows as off.
  doubleUpGameSetting->SetOnWithoutNotify(Prefs().GetInt(kDoubleUp) == 1);
}

void CustomizeDialog::ShowCardBack() {
  if (!Prefs().HasKey(kCardBack)) {
    LogWarning("video_poker_card_back not set properly");
    if (const Toggle* on = TheOneThatIsOn(*cardBackGroup)) Prefs().SetString(kCardBack, on->object().name);
    return;
  }
  for (Toggle* toggle : TogglesOf(*cardBackGroup)) {
    // A stored name that matches no toggle leaves the toggles as they were.
    if (toggle->object().name == Prefs().GetString(kCardBack)) toggle->SetOnWithoutNotify(true);
  }
}

void CustomizeDialog::ShowBackgroundColor() {
  const std::optional<Color> stored = BackgroundColor();
  // A malformed colour also comes back as none, so it is replaced here just as a missing one is.
  if (!stored) {
    LogWarning("video_poker_background_color not set properly");
    if (const Toggle* on = TheOneThatIsOn(*backgroundColorGroup))
      PrefsX::SetColor(kBackgroundColor, ColorOf(*on));
    return;
  }
  for (Toggle* toggle : TogglesOf(*backgroundColorGroup)) {
    LogInfo("Check Toggle {} {}", ColorText(ColorOf(*toggle)), ColorText(*stored));
    if (AreAlike(ColorOf(*toggle), *stored)) toggle->SetOnWithoutNotify(true);
  }
}

void CustomizeDialog::OnCardBackSelect(const Toggle& toggle) {
  LogInfo("OnCardBackSelect {}", toggle.object().name);
  Prefs().SetString(kCardBack, toggle.object().name);
  Prefs().Flush();
}

void CustomizeDialog::OnBackgroundColorSelect(const Toggle& toggle) {
  // A toggle that has gone off is ignored, so its colour cannot replace the chosen one.
  if (!toggle.isOn()) return;
  const Color color = ColorOf(toggle);
  LogInfo("OnBackgroundColorSelect {} {}", toggle.object().name, ColorText(color));
  PrefsX::SetColor(kBackgroundColor, color);
  Prefs().Flush();
  // Repaints the background now, when there is a main camera, without waiting for the setting to
  // be read again.
  if (Camera* camera = Camera::Main()) camera->backgroundColor = color;
}

void CustomizeDialog::OnDealSpeedSelect() {
  // The cast drops any fraction, so 2.9 counts as step 2.
  const int step = static_cast<int>(dealSpeedSetting->value());
  Prefs().SetInt(kDealSpeed, step);
  setDealSpeedValueText(step);
  Prefs().Flush();
}

void CustomizeDialog::OnDoubleUpGameSetting() {
  Prefs().SetInt(kDoubleUp, doubleUpGameSetting->isOn() ? 1 : 0);
  Prefs().Flush();
}

void CustomizeDialog::setDealSpeedValueText(int step) {
  LogInfo("setDealSpeedValueText {}", step);
  // Steps 0 to 4 have names; for any other the label keeps its old text.
  if (step < 0 || step >= std::ssize(kSpeedNames)) return LogWarning("should not be here");
  if (dealSpeedValueLabel) dealSpeedValueLabel->SetText(kSpeedNames[step]);
}

}  // namespace Dervanto
