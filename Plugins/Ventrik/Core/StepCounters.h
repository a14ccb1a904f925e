// Count and time the steps of a tutorial and of start-up, in whole seconds of real time. Nothing is stored.
#pragma once

class StepCounter {
 public:
  void IncrementCurrentStep();
  int GetCurrentStep() const { return currentStep; }
  // Since the step before the latest.
  int GetStepTime() const;
  int GetTotalTime() const;

 protected:
  int currentStep = 0;
  int startSeconds = 0;
  int lastStepSeconds = 0;
  int currentStepSeconds = 0;
};

// Times from the start of the process, and is never reset.
class StartupAnalytics : public StepCounter {};

class TutorialAnalytics : public StepCounter {
 public:
  TutorialAnalytics() { ResetTutorial(); }
  void ResetTutorial();
  // Keeps the step count.
  void ResetTimers();
};
