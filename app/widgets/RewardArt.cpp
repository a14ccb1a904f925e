/*
 * Dresses up labels, buttons and places as rewards, with turning rays, sparkles, a worth in
 * dollars and sounds. Two components go on working after the building is done: Turning moves the
 * rays by the frame time, and TextWatcher calls a function when a label's text differs from what
 * it saw last. AddWorth and TicksAsItCounts both hang a TextWatcher on the label they follow, so
 * whoever sets that text need not know of them.
 */
#include "app/widgets/RewardArt.h"

#include "app/theme/Effects.h"
#include "framework/core/Cash.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

constexpr float kRaysDegreesPerSecond = -14;
constexpr double kSecondsBetweenTicks = 0.075;

class Turning : public Component {
  void Update() override {
    float& rotation = object().transform.rotation;
    rotation = WrapDegrees(rotation + kRaysDegreesPerSecond * static_cast<float>(DeltaTime()));
  }
};

// Tells a function the text of a label, in each frame in which that has changed.
class TextWatcher : public Component {
 public:
  TextWatcher(Label& label, std::function<void(const std::string&)> onChange)
      : label_(label), seen_(label.text()), onChange_(std::move(onChange)) {}

 private:
  // The comparison comes late in the frame, so several changes within one frame give one call, and
  // a change back to the seen text gives none.
  void LateUpdate() override {
    if (label_->text() != seen_) onChange_(seen_ = label_->text());
  }

  Handle<Label> label_;
  std::string seen_;
  std::function<void(const std::string&)> onChange_;
};

}  // namespace

std::string CashText(std::int64_t coins) { return "$" + FormatCash(coins); }

std::string WorthText(std::int64_t coins) { return "Worth " + CashText(coins) + " in play money"; }

Object& AddRays(Object& parent, const Where& where) {
  Image& rays = theme::Icon(AddObject(parent, "Rays", where), "rays", Fill());
  rays.color = theme::kGold;
  rays.object().Add<Turning>();
  return *rays.object().parent();
}

Object& AddGlory(Object& parent, std::string art, const Where& where) {
  Object& glory = AddObject(parent, "Glory", where);
  const float size = where.landscape.size.y;
  AddRays(glory, Fill());
  theme::Bounce(theme::Icon(glory, std::move(art), At(0, -4, size * 0.56f, size * 0.56f)).object());
  theme::Sparkle(glory, At(-0.3f * size, 0.16f * size, 44, 44), 0.2f);
  theme::Sparkle(glory, At(0.28f * size, 0.22f * size, 34, 34), 1.2f);
  theme::Sparkle(glory, At(0.33f * size, -0.12f * size, 48, 48), 2.2f);
  return glory;
}

Label& AddWorth(Object& parent, Label& coins, const Where& where) {
  Label& worth = theme::Text(parent, "Worth", "", 26, where);
  const auto show = [worth = Handle<Label>(worth)](const std::string& text) {
    worth->SetText(WorthText(ParseInt64(text).value_or(0)));
  };
  // The watcher takes the present text as seen and reports just later ones, so the first worth has
  // to be shown here. Text that is no number counts as 0 coins.
  show(coins.text());
  coins.object().Add<TextWatcher>(coins, show);
  return worth;
}

Label& TicksAsItCounts(Label& label) {
  Object& object = label.object();
  object.Add<TextWatcher>(label, [&object, lastTick = 0.0](const std::string&) mutable {
    if (Time() - lastTick < kSecondsBetweenTicks) return;
    lastTick = Time();
    PlaySound("rollup");
    // A shrink still waiting from the last tick would work against the new scale. Its delay of
    // 0.1125 s outlasts the 0.075 s between ticks, so a fast count keeps the label swollen until
    // it rests.
    KillTweens(object);
    object.SetScale(1.12f);
    tween::Scale(object, 1.f, 0.25).SetDelay(kSecondsBetweenTicks * 1.5);
  });
  return label;
}

void SoundsOnShowing(Object& object, std::string clip) {
  object.Add<AudioSource>(std::move(clip)).playOnStart = true;
}

Object& AddPictureAndSubtitle(Button& button, std::string art, float pictureSize, std::string subtitle) {
  constexpr float kInset = 12;
  Object& text = theme::LabelOf(button).object();
  // For a picture of 46 the room is 52: the label moves 26 to the right and loses 52 of its width,
  // so its right edge stays put.
  const float room = pictureSize + kInset / 2;
  text.transform.anchoredPosition.x += room / 2;
  text.transform.sizeDelta.x -= room;
  theme::AddSubtitle(button, std::move(subtitle));
  return theme::Icon(button.object(), std::move(art),
                     At(kInset + pictureSize / 2, 0, pictureSize, pictureSize).From(kLeft))
      .object();
}

}  // namespace Dervanto
