// One event from the facade through the three adapters. The budget is 10 microseconds.
#include <benchmark/benchmark.h>

#include "Plugins/Ventrik/Ventrik.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MemoryHost.h"
#include "platform/engine/PerGame.h"
#include "platform/services/AppEvents.h"
#include "platform/services/Attribution.h"
#include "platform/services/CustomEvents.h"

namespace {

using namespace services;

// One object takes the place of the three services and just counts the calls that carry an event,
// so the time measured is that of the facade and its adapters.
struct DiscardingServices : AppEvents, CustomEvents, Attribution {
  bool IsInitialized() const noexcept override { return true; }
  void LogAppEvent(std::string_view, float, const EventParameters&) override { ++received; }
  void RecordEvent(std::string_view, const EventParameters*) override { ++received; }
  void SendEvent(std::string_view, const EventParameters&) override { ++received; }

  bool IsImplicitPurchaseLoggingEnabled() const override { return false; }
  void SetUserId(const std::optional<std::string>&) override {}
  void SetAdvertiserTrackingEnabled(bool) override {}
  void Start(const std::string&) override {}
  void SetCustomerUserId(const std::optional<std::string>&) override {}

  double received = 0;
};

// The order counts. The settings are in the host before the engine starts, and the services are
// provided before Ventrik is asked for its instance. That call stays outside the timed loop, so
// that its set-up isn't measured. The host is declared before the engine and so outlives it.
void AnalyticsEvent(benchmark::State& state, void (*report)()) {
  engine::MemoryHost host;
  host.assets.files["VentrikSettings.json"] =
      R"({"PrimaryAnalyticsService": 1, "SecondaryAnalyticsService": 2, "AttributionService": 2})";
  const engine::Engine game(host.AsHost());
  const auto services = std::make_shared<DiscardingServices>();
  engine::Provide<AppEvents>(services);
  engine::Provide<CustomEvents>(services);
  engine::Provide<Attribution>(services);
  Ventrik::Instance();

  for (auto _ : state) report();
  // The flag divides the total by the iterations, so the counter tells how many services one
  // report reaches, such as 3 for Purchase.
  state.counters["received"] = {services->received, benchmark::Counter::kAvgIterations};
}

void RewardedVideo() { Ventrik::LogAdRewardedComplete("Double_Hourly_Bonus", 20, "sandbox"); }

// The largest event, and the only one that all three services pass on. It also stores the totals, here in
// memory.
void Purchase() {
  Ventrik::LogIapPurchase("coin_package_small", "USD", 4.99, "main_menu", "DefaultGame",
                          "3f2504e0-4f89-41d3-9a0c-0305e82c3301", "Organic");
}

// The first RewardedVideo is the name shown in the results, the second the function passed as
// report.
BENCHMARK_CAPTURE(AnalyticsEvent, RewardedVideo, RewardedVideo)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnalyticsEvent, Purchase, Purchase)->Unit(benchmark::kMicrosecond);

}  // namespace
