/*
 * Each increment shifts the latest reading into lastStepSeconds before taking a new one, so that
 * step time runs from the previous step up to the moment of asking.
 */
#include "Plugins/Ventrik/Core/StepCounters.h"

#include <cmath>

#include "platform/engine/Clock.h"

namespace {

// Halves go to the even neighbour.
int Now() { return static_cast<int>(std::lrint(static_cast<float>(engine::RealTime()))); }

}  // namespace

void StepCounter::IncrementCurrentStep() {
  lastStepSeconds = currentStepSeconds;
  ++currentStep;
  currentStepSeconds = Now();
}

int StepCounter::GetStepTime() const { return Now() - lastStepSeconds; }
int StepCounter::GetTotalTime() const { return Now() - startSeconds; }

void TutorialAnalytics::ResetTutorial() {
  ResetTimers();
  // The next increment copies currentStepSeconds over this zero.
  currentStep = lastStepSeconds = 0;
}

void TutorialAnalytics::ResetTimers() { startSeconds = lastStepSeconds = currentStepSeconds = Now(); }
