// The HUD and its read-outs. They only show: the inventory is the source of truth.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

// Shows the count of one inventory item. A derived read-out formats its text in SetTweenedAmount, and changes
// the amount through CountTo and ShowAtOnce, so that it always ends on the latest one.
//
// It tells only what is stored: a count changes in memory before the commit that holds it is made, and a
// commit may fail, so Follow shows a change once it is stored. Until then a win and a loss look alike.
class PSHudResourceDisplay : public Component {
 public:
  std::string ResourceName;
  std::int64_t Amount = 0;      // What is shown now.
  Handle<Object> DooberAnchor;  // Where reward pick-ups fly to.
  Handle<Label> AmountLabel;

  // Every step of a count goes through these.
  virtual std::int64_t tweenedAmount() const { return Amount; }
  virtual void SetTweenedAmount(std::int64_t value);

  // Counts to the amount.
  virtual void SetDisplayAmount(std::int64_t changedAmount) { CountTo(changedAmount); }
  // Shows it at once.
  virtual void SetAmount(std::int64_t changedAmount);

  // Counts to the amount once it is stored, never inside this call: the record that holds it may still be
  // on its way into the store. Changes that come meanwhile are shown as one, the latest.
  void Follow(std::int64_t changedAmount);
  // Whether a change waits to be stored before it shows.
  bool IsWaiting() const { return waiting_.has_value(); }

 protected:
  // After Follow has shown what it waited for.
  virtual void Followed() {}

  static constexpr double kCountSeconds = 0.5;

  // Each drops a running count where it is, without its completion callback.
  Tween CountTo(std::int64_t amount, double seconds = kCountSeconds);
  void ShowAtOnce(std::int64_t amount);

 private:
  Tween count_;
  std::optional<std::int64_t> waiting_;
};

// Base of the read-outs that show the balance in dollars; each adds its text.
class CashDisplay : public PSHudResourceDisplay {
 public:
  // A balance from here up, beyond 32 bits, is shown at once, without a count.
  static constexpr std::int64_t kTooLargeToCount = 2147483648;

  void SetDisplayAmount(std::int64_t coins) override { SetDisplayAmountWithTween(coins, kCountSeconds); }
  void SetAmount(std::int64_t coins) override { ShowAtOnce(coins); }
  void SetDisplayAmountWithTween(std::int64_t coins, double seconds);
};

// Takes experience, and shows it as the percentage of the way through the level.
class HudXpDisplay : public PSHudResourceDisplay {
 public:
  Handle<Label> LevelLabel;
  Handle<Slider> XpProgressBar;  // From 0 to 100.

  void SetTweenedAmount(std::int64_t value) override;
  void SetDisplayAmount(std::int64_t xp) override;
  void SetAmount(std::int64_t xp) override;

 private:
  void Start() override;
};

// Lists the read-outs of a HUD object.
class PSHud : public Component {
 public:
  std::vector<Handle<PSHudResourceDisplay>> ResourceDisplays;

  // The first of that name, or none.
  PSHudResourceDisplay* GetHudDisplayForResourceName(std::string_view resourceName) const;
};

// Keeps the read-outs of the PSHud beside it up to date, from its first frame on and also while hidden. A
// change shows once it is stored (PSHudResourceDisplay::Follow).
class HUD : public Component {
 public:
  Handle<Object> canvas;  // Shown and hidden with the HUD.
  float buttonShiftDuration = 0.3f;
  Ease buttonShiftEaseType = Ease::OutBack;

  void OnResourceChanged(const std::string& inventoryName, const std::string& itemName, std::int64_t amount,
                         std::int64_t delta);
  // An item without a read-out is ignored. This one waits until the amount is stored.
  void SetResourceAmount(std::string_view resourceName, std::int64_t amount);
  void SetResourceAmountInstant(std::string_view resourceName, std::int64_t amount);
  void AdjustCurrency(const std::string& name, std::int64_t amount);

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  PSHudResourceDisplay* DisplayFor(std::string_view resourceName) const;
};

// Marks a progress bar.
class PSProgressBar : public Component {};

}  // namespace Dervanto
