// The advertisement mediation service. Its events arrive on the main thread, on a later frame than the
// request that caused them. Placements and their caps are configured on the service's side.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Signal.h"

namespace services {

enum class AdUnit { RewardedVideo, Interstitial };

struct AdPlacement {
  std::string name;
};

struct AdError {
  int code = 0;
  std::string text;
};

// Hears how the start of the service's ad-quality companion went.
class AdQualityListener {
 public:
  virtual ~AdQualityListener() = default;
  virtual void adQualitySdkInitSuccess() = 0;
  virtual void adQualitySdkInitFailed(int error, const std::string& errorMessage) = 0;
};

struct AdQualityConfig {
  std::shared_ptr<AdQualityListener> listener;
  std::string userId;
};

class Ads {
 public:
  struct RewardedEvents {
    engine::Signal<> opened, closed, started, ended;
    engine::Signal<bool> availabilityChanged;
    engine::Signal<const AdPlacement&> rewarded;  // May come before or after `closed`.
    engine::Signal<const AdPlacement&> clicked;
    engine::Signal<const AdError&> showFailed;
  };
  struct InterstitialEvents {
    engine::Signal<> ready, showSucceeded, clicked, opened, closed;
    engine::Signal<const AdError&> loadFailed, showFailed;
  };

  virtual ~Ads() = default;

  RewardedEvents video;
  InterstitialEvents interstitial;

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  // The key is a secret: it is never logged or stored.
  virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
  virtual void InitAdQuality(const std::string& appKey, AdQualityConfig config) = 0;
  virtual void SetPaused(bool paused) = 0;

  // Videos load by themselves; an interstitial must be asked for.
  virtual void LoadInterstitial() = 0;
  virtual bool IsLoaded(AdUnit unit) const = 0;
  virtual bool IsCapped(AdUnit unit, std::string_view placement) const = 0;
  virtual void Show(AdUnit unit, const std::string& placement) = 0;
};

}  // namespace services
