/*
 * Takes a pick-up from its hop or its wait, through the flight, to the credit. Start lists it as
 * waiting; Collect, reached from the hop's end, a tap or a timeout, takes it off the list, stops
 * its tweens and starts the flight. The flight's end credits the amount, then the object shrinks
 * and is removed. One flag lets the flight start once and another lets the credit happen once, so
 * callers may overlap, and a quit in mid-flight still credits.
 */
#include "framework/ui/PickUps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "framework/core/Coins.h"
#include "framework/core/Inventory.h"
#include "framework/core/PSApplication.h"
#include "framework/ui/Hud.h"
#include "framework/ui/PSUIFollowTarget.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "platform/ui/Placement.h"

namespace Dervanto {
namespace {

// The hop, in the canvas's units and in seconds.
constexpr float kHopReach = 80;
constexpr float kHopLift = 50;
// The sideways move takes twice this, 0.49 s, so the pick-up has come to rest well before the
// flight starts at 0.945 s.
constexpr double kRiseSeconds = 0.245;
constexpr double kHopSeconds = 0.945;

// The pick-ups that have not started their flight, oldest first.
std::vector<Handle<PickUp>>& ActiveDoobers() { return PerGame<std::vector<Handle<PickUp>>>(); }

// Without a HUD this gives none silently; only a HUD that lacks the resource is worth a warning.
// Collect copes with none by flying to the top left corner.
Handle<Object> AnchorFor(const std::string& resource) {
  const PSUIManager* manager = PSUIManager::Instance();
  const PSHud* hud = manager ? manager->CurrentHud() : nullptr;
  if (!hud) return nullptr;
  if (const auto* display = hud->GetHudDisplayForResourceName(resource)) return display->DooberAnchor;
  LogWarning("can't find resource hud");
  return nullptr;
}

// At an even pace along two straight legs, which meet 70 % of the way across and 30 % of the way up.
Vec2 AlongFlight(Vec2 start, Vec2 target, float progress) {
  // From (0, 0) to (100, 100) the bend is (70, 30) and both legs are about 76 long, so progress
  // 0.25 gives (35, 15) and 0.5 the bend itself.
  const Vec2 bend = start + (target - start) * Vec2{0.7f, 0.3f};
  const float first = (bend - start).Length();
  const float second = (target - bend).Length();
  const float covered = progress * (first + second);
  if (covered < first) return Lerp(start, bend, covered / first);
  return second > 0 ? Lerp(bend, target, (covered - first) / second) : target;
}

}  // namespace

void PickUp::Start() {
  if (!_isCollectible) return;
  ActiveDoobers().push_back(this);
  DisperseOnMap ? Disperse() : Collect();
}

void PickUp::Collect() {
  // Clearing the flag first lets the sweep below drop this pick-up along with those already
  // destroyed.
  if (!std::exchange(_isCollectible, false)) return;
  std::erase_if(ActiveDoobers(),
                [](const Handle<PickUp>& other) { return !other || !other->_isCollectible; });
  // A hop still running would pull against the flight. This has to come before the new sequence,
  // which belongs to the same owner.
  KillTweens(*this);

  // The target is looked at afresh in every frame, as the window may turn during the flight.
  const auto fly = [this, start = object().LocalPosition(),
                    anchor = AnchorFor(ResourceType)](float progress) {
    const Vec2 target = anchor ? anchor->WorldPosition() : ScreenSize() * (kTopLeft - kCenter);
    object().SetWorldPosition(AlongFlight(object().parent()->ToWorld().Point(start), target, progress));
  };
  Sequence(*this)
      .Append(tween::Custom(
                  *this, CollectionTime, [] {}, fly)
                  .SetEase(Ease::Linear))
      .AppendCallback([this] { OnReachHudReadout(); })
      .Append(tween::Scale(object(), 0.2f, 0.3))
      .OnComplete([this] { OnCollectAnimationComplete(); });
}

void PickUp::ProximityCollect() {
  // The loop runs over a copy because each Collect erases from the list itself.
  for (const Handle<PickUp>& other : std::vector(ActiveDoobers())) {
    PickUp* waiting = other.Get();
    if (waiting && typeid(*waiting) == typeid(*this)) waiting->Collect();
  }
  Collect();
}

void PickUp::OnReachHudReadout() {
  if (std::exchange(credited_, true)) return;
  if (debt) {
    PayPartOfDebt(debt, Amount);
    return;
  }
  PlayerInventory().Add(ResourceType, Amount);
  PSApplication::SaveProfileToPrefs();
}

void PSBonusResource::Disperse() {
  const float distance = RandomFloat() * kHopReach;
  const float angle = (RandomFloat() * 0.9f - 0.63f) * std::numbers::pi_v<float>;
  const float scale = 0.7f + 0.5f * RandomFloat();

  // The angle is measured from straight up. Draws of 0.5 and 0.7 give a distance of 40 at angle 0,
  // hence a hop of 90 upwards and none sideways.
  const Vec2 to = object().LocalPosition() +
                  Vec2{1.5f * distance * std::sin(angle), kHopLift + distance * std::cos(angle)};
  Sequence(*this)
      .Insert(0, tween::MoveLocalX(object(), to.x, 2 * kRiseSeconds))
      .Insert(0, tween::MoveLocalY(object(), to.y, kRiseSeconds))
      .Insert(0, tween::Scale(object(), scale, kRiseSeconds))
      .InsertCallback(kHopSeconds, [this] { Collect(); });
}

void PSDoober::Start() {
  const PSUIManager* manager = PSUIManager::Instance();
  if (sprite && manager && manager->EnableDooberSize) {
    Vec2& scale = sprite->object().transform.scale;
    // The larger side becomes DooberSize and the proportions stay: with 48, a scale of (2, 4)
    // becomes (24, 48).
    scale = scale * (manager->DooberSize / std::max(scale.x, scale.y));
  }
  PickUp::Start();
}

void PSDoober::Update() {
  auto* collider = object().Get<BoxCollider>();
  if (collider && sprite) collider->center = sprite->object().LocalPosition();

  _autoCollectTimeElapsed += DeltaTime();
  const PSUIManager* manager = IsCollectible() ? PSUIManager::Instance() : nullptr;
  if (manager && _autoCollectTimeElapsed > manager->DooberAutoCollectTime) Collect();
}

void PSDoober::Collect() {
  if (auto* collider = object().Get<BoxCollider>()) collider->SetEnabled(false);
  // Left enabled, the follower would go on holding the pick-up over its object during the flight.
  if (auto* follower = object().Get<PSUIFollowTarget>()) follower->SetEnabled(false);
  PickUp::Collect();
}

void PSDoober::Remove() {
  const auto* follower = object().Get<PSUIFollowTarget>();
  if (follower && follower->Target()) follower->Target()->Destroy();
  PickUp::Remove();
}

}  // namespace Dervanto
