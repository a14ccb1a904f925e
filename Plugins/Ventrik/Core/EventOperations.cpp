// The dispatcher's event operations: those that are a row of the table, then those that do more.
#include "Plugins/Ventrik/Core/Entries.h"
#include "Plugins/Ventrik/Core/Errors.h"
#include "Plugins/Ventrik/Core/Forwarding.h"
#include "Plugins/Ventrik/Core/VentrikImpl.h"
#include "platform/engine/Log.h"

namespace Kelmar {

namespace {

// Defer(operation)(arguments...) is the call of that operation on whichever agent it is given later.
template <class... Parameters>
auto Defer(void (IVentrikAgent::*operation)(Parameters...)) {
  return [operation](Parameters... arguments) -> std::function<void(IVentrikAgent&)> {
    // The inner lambda owns the arguments, so the call can run after the logging method has
    // returned. It passes them on as copies, since the same call may run for several services.
    return
        [operation, ... kept = std::move(arguments)](IVentrikAgent& agent) { (agent.*operation)(kept...); };
  };
}

// A snapshot of a counter, whose getters read the clock on each call. Taking the figures once
// makes the dictionary and the typed call of one event agree.
struct Step {
  explicit Step(const StepCounter& counter)
      : number(counter.GetCurrentStep()), total(counter.GetTotalTime()), duration(counter.GetStepTime()) {}

  EventParameters Describe(const Text& name, Entries more = {}) const {
    EventParameters dictionary = Dictionary({{"stepName", name},
                                             {"stepNumber", AsText(number)},
                                             {"stepDuration", AsText(duration)},
                                             {"totalDuration", AsText(total)}});
    Append(dictionary, more);
    return dictionary;
  }

  int number;
  int total;
  int duration;
};

// Increments before the snapshot, so the first step is number 1. With start-up steps at seconds 2
// and 5, the second has duration 3 and total 5.
Step Advance(StepCounter& counter) {
  counter.IncrementCurrentStep();
  return Step(counter);
}

}  // namespace

// The key is the parameter's own spelling, so renaming a parameter in these methods also renames
// the key that services receive.
#define TEXT(parameter) Entry(#parameter, AsText(parameter))

// The dictionary is built first, since the deferred call takes the arguments over.
#define OPERATION(name, facade, parameters)
// A plain OPERATION row expands to nothing here and needs a body written out below. The dictionary
// has a statement of its own because the evaluation order of function arguments is not fixed.
#define EVENT(name, facade, parameters, ...)                                              \
  void VentrikImpl::name parameters {                                                     \
    EventParameters dictionary = Dictionary({__VA_ARGS__});                               \
    ExecuteAnalyticsMethod(#name, Defer (&IVentrikAgent::name)(VENTRIK_MOVED parameters), \
                           std::move(dictionary));                                        \
  }
#include "Plugins/Ventrik/Core/Operations.def"

// Nothing is sent for these two, and held events are not replayed either.
void VentrikImpl::LogSessionStart() {}
void VentrikImpl::LogSessionEnd() {}

void VentrikImpl::LogPvPStart() { throw NotImplementedError(__func__); }
void VentrikImpl::LogPvPComplete() { throw NotImplementedError(__func__); }
void VentrikImpl::LogTurnStart() { throw NotImplementedError(__func__); }
void VentrikImpl::LogTurnEnd() { throw NotImplementedError(__func__); }

// The two numbers stay numbers, while the extra fields are added as text. An extra field named
// player_level makes AppendAsTexts throw, and then no service gets the event.
void VentrikImpl::LogUserState(Long playerLevel, Long primaryCurrencyToSum, Text installSource,
                               Fields additionalParameters) {
  EventParameters dictionary = Dictionary({{"player_level", playerLevel},
                                           {"primary_currency_amount", primaryCurrencyToSum},
                                           {"install_source", installSource}});
  if (additionalParameters) AppendAsTexts(dictionary, *additionalParameters);
  ExecuteAnalyticsMethod(__func__,
                         Defer(&IVentrikAgent::LogUserState)(playerLevel, primaryCurrencyToSum, installSource,
                                                             additionalParameters),
                         std::move(dictionary));
}

void VentrikImpl::LogCustomEvent(Text eventName, Fields fields) {
  EventParameters dictionary = Dictionary({TEXT(eventName)});
  // Absent fields throw NullReferenceError, and a field called eventName throws
  // std::invalid_argument as a duplicate, in both cases before anything is dispatched.
  AppendAsTexts(dictionary, Required(fields));
  ExecuteAnalyticsMethod(__func__, Defer(&IVentrikAgent::LogCustomEvent)(eventName, fields),
                         std::move(dictionary));
}

void VentrikImpl::LogSupportRequest() {
  ExecuteAnalyticsMethod(__func__, Defer(&IVentrikAgent::LogSupportRequest)(), std::nullopt);
}

void VentrikImpl::LogLocalNotificationClick(Text contentId, Text contentType, bool coldStartup) {
  engine::LogInfo("Log Local Click: {0}", AsText(coldStartup));
  ExecuteAnalyticsMethod(
      __func__, Defer(&IVentrikAgent::LogLocalNotificationClick)(contentId, contentType, coldStartup),
      Dictionary({TEXT(contentId), TEXT(contentType), {"coldStartup", coldStartup}}));
}

void VentrikImpl::LogLevelUpPlayer(Long newLevel) {
  // The level is stored before dispatch, so a service that reads it while taking the event finds
  // the new one.
  VentrikUser::Instance().LevelUpPlayer(static_cast<int>(newLevel));
  ExecuteAnalyticsMethod(__func__, Defer(&IVentrikAgent::LogLevelUpPlayer)(newLevel),
                         Dictionary({TEXT(newLevel)}));
}

// The totals, the day, the session and the level come from the stored records, not from the caller.
void VentrikImpl::LogIapPurchase(Text productId, Text currencyCode, float price, Text placementName, int,
                                 float, int, int, int, Text userId, Text lastGamePlayed, Text sessionOrigin) {
  // Required throws for an absent placement, which must happen before AddPurchase, or a rejected
  // call would still count as a purchase. The word null stands in for lastGamePlayed only here;
  // the typed call passes it on as it came.
  EventParameters dictionary =
      Dictionary({{"productID", productId},
                  TEXT(currencyCode),
                  {"price", AsPrice(price)},
                  {"placementName", Required(placementName)},
                  {"lastGamePlayed", lastGamePlayed.IsNullOrEmpty() ? Text("null") : lastGamePlayed},
                  TEXT(sessionOrigin)});
  // Added before the totals are read, so that they include this purchase: a first one of 4.99 is
  // reported with count 1.
  purchaseAnalytics.AddPurchase(price);
  const VentrikUser& user = VentrikUser::Instance();
  Append(dictionary, {{"totalPurchaseCount", purchaseAnalytics.GetPurchaseCount()},
                      {"totalPurchaseAmount", purchaseAnalytics.GetPurchaseTotal()},
                      {"daysSinceInstall", user.GetDaysSinceInstall()},
                      {"session", user.GetSession()},
                      {"playerLevel", user.GetPlayerLevel()},
                      {"playerID", userId}});

  // A service that gets this late gets the figures of that moment.
  const auto call = [=, this, &user](IVentrikAgent& agent) {
    // Suppose a first purchase is held back and a second is logged once the service is ready. The
    // second is counted before the replay, so the first one's typed call carries count 2, while
    // its dictionary still says 1.
    agent.LogIapPurchase(productId, currencyCode, price, placementName, purchaseAnalytics.GetPurchaseCount(),
                         purchaseAnalytics.GetPurchaseTotal(), user.GetDaysSinceInstall(), user.GetSession(),
                         user.GetPlayerLevel(), userId, lastGamePlayed, sessionOrigin);
  };
  ExecuteAnalyticsMethod(__func__, call, std::move(dictionary));
}

// The tutorial's dictionaries carry the counter's step, but its typed calls carry the caller's.

void VentrikImpl::LogTutorialStep(Text stepName, int stepNumber, int, int, Text tutorialName) {
  tutorialAnalytics.IncrementCurrentStep();
  // The tutorial's clock starts at its first step, so the reset has to follow the increment and
  // precede the snapshot. Steps at seconds 100, 107 and 112 give durations 0, 7 and 5 and totals
  // 0, 7 and 12.
  if (tutorialAnalytics.GetCurrentStep() == 1) tutorialAnalytics.ResetTimers();
  const Step step(tutorialAnalytics);
  ExecuteAnalyticsMethod(
      __func__,
      Defer(&IVentrikAgent::LogTutorialStep)(stepName, stepNumber, step.duration, step.total, tutorialName),
      step.Describe(stepName, {TEXT(tutorialName)}));
}

void VentrikImpl::LogTutorialSkip(Text stepName, int stepNumber, int, int, Text tutorialName) {
  const Step step = Advance(tutorialAnalytics);
  ExecuteAnalyticsMethod(
      __func__,
      Defer(&IVentrikAgent::LogTutorialSkip)(stepName, stepNumber, step.duration, step.total, tutorialName),
      step.Describe(stepName, {TEXT(tutorialName)}));
  // Back to step 0, so that the next LogTutorialStep is step 1 and restarts the timers.
  tutorialAnalytics.ResetTutorial();
}

void VentrikImpl::LogTutorialComplete(int stepNumber, int, int, Text tutorialName) {
  const Step step = Advance(tutorialAnalytics);
  ExecuteAnalyticsMethod(
      __func__,
      Defer(&IVentrikAgent::LogTutorialComplete)(stepNumber, step.duration, step.total, tutorialName),
      step.Describe("tutorial_complete", {TEXT(tutorialName)}));
  tutorialAnalytics.ResetTutorial();
}

// The caller's three numbers are ignored, and unlike the tutorial's, the typed call carries the
// counter's step number too.
void VentrikImpl::LogStartupStep(Text stepName, int, int, int) {
  const Step step = Advance(startupAnalytics);
  ExecuteAnalyticsMethod(
      __func__, Defer(&IVentrikAgent::LogStartupStep)(stepName, step.number, step.duration, step.total),
      step.Describe(stepName));
}

// Completion counts as one more step and resets nothing, so a start-up step logged afterwards
// continues the numbering.
void VentrikImpl::LogStartupComplete(int, int, int) {
  const Step step = Advance(startupAnalytics);
  ExecuteAnalyticsMethod(__func__,
                         Defer(&IVentrikAgent::LogStartupComplete)(step.number, step.duration, step.total),
                         step.Describe("startup_complete"));
}

void VentrikImpl::LogAppRatingsPromptShow(int newLevel, Text placementName) {
  ExecuteAnalyticsMethod(__func__, Defer(&IVentrikAgent::LogAppRatingPromptShow)(newLevel, placementName),
                         Dictionary({TEXT(newLevel)}));
}

void VentrikImpl::LogAppRatingsPromptComplete(int newLevel) {
  // The caller supplies no second value, so the typed call gets a fixed 5.0, which the dictionary
  // leaves out.
  ExecuteAnalyticsMethod(__func__, Defer(&IVentrikAgent::LogAppRatingPromptComplete)(newLevel, 5.0),
                         Dictionary({TEXT(newLevel)}));
}

void VentrikImpl::LogPromoFirstTimeBuyerImpression(Text packageName, float basePrice, Text placementName) {
  // Typed services get this as an ordinary LogPromoIapImpression; for the others the event name
  // keeps it apart.
  ExecuteAnalyticsMethod(__func__,
                         Defer(&IVentrikAgent::LogPromoIapImpression)(packageName, basePrice, placementName),
                         Dictionary({TEXT(packageName), TEXT(basePrice), TEXT(placementName)}));
}

}  // namespace Kelmar
