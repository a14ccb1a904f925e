/*
 * Delivers events to the registered services and queues them for those that are not ready. The
 * constructor fills the list of agents from the settings. A logged event passes through
 * ExecuteAnalyticsMethod, which replays what is held, then wraps the new event once and offers it
 * to each agent, where Deliver picks the dictionary or the typed call. Replay has no trigger of
 * its own, so a held event waits until another is logged. The user's identifier and tracking
 * choice bypass the queue.
 */
#include "Plugins/Ventrik/Core/VentrikImpl.h"

#include <algorithm>

#include "Plugins/Ventrik/Adapters/AnalyticsAdapterFactory.h"
#include "Plugins/Ventrik/Core/Errors.h"
#include "Plugins/Ventrik/Settings/VentrikSettings.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace Kelmar {

using namespace engine;

namespace {

// Shows in the tree that a dispatcher exists.
class VentrikEvents : public Component {};

// Goes by the agent's name, not its type: an adapter whose name differs from these three constants
// gets the typed call.
bool TakesDictionaries(std::string_view name) {
  return name == AgentName::EngineAnalytics || name == AgentName::GameAnalytics ||
         name == AgentName::AdjustAttribution;
}

}  // namespace

VentrikImpl::VentrikImpl() {
  Root().AddChild("VentrikEvents").Add<VentrikEvents>();

  using Factory = AnalyticsAdapterFactory;
  const VentrikSettings& settings = VentrikSettings::Instance();
  if (settings.GodMode) {
    constexpr int kLevel = static_cast<int>(EventLevel::FULL);
    // These fixed choices replace the configured slots, which the return below skips.
    for (int option : {1, 2, 3}) RegisterAgent(Factory::CreateAnalyticsAdapter(option, kLevel));
    RegisterAgent(Factory::CreateAttributionAdapter(1, kLevel));
    return;
  }
  for (const auto& [service, level] : settings.AnalyticsSlots()) {
    if (service != 0) RegisterAgent(Factory::CreateAnalyticsAdapter(service, level));
  }
  if (settings.AttributionService != 0) {
    RegisterAgent(
        Factory::CreateAttributionAdapter(settings.AttributionService, settings.AttributionServiceLevel));
  }
}

void VentrikImpl::RegisterAgent(std::shared_ptr<IVentrikAdapter> agent) {
  if (!agent) return;
  // An agent whose Init throws is not added, and the error goes on to the caller.
  agent->Init();
  agents.push_back(std::move(agent));
}

void VentrikImpl::UnregisterAgent(const std::shared_ptr<IVentrikAdapter>& agent) {
  // Removes one registration. Queue entries hold their own pointer to the agent, so events already
  // held for it still go out once it is ready.
  if (const auto found = std::ranges::find(agents, agent); found != agents.end()) agents.erase(found);
}

void VentrikImpl::Init(std::string_view /*sdkKey*/) {
  LogInfo("Ventrik: Initialization Start");
  const VentrikUser& user = VentrikUser::Instance();
  LogInfo("Ventrik Session {}", user.GetSession());
  LogInfo("Ventrik Day {}", user.GetDaysSinceInstall());
}

bool VentrikImpl::IsLoggedIn() const { return VentrikUser::Instance().IsLoggedIn(); }

void VentrikImpl::SetLoggedInState(bool loggedIn) { VentrikUser::Instance().SetLoggedInState(loggedIn); }

void VentrikImpl::SetCustomUserId(const Text& identifier) {
  VentrikUser::Instance().SetCustomIdentifer(identifier.value_or(""));
  for (const auto& agent : agents) agent->SetCustomUserId(identifier);
}

void VentrikImpl::SetAdvertiserTrackingEnabled(bool enabled) {
  VentrikUser::Instance().SetAdvertiserTrackingEnabled(enabled);
  for (const auto& agent : agents) agent->SetAdvertiserTrackingEnabled(enabled);
}

std::string_view VentrikImpl::GetAgentName() const { throw NotImplementedError(__func__); }
AnalyticsServiceType VentrikImpl::GetAgentType() const { throw NotImplementedError(__func__); }
void VentrikImpl::Init() { throw NotImplementedError(__func__); }

void VentrikImpl::ExecuteAnalyticsMethod(std::string_view method, DeferredCall functionToExecute,
                                         Fields eventParams) {
  if (HasQueuedEvent()) ReplayQueuedEvents();
  ExecuteAnalyticsMethodInternal(
      std::make_shared<const Event>(method, std::move(functionToExecute), std::move(eventParams)));
}

void VentrikImpl::ExecuteAnalyticsMethodInternal(const std::shared_ptr<const Event>& event) {
  // The list must not change during this loop, since adding or erasing an agent would invalidate
  // its iterators.
  for (const auto& agent : agents) {
    if (agent->IsInitialized()) {
      Deliver(*event, *agent);
    } else {
      HoldBack(event, agent);
    }
  }
}

// A service may log an event of its own while it takes one. Walking a copy, and marking each entry before it
// goes out, keeps that inner replay from delivering anything twice.
void VentrikImpl::ReplayQueuedEvents() {
  for (const auto& entry : std::vector(eventQueue)) {
    if (entry->sent || !entry->ventrikAgent->IsInitialized()) continue;
    entry->sent = true;
    Deliver(*entry->event, *entry->ventrikAgent);
  }
  // Erasing by mark, not clearing, keeps the entries of services that are still not ready and any
  // that were queued during the walk.
  std::erase_if(eventQueue, [](const auto& entry) { return entry->sent; });
}

void VentrikImpl::HoldBack(const std::shared_ptr<const Event>& event,
                           const std::shared_ptr<IVentrikAdapter>& agent) {
  LogWarning("You are logging an events before {} is initialized. QUEUEING", agent->GetAgentName());
  // Each waiting service takes an entry per event, so with two of them 25 events fill the 50
  // places. After that new events are dropped and the older ones stay.
  if (eventQueue.size() < MaxEventQueueSize) {
    eventQueue.push_back(std::make_shared<QueuedEvent>(event, agent));
  } else {
    LogError("Event Queue is Larger than Max Size {}. This may be caused by uninitialized analytics SDKs",
             MaxEventQueueSize);
  }
}

void VentrikImpl::Deliver(const Event& event, IVentrikAdapter& agent) {
  const auto report = [&](std::string_view error) {
    LogError("Error in Agent {}", agent.GetAgentName());
    LogError("Caught analytics event exception {} {}", event.method, error);
  };
  try {
    if (TakesDictionaries(agent.GetAgentName())) {
      // The pointer leads into the event, so an adapter that needs the parameters after this call
      // has to copy them.
      agent.LogAnalyticsEvent(event.method, event.eventParams ? &*event.eventParams : nullptr);
    } else {
      // The two interfaces are unrelated, hence the dynamic cast. An adapter that is no
      // IVentrikAgent makes it throw std::bad_cast, which is logged below like any other failure,
      // and the remaining services still get the event.
      event.functionToExecute(dynamic_cast<IVentrikAgent&>(agent));
    }
  } catch (const std::exception& error) {
    report(error.what());
  } catch (...) {
    report("(an error of unknown type)");
  }
}

}  // namespace Kelmar
