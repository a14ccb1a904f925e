/*
 * Turns analytics events into lines of JSON in one file. The three services share Line, which
 * builds the object, and Record, which appends it, so the events stand in the order of the calls
 * and "service" tells them apart. IsInitialized reads the flags of Started(); attribution sets its
 * own in Start, while the other two flags are only read here. Recording doesn't look at these
 * flags.
 */
#include "app/sandbox/SandboxAnalytics.h"

#include "app/sandbox/Sandbox.h"
#include "framework/core/Json.h"
#include "platform/engine/Host.h"
#include "platform/engine/PerGame.h"
#include "platform/engine/Text.h"
#include "platform/services/AppEvents.h"
#include "platform/services/Attribution.h"
#include "platform/services/CustomEvents.h"

namespace sandbox {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;
using services::EventParameters;

constexpr char kFile[] = "events.jsonl";
constexpr char kOldFile[] = "events.old.jsonl";
constexpr std::uint64_t kMaxFileSize = 5'000'000;

// Visits the value of a parameter. The overloads for exact types win over the generic one, so an
// enumerator is written as its name and an empty value as null.
struct ToJson {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const services::Enumerator& member) const { return member.name; }
  // By way of its shortest text, or 4.99 would be written as 4.989999771118164.
  Json operator()(float number) const { return ParseDouble(fmt::format("{}", number)).value_or(number); }
  Json operator()(const auto& value) const { return value; }
};

Json Line(std::string_view service, std::string_view name, const EventParameters& parameters) {
  Json values = Json::object();
  for (const auto& [key, value] : parameters) values[key] = std::visit(ToJson{}, value);
  // The ordered JSON type keeps the members as listed, so each line begins with its service and
  // name.
  return {{"service", service}, {"name", name}, {"parameters", std::move(values)}};
}

void Record(const Json& line) {
  const std::string text = Dervanto::WriteJson(line) + '\n';
  Folder& folder = DataFolder();
  const std::uint64_t size = folder.SizeOf(kFile).value_or(0);
  // The new line counts towards the limit: with 4,999,950 bytes in the file, a line of 100 starts
  // a new one. An empty or absent file is never renamed, so a single line above the limit is still
  // written.
  const bool full = size > 0 && size + text.size() > kMaxFileSize;
  // The order matters: the rename must succeed before the append, or a full file would go on
  // growing. Either failure reaches the caller of the event method as an exception.
  if ((full && !folder.Rename(kFile, kOldFile)) || !folder.Append(kFile, text)) {
    throw std::runtime_error(fmt::format("{} cannot be written", kFile));
  }
}

class SandboxAppEvents : public services::AppEvents {
  bool IsInitialized() const noexcept override { return Started().socialNetwork; }
  bool IsImplicitPurchaseLoggingEnabled() const override { return false; }
  void SetUserId(const std::optional<std::string>&) override {}
  void SetAdvertiserTrackingEnabled(bool) override {}

  void LogAppEvent(std::string_view name, float valueToSum, const EventParameters& parameters) override {
    Json line = Line("social", name, parameters);
    // Stands beside "parameters", not among them, so it can't collide with a parameter of the same
    // name.
    line["valueToSum"] = ToJson{}(valueToSum);
    Record(line);
  }
};

class SandboxCustomEvents : public services::CustomEvents {
  bool IsInitialized() const noexcept override { return Started().onlineServices; }

  void RecordEvent(std::string_view name, const EventParameters* parameters) override {
    // A null pointer is written as an empty object, so "parameters" is present in each line.
    Record(Line("online", name, parameters ? *parameters : EventParameters()));
  }
};

class SandboxAttribution : public services::Attribution {
  // Any key will do, so that the game runs without the real one.
  void Start(const std::string& /*developerKey*/) override {
    // No failure callback is given: if the service fails or stays silent, the flag just remains
    // false.
    Answer("attribution", [] { Started().attribution = true; });
  }
  bool IsInitialized() const noexcept override { return Started().attribution; }
  void SetCustomerUserId(const std::optional<std::string>&) override {}

  void SendEvent(std::string_view name, const EventParameters& values) override {
    Record(Line("attribution", name, values));
  }
};

}  // namespace

void ProvideAnalyticsServices() {
  Provide<services::AppEvents>(std::make_shared<SandboxAppEvents>());
  Provide<services::CustomEvents>(std::make_shared<SandboxCustomEvents>());
  Provide<services::Attribution>(std::make_shared<SandboxAttribution>());
}

}  // namespace sandbox
