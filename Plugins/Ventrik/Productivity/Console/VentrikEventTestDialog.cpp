/*
 * Pairs each listed operation of VentrikImpl with a small function that calls it, and turns the
 * pairs into buttons when the dialog starts. A tap runs the function of its own table entry, which
 * hands a member pointer to CallWithDefaults. The overload chosen there deduces the parameter
 * types from that pointer and asks SampleOf for one value per type. A new operation therefore
 * needs just a table entry, plus a SAMPLE if it brings a new parameter type; without one the
 * program fails to link.
 */
#include "Plugins/Ventrik/Productivity/Console/VentrikEventTestDialog.h"

#include "Plugins/Ventrik/Core/VentrikImpl.h"
#include "platform/engine/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

namespace Kelmar {

using namespace engine;

namespace {

template <class T>
struct Sample {
  // The type as spelled in the SAMPLE line, logged before the call.
  const char* typeName;
  T value;
};

// The argument that a tap passes for each type of parameter.
template <class T>
Sample<T> SampleOf();
// Specializations match on the exact type, so callers decay a parameter first: const Text& then
// finds the sample for Text. Two spellings of one type would define the same specialization twice.
#define SAMPLE(Type, ...)        \
  template <>                    \
  Sample<Type> SampleOf() {      \
    return {#Type, __VA_ARGS__}; \
  }
SAMPLE(Text, "")
SAMPLE(std::string_view, "")
SAMPLE(int, 0)
SAMPLE(Long, 0)
SAMPLE(float, 0)
SAMPLE(double, 0)
SAMPLE(bool, false)
SAMPLE(UserLoginMethod, UserLoginMethod{})
SAMPLE(Fields, EventParameters())
SAMPLE(const EventParameters*, nullptr)
SAMPLE(std::shared_ptr<IVentrikAdapter>, nullptr)
#undef SAMPLE

template <class Result, class... Parameters>
void CallWithDefaults(VentrikImpl& dispatcher, Result (VentrikImpl::*operation)(Parameters...)) {
  (Log(LogLevel::Info, SampleOf<std::decay_t<Parameters>>().typeName), ...);
  (dispatcher.*operation)(SampleOf<std::decay_t<Parameters>>().value...);
}

// Takes const members without parameters, whose pointer type the overload above cannot match. The
// result is dropped.
template <class Result>
void CallWithDefaults(VentrikImpl& dispatcher, Result (VentrikImpl::*query)() const) {
  (dispatcher.*query)();
}

// The lambdas in the table capture nothing, so they convert to this plain function pointer and the
// table can be constexpr.
struct Operation {
  const char* name;
  void (*call)(VentrikImpl&);
};

#define BUTTON(name) \
  {#name, [](VentrikImpl& dispatcher) { CallWithDefaults(dispatcher, &VentrikImpl::name); }},

// clang-format off
constexpr Operation kOperations[] = {
#define OPERATION(name, facade, parameters) BUTTON(name)
#include "Plugins/Ventrik/Core/Operations.def"
    BUTTON(LogAppRatingsPromptShow)
    BUTTON(LogAppRatingsPromptComplete)
    BUTTON(LogPromoFirstTimeBuyerImpression)
    BUTTON(RegisterAgent)
    BUTTON(UnregisterAgent)
    BUTTON(IsLoggedIn)
    BUTTON(SetLoggedInState)
    BUTTON(SetCustomUserId)
    BUTTON(SetAdvertiserTrackingEnabled)
    BUTTON(GetAgentName)
    BUTTON(GetAgentType)
    BUTTON(LastEventSent)
    BUTTON(IsInitialized)
    BUTTON(LogAnalyticsEvent)
};
// clang-format on

}  // namespace

void VentrikEventTestDialog::Start() {
  dispatcher_ = std::make_shared<VentrikImpl>();
  for (const Operation& operation : kOperations) {
    // The map stores a copy of the list's record, so a later change to one does not show in the
    // other. For a repeated name the list would grow while the map kept its first entry.
    eventMap.emplace(operation.name, eventList.emplace_back(EventCountInfo{operation.name}));

    Object& cell = testButtonTemplate.Instantiate(*gridArea);
    const Handle<Button> button = cell.GetInChildren<Button>();
    const Handle<Label> label = cell.GetInChildren<Label>();
    button->object().name = operation.name;
    label->SetText(operation.name);
    // The captured reference outlives the loop because it refers to an entry of kOperations, which
    // has static storage.
    button->OnPress(*this, [this, &operation] { operation.call(*dispatcher_); });
  }
}

void VentrikEventTestDialog::MyAction() { LogInfo("Do Stuff"); }

}  // namespace Kelmar
