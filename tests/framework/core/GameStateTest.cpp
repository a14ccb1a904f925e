/*
 * Drives a stack of game states and the loading screen that covers the change between their
 * screens. The fixture builds a manager object, a cover and two states with inactive screens; the
 * tests then push and pop states and let time pass with Wait or Step. Counters in the scene and
 * the state tell a repeated entry from a repeated setup or load.
 */
#include "framework/core/PSGameState.h"
#include "framework/core/PSLoadingUI.h"
#include "framework/core/PSScene.h"
#include "framework/ui/PSUIManager.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

struct CountingScene : PSScene {
  void Load() override {
    ++loads;
    if (fails) throw std::runtime_error("cannot load");
  }
  int loads = 0;
  bool fails = false;
};

struct CountingState : MainState {
  void Setup() override { ++setups; }
  int setups = 0;
};

class GameStateTest : public testing::EngineTest {
 protected:
  // The member initializers below have already run, so both states exist before the UI and scene
  // managers are added.
  GameStateTest() {
    holder.Add<PSUIManager>();
    holder.Add<PSSceneManager>().loadingScreen = cover;
    cover.object().SetActive(false);
    Step();
  }

  template <class State>
  State& AddState() {
    auto& state = holder.Add<State>();
    state.SceneTemplate = Root().AddChild("Screen");
    // Starts inactive, so a test that finds the screen active knows that a switch activated it.
    state.SceneTemplate->SetActive(false);
    state.SceneTemplate->template Add<CountingScene>();
    return state;
  }
  static CountingScene& SceneOf(PSGameState& state) { return *state.SceneTemplate->Get<CountingScene>(); }

  // Must stay ahead of the states: members are initialized in declaration order, and the later
  // initializers add components to this object.
  Object& holder = Root().AddChild("GameManager");
  CanvasGroup& cover = Root().AddChild("Loading").Add<CanvasGroup>();
  PSGameStateManager& states = holder.Add<PSGameStateManager>();
  CountingState& main = AddState<CountingState>();
  MainMenuState& menu = AddState<MainMenuState>();
};

TEST_F(GameStateTest, AStateIsLeftBeforeTheNextIsEntered) {
  std::string heard;
  EngineNotifications::MainState().Subscribe(Root(), [&](bool on) { heard += on ? "+main" : "-main"; });
  EngineNotifications::MainMenuState().Subscribe(Root(), [&](bool on) { heard += on ? "+menu" : "-menu"; });
  GoToState<MainState>();
  GoToState<MainMenuState>();
  GoToState<MainState>();
  EXPECT_EQ(heard, "+main-main+menu-menu+main");
  // Main was entered twice but set up once.
  EXPECT_EQ(main.setups, 1);

  const Handle<PSGameState> fleeting = main, lasting = menu;
  menu.isPersistent = true;
  // Refused because main is on top. The pops that follow yield main, menu and then null, so
  // returning to main did not stack it a second time.
  EXPECT_EQ(states.PopGameState(menu), nullptr);
  EXPECT_EQ(states.PopGameState(main), &main);
  EXPECT_EQ(states.PopGameState(), &menu);
  EXPECT_EQ(states.PopGameState(), nullptr);
  Step();
  EXPECT_FALSE(fleeting);
  EXPECT_TRUE(lasting);
}

TEST_F(GameStateTest, ScreensChangeBehindTheLoadingScreen) {
  states.PushGameState(main);
  // The cover is up and blocks input as soon as the push returns, before any time has passed.
  EXPECT_TRUE(cover.object().activeSelf() && cover.blocksRaycasts);
  EXPECT_FALSE(main.SceneTemplate->activeSelf());
  Wait(0.3);
  EXPECT_EQ(cover.alpha, 1);
  EXPECT_EQ(SceneOf(main).loads, 1);

  states.PushGameState(menu);
  Wait(0.5);
  EXPECT_EQ(SceneOf(menu).loads, 0) << "too early";

  // In the fade-out, which must not end the new switch's cover.
  states.PushGameState(menu);
  Wait(0.4);
  EXPECT_TRUE(cover.object().activeSelf());
  EXPECT_EQ(cover.alpha, 1);
  EXPECT_FALSE(main.SceneTemplate->activeSelf());
  Wait(0.6);
  EXPECT_FALSE(cover.object().activeSelf());

  states.PushGameState(menu);
  Wait(1);
  EXPECT_TRUE(menu.SceneTemplate->activeSelf());
  // Three pushes of menu, but only two loads.
  EXPECT_EQ(SceneOf(menu).loads, 2);
}

TEST_F(GameStateTest, AScreenThatFailsToLoadBlocksNothing) {
  SceneOf(main).fails = true;
  states.PushGameState(main);
  Wait(1);
  EXPECT_TRUE(log.Saw("cannot load"));
  // The failed load must still lift the cover, and the push that follows must load normally.
  EXPECT_FALSE(cover.object().activeSelf());
  states.PushGameState(menu);
  Wait(1);
  EXPECT_EQ(SceneOf(menu).loads, 1);
}

TEST_F(GameStateTest, TheLoadingTextCyclesItsDots) {
  auto& label = holder.Add<Label>();
  label.SetText("Loading");
  holder.Add<PSLoadingUI>().loadingText = label;
  Wait(0.3);
  // Samples taken 0.75 apart see one, two, three, no and again one dot.
  for (const char* text : {"Loading.", "Loading..", "Loading...", "Loading", "Loading."}) {
    EXPECT_EQ(label.text(), text);
    Wait(0.75);
  }
}

}  // namespace
}  // namespace Dervanto
