/*
 * Plays the part of an advertisement service. Loading goes through Answer, so its outcome arrives
 * as an event on a later frame, and two flags remember what has loaded. Show opens a SandboxSheet
 * and sets showing_, which makes IsLoaded false for both units until the sheet's callback clears
 * it. A video's reward comes from VideoPlayback, a component inside the sheet, while an
 * interstitial reports only that it opened, showed and closed.
 */
#include "app/sandbox/SandboxAds.h"

#include <cmath>

#include "app/sandbox/Sandbox.h"
#include "app/sandbox/SandboxSheet.h"
#include "app/theme/Theme.h"
#include "platform/engine/Clock.h"

namespace sandbox {
namespace {

using namespace engine;
using services::AdError;
using services::AdUnit;

constexpr char kService[] = "ads";
constexpr float kVideoSeconds = 5;
constexpr float kScreenHeight = 190;

AdError Unavailable() { return {1, "No advertisement is available"}; }

// Gives the line under the picture.
Label& AddScreen(Object& area, std::string art, std::string caption) {
  Object& screen = theme::Well(area, "AdScreen", Fill(0, 0, 0, 8));
  theme::Icon(screen, std::move(art), At(0, 34, 88, 88));
  return theme::Title(screen, "AdStatus", std::move(caption), 28, At(0, -34, 480, 38));
}

// Runs on real time, and only while its sheet is open.
class VideoPlayback : public Component {
 public:
  Handle<Label> status;
  Handle<Slider> progress;
  std::function<void()> onEnd;

 private:
  void Update() override {
    played_ += static_cast<float>(RealDeltaTime());
    progress->SetValue(played_);
    // Rounding up keeps a zero from showing before the end: with 1.2 seconds played, 3.8 are left
    // and the line says 4.
    if (played_ < kVideoSeconds)
      return status->SetText(fmt::format("REWARD IN {}", std::ceil(kVideoSeconds - played_)));

    status->SetText("REWARD EARNED");
    auto& sheet = *object().GetInParents<SandboxSheet>();
    sheet.text->SetText("Thank you for watching.");
    sheet.confirm->interactable = true;
    // played_ stays past the end, so without this the next Update would call onEnd again and pay
    // the reward twice.
    SetEnabled(false);
    onEnd();
  }

  float played_ = 0;
};

}  // namespace

void SandboxAds::Init(const std::string& /*appKey*/, const std::vector<AdUnit>& /*units*/) {
  // Makes the callback for either outcome. The flag is stored before the event goes out, so a
  // listener that asks IsLoaded gets the new state.
  const auto announce = [this](bool available) {
    return [this, available] { video.availabilityChanged.Emit(videosLoaded_ = available); };
  };
  Answer(kService, announce(true), announce(false));
}

void SandboxAds::InitAdQuality(const std::string& /*appKey*/, services::AdQualityConfig config) {
  Answer(
      kService, [config] { config.listener->adQualitySdkInitSuccess(); },
      [config] { config.listener->adQualitySdkInitFailed(Unavailable().code, Unavailable().text); });
}

void SandboxAds::LoadInterstitial() {
  Answer(
      kService,
      [this] {
        // Set before the event, so that a listener may call Show at once.
        interstitialLoaded_ = true;
        interstitial.ready.Emit();
      },
      [this] { interstitial.loadFailed.Emit(Unavailable()); });
}

bool SandboxAds::IsLoaded(AdUnit unit) const {
  return !showing_ && (unit == AdUnit::RewardedVideo ? videosLoaded_ : interstitialLoaded_);
}

void SandboxAds::Show(AdUnit unit, const std::string& placement) {
  const bool isVideo = unit == AdUnit::RewardedVideo;
  // A request made while another advertisement is showing fails here too, just like one for a unit
  // that has not loaded.
  if (!IsLoaded(unit)) {
    Post([this, isVideo] { (isVideo ? video.showFailed : interstitial.showFailed).Emit(Unavailable()); });
    return;
  }
  showing_ = true;
  isVideo ? ShowVideo(placement) : ShowInterstitial();
}

void SandboxAds::ShowVideo(const std::string& placement) {
  const auto addPlayback = [this, placement](Object& area) {
    // Update uses the status, the progress bar and onEnd without checking them, so all three must
    // be set before its first run.
    auto& playback = area.Add<VideoPlayback>();
    playback.status = AddScreen(area, "video", "");
    playback.progress = theme::ProgressBar(area, "AdProgress", kVideoSeconds, At(0, -64, 460, 12));
    playback.onEnd = [this, placement] {
      video.ended.Emit();
      video.rewarded.Emit({placement});
    };
  };
  // The confirm button starts disabled and VideoPlayback enables it, which leaves CLOSE as the
  // button for leaving early.
  SandboxSheet::Show(
      {.title = "VIDEO",
       .text = "A video advertisement would play here.\nClosing it before the end earns nothing.",
       .confirmText = "CONTINUE",
       .cancelText = "CLOSE",
       .extra = addPlayback,
       .extraHeight = kScreenHeight},
      [this](bool) {
        // Which button was pressed doesn't matter, as onEnd has already paid any reward. Clearing
        // showing_ first lets a listener of closed show the next video.
        showing_ = false;
        video.closed.Emit();
      })
      .confirm->interactable = false;
  Post([this] {
    video.opened.Emit();
    video.started.Emit();
  });
}

void SandboxAds::ShowInterstitial() {
  // Showing uses the interstitial up: LoadInterstitial must succeed again before the next one.
  // Videos stay available instead.
  interstitialLoaded_ = false;
  SandboxSheet::Show({.title = "ADVERTISEMENT",
                      .text = "A full-screen advertisement would show here.",
                      .confirmText = "CONTINUE",
                      .cancelText = "CLOSE",
                      .extra = [](Object& area) { AddScreen(area, "star", "YOUR MESSAGE HERE"); },
                      .extraHeight = kScreenHeight},
                     [this](bool) {
                       showing_ = false;
                       interstitial.closed.Emit();
                     });
  Post([this] {
    interstitial.opened.Emit();
    interstitial.showSucceeded.Emit();
  });
}

}  // namespace sandbox
