/*
 * Puts fakes of three services into a restarted engine and records what reaches them as lines of
 * text. Configure writes the settings asset, restarts, and then provides the fakes; each passes
 * its events to an Inbox of the fixture, whose ready and broken flags steer it. Since the inboxes
 * belong to the fixture and not to the fakes, lines and flags outlast a restart.
 */
#include "tests/Plugins/Ventrik/AnalyticsTest.h"

#include "platform/engine/PerGame.h"
#include "platform/services/AppEvents.h"
#include "platform/services/Attribution.h"
#include "platform/services/CustomEvents.h"

namespace testing {

using namespace services;

namespace {

// Makes the type of a value visible, not just its content: "3" is a text, 3L an int64 and 1.5f a
// float. The plain overloads win on an exact match, and the auto one takes the rest, such as int
// and bool.
struct Spelling {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(const std::string& text) const { return '"' + text + '"'; }
  std::string operator()(std::int64_t number) const { return fmt::format("{}L", number); }
  std::string operator()(float number) const { return fmt::format("{}f", number); }
  // The # keeps the decimal point, so a double 5 reads 5.0 and cannot pass for an int.
  std::string operator()(double number) const { return fmt::format("{:#}", number); }
  std::string operator()(const Enumerator& member) const { return member.name; }
  std::string operator()(auto value) const { return fmt::format("{}", value); }
};

}  // namespace

void Inbox::Receive(std::string name, const EventParameters* parameters) {
  // Throws before anything is stored, so a failed event leaves no line.
  if (broken) throw std::runtime_error("out of order");
  // An empty dictionary adds nothing to the name, so a null one needs this mark to be told apart
  // from it.
  if (!parameters) name += " (no dictionary)";
  for (const auto& [key, value] : parameters ? *parameters : EventParameters()) {
    name += fmt::format(" {}={}", key, std::visit(Spelling{}, value));
  }
  events.push_back(name);
}

struct AnalyticsTest::Social : AppEvents {
  explicit Social(AnalyticsTest& test) : test(test) {}
  bool IsInitialized() const noexcept override { return test.social.ready; }
  void LogAppEvent(std::string_view name, float valueToSum, const EventParameters& parameters) override {
    test.social.Receive(fmt::format("{}[{}]", name, valueToSum), &parameters);
  }
  bool IsImplicitPurchaseLoggingEnabled() const override { return test.implicitPurchaseLogging; }
  void SetUserId(const std::optional<std::string>& id) override {
    if (test.social.broken) throw std::runtime_error("out of order");
    test.social.userId = id;
  }
  void SetAdvertiserTrackingEnabled(bool enabled) override { test.advertiserTracking = enabled; }
  AnalyticsTest& test;
};

struct AnalyticsTest::Online : CustomEvents {
  explicit Online(Inbox& inbox) : inbox(inbox) {}
  bool IsInitialized() const noexcept override { return inbox.ready; }
  void RecordEvent(std::string_view name, const EventParameters* parameters) override {
    inbox.Receive(std::string(name), parameters);
  }
  Inbox& inbox;
};

struct AnalyticsTest::Installs : Attribution {
  explicit Installs(Inbox& inbox) : inbox(inbox) {}
  void Start(const std::string&) override { ADD_FAILURE() << "Analytics must not start the service"; }
  bool IsInitialized() const noexcept override { return inbox.ready; }
  void SendEvent(std::string_view name, const EventParameters& values) override {
    inbox.Receive(std::string(name), &values);
  }
  void SetCustomerUserId(const std::optional<std::string>& id) override { inbox.userId = id; }
  Inbox& inbox;
};

void AnalyticsTest::Configure(int level) {
  // fmt reads this text: {0} puts the same level into all three slots, and doubled braces come out
  // as single ones.
  Configure(fmt::format(R"({{"PrimaryAnalyticsService": 1, "PrimaryAnalyticsLevel": {0},
                             "SecondaryAnalyticsService": 2, "SecondaryAnalyticsLevel": {0},
                             "AttributionService": 2, "AttributionServiceLevel": {0}}})",
                        level));
}

void AnalyticsTest::Configure(const std::string& asset) {
  host.assets.files["VentrikSettings.json"] = asset;
  Restart();
  engine::Provide<AppEvents>(std::make_shared<Social>(*this));
  engine::Provide<CustomEvents>(std::make_shared<Online>(online));
  engine::Provide<Attribution>(std::make_shared<Installs>(attribution));
}

}  // namespace testing
