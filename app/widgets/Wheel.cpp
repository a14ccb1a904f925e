/*
 * Stacks the layers of a wheel around one centre and returns what a wheel component needs: the
 * disc, the flap and a template for the wedges. The layers are siblings, drawn in the order in
 * which they are added, so the back lies lowest and the flap on top. The disc is the part to turn;
 * the lights copy its rotation, while dome, rim and hub stand still. Wedges put under the disc
 * later still lie below the dome and the rim.
 */
#include "app/widgets/Wheel.h"

#include "app/theme/Effects.h"
#include "framework/ui/UprightText.h"
#include "platform/engine/Clock.h"

namespace Dervanto {
namespace {

constexpr float kFaceDiameter = 368;
constexpr float kRimRadius = 191;
// At speed the notches come faster than the ear can part them.
constexpr double kLeastSecondsBetweenTicks = 0.06;

// Copies the leader's rotation at layout time. The lights can't simply be children of the disc,
// since they would then be drawn under the rim.
class TurnsWith : public Layout {
 public:
  explicit TurnsWith(Object& leader) : leader_(leader) {}
  void Arrange() override { object().transform.rotation = leader_->transform.rotation; }

 private:
  Handle<Object> leader_;
};

Template WedgeTemplate(float degrees) {
  return {"Wedge", [degrees](Object& root) {
            Place(root, At(0, 0, kFaceDiameter, kFaceDiameter))
                .Add<Image>(Wedge{.degrees = degrees, .edge = theme::kInk, .edgeWidth = 1.5f});
            Label& value = theme::Title(root, "Value", "", 32, At(0, 118, 104, 40));
            value.color = theme::kInk;
            value.style.shadow = 0;
            value.object().transform.rotation = 90;
            value.object().Add<UprightText>();
            // A rule under the value shows which way is down, as on dice: where the value stands on end,
            // under the pointer, 9999 can't be taken for 6666.
            theme::Picture(value.object(), "Rule", Box{.top = theme::kInk, .radius = 2},
                           At(0, -19, 64, 3.5f));
          }};
}

// One light at each border between wedges. They turn with the wheel, over the rim.
void AddLights(Object& wheel, Object& disc, int count) {
  Object& lights = AddObject(wheel, "Lights");
  const Box halo{.top = theme::kCream.WithAlpha(0.35f), .radius = 100};
  const Box bulb{.top = Color::White(), .radius = 100, .border = Color::Hex(0x9a5a06), .borderWidth = 1};
  for (int i = 0; i < count; ++i) {
    // The half step puts the lights between the wedges' centres: with 12 wedges they stand at 15,
    // 45 and so on up to 345 degrees.
    const Vec2 at = Affine::Of({}, 360 * (i + 0.5f) / count, {1, 1}).Vector({0, kRimRadius});
    theme::Picture(theme::Picture(lights, "Halo", halo, At(at.x, at.y, 20, 20)).object(), "Bulb", bulb,
                   Fill(4));
  }
  lights.Add<TurnsWith>(disc);
}

WheelBonusFlipper& AddFlap(Object& wheel) {
  // The flap turns about a point 0.7 of the way up its height of 60. With that point at 198, its
  // top reaches 198 + 18 = 216, which is 16 beyond the wheel's radius of 200.
  Object& flap = theme::Icon(wheel, "wheel_pointer", At(0, 198, 60, 60).Pivot({0.5f, 0.7f})).object();
  auto& flipper = flap.Add<WheelBonusFlipper>();
  // A lambda that isn't mutable can't change its own captures, so the time lives behind a shared
  // pointer, which copies of the listener share too.
  flipper.onNotch.Listen([lastTick = std::make_shared<double>(0)] {
    if (Time() - *lastTick < kLeastSecondsBetweenTicks) return;
    *lastTick = Time();
    PlaySound("wheel_tick");
  });
  return flipper;
}

}  // namespace

WheelParts LayOutWheel(Object& parent, int wedgeCount, const Where& where) {
  Object& wheel = AddObject(parent, "Wheel", where.OrSized({kWheelDiameter, kWheelDiameter}));
  const Placement whole = At(0, 0, kWheelDiameter, kWheelDiameter);
  theme::Picture(wheel, "Back", Box{.top = theme::kInk, .radius = kWheelDiameter, .shadow = 7}, whole);
  Object& disc = AddObject(wheel, "Disc", whole);
  const Box dome{.top = Color::Clear(),
                 .bottom = theme::kNight.WithAlpha(0.22f),
                 .radial = true,
                 .radius = kFaceDiameter};
  theme::Picture(wheel, "Dome", dome, At(0, 0, kFaceDiameter, kFaceDiameter));
  theme::Icon(wheel, "wheel_rim", whole);
  AddLights(wheel, disc, wedgeCount);
  theme::Picture(wheel, "Hub", Box{.top = theme::kInk, .radius = kWheelDiameter, .shadow = 3},
                 At(0, 0, 76, 76));
  theme::Icon(wheel, "coin", At(0, 0, 80, 80));
  theme::Sparkle(wheel, At(-22, 24, 36, 36));
  // The count divides the full circle and must be above zero; 12 gives wedges of 30 degrees.
  return {disc, AddFlap(wheel), WedgeTemplate(360.f / wedgeCount)};
}

}  // namespace Dervanto
