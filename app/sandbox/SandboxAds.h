// Stands in for the advertisement service with a placeholder sheet. A video counts down five seconds and
// earns its reward at the end; closing it earlier earns nothing. No placement is capped. When services.json
// makes "ads" fail or stay silent, nothing ever loads.
#pragma once

#include "platform/services/Ads.h"

namespace sandbox {

class SandboxAds : public services::Ads {
 public:
  void SetUserId(const std::string& /*userId*/) override {}
  void SetMetaData(const std::string& /*key*/, const std::string& /*value*/) override {}
  void Init(const std::string& appKey, const std::vector<services::AdUnit>& units) override;
  void InitAdQuality(const std::string& appKey, services::AdQualityConfig config) override;
  void SetPaused(bool /*paused*/) override {}

  void LoadInterstitial() override;
  bool IsLoaded(services::AdUnit unit) const override;
  bool IsCapped(services::AdUnit /*unit*/, std::string_view /*placement*/) const override { return false; }
  void Show(services::AdUnit unit, const std::string& placement) override;

 private:
  void ShowVideo(const std::string& placement);
  void ShowInterstitial();

  bool videosLoaded_ = false;
  bool interstitialLoaded_ = false;
  bool showing_ = false;
};

}  // namespace sandbox
