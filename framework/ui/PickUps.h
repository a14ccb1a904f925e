// Reward pick-ups ("doobers"): each carries a share of a reward to the HUD and credits it on arrival.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Dervanto.h"
#include "framework/core/Owed.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// What the two kinds share. The amount is credited exactly once: on arrival, or when the game quits before
// that. A pick-up that carries a share of a debt pays it from the debt, so that a kill during the flight
// leaves the share owed to the next start.
class PickUp : public Component {
 public:
  std::string ResourceType = "coin";
  std::int64_t Amount = 10;
  float CollectionTime = 0.5f;  // The flight's length.
  bool DisperseOnMap = true;    // When false, it flies off on its first frame.
  Color TextColor = Color::White();
  DebtId debt = 0;  // None, or the debt that the amount is paid from.

  virtual void Disperse() = 0;
  // Starts the flight, unless it has started.
  virtual void Collect();
  // Collects every waiting pick-up of this kind, oldest first.
  void ProximityCollect();
  void OnReachHudReadout();
  void OnCollectAnimationComplete() { Remove(); }
  virtual void Remove() { object().Destroy(); }

  bool IsCollectible() const { return _isCollectible; }

 protected:
  void Start() override;

 private:
  void OnQuit() override { OnReachHudReadout(); }

  bool _isCollectible = true;
  bool credited_ = false;
};

// Hops out of the button that paid it, then flies.
class PSBonusResource : public PickUp {
 public:
  float DooberAutoCollectTime = 0.7f;

  void Disperse() override;
};

// Stays over an object of the scene, by the PSUIFollowTarget beside it, until it is tapped or its time is up.
class PSDoober : public PickUp {
 public:
  Handle<Image> sprite;
  float MinDistance = 0.75f;
  float MaxDistance = 2;
  Vec2 DispersalAmount{32, 64};
  float DispersalTime = 0.5f;

  void OnClick() { ProximityCollect(); }
  void Disperse() override {}
  void Collect() override;
  // Takes the followed object with it.
  void Remove() override;

 private:
  void Start() override;
  void Update() override;

  double _autoCollectTimeElapsed = 0;
};

}  // namespace Dervanto
