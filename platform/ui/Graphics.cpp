/*
 * Keeps a label's typeset text until it goes out of date, and makes the tweens that fade or tint
 * graphics and groups. New text only marks the setting stale; the typesetting waits until a caller
 * asks with a size.
 */
#include "platform/ui/Graphics.h"

#include "platform/ui/Typesetting.h"

namespace engine {

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  settingStale_ = true;
}

// The style is a public field that can change unannounced, so it is compared with a copy from the
// last typesetting. The reference is to the one cached setting, which a later call may overwrite.
const Label::Setting& Label::SettingFor(Vec2 size) const {
  if (settingStale_ || size != settingSize_ || style != settingStyle_) {
    setting_ = Typeset(text_, style, size);
    settingSize_ = size;
    settingStyle_ = style;
    settingStale_ = false;
  }
  return setting_;
}

namespace tween {

Tween Fade(Graphic& graphic, float alpha, double duration) {
  return Value(
      graphic, [&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.color.a = a; }, alpha,
      duration);
}

Tween Fade(CanvasGroup& group, float alpha, double duration) {
  return Value(
      group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha, duration);
}

Tween Tint(Graphic& graphic, Color color, double duration) {
  return Value(
      graphic, [&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; }, color,
      duration);
}

}  // namespace tween
}  // namespace engine
