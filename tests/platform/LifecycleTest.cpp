/*
 * Checks the order in which components hear their hooks, and how routines, timers and saves behave
 * around deactivation, destruction, exceptions and quitting. Witnesses add each hook to one shared
 * story, and a test compares that text with what it expects after each stretch of frames. Most
 * trees come from one template with an active child and a hidden one, so a stray "c" in the story
 * means that something woke which should have slept. The later tests work on the preference store
 * and use the host's commit hook to count saves or make them fail.
 */
#include "platform/engine/PerGame.h"
#include "platform/engine/Template.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Writes each hook it hears, with its own tag, into a shared story, and then does what it is told to on that
// hook.
struct Witness : Component {
  explicit Witness(std::string& story) : story(story) {}
  void Note(const char* hook) {
    story += tag + "." + hook + " ";
    if (onHook) onHook(hook);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }

  std::string& story;
  std::string tag;
  std::function<void(std::string_view hook)> onHook;
};

struct Worker : Component {
  Routine Step(double seconds) {
    co_await Seconds(seconds);
    ++steps;
  }
  // Awaits a nested routine in each round, so that stopping this one has to stop the inner one as
  // well.
  Routine Work() {
    while (true) co_await Step(0.5);
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken routine");
  }
  // The exception of the awaited routine comes out of the await, so the step after it is never
  // counted.
  Routine WorkAfterFailing() {
    co_await Fail();
    ++steps;
  }
  int steps = 0;
};

struct LifecycleTest : testing::EngineTest {
  // Ends the game while the story and the template still exist. This class's members are destroyed
  // before those of its base, and the witnesses still write to the story as the game goes down.
  ~LifecycleTest() override { game.reset(); }
  // Empties the story as it returns it, so each expectation covers only what was heard since the
  // last one.
  std::string Story() { return std::exchange(story, ""); }

  std::string story;
  Template pair{"Pair", [this](Object& root) {
                  root.Add<Witness>(story).tag = "a";
                  Object& child = root.AddChild("Child");
                  auto& witness = child.Add<Witness>(story);
                  // Switched off and on before its tag is set: if building the template woke
                  // anything, the story would show hooks without a tag.
                  child.SetActive(false);
                  child.SetActive(true);
                  witness.tag = "b";
                  Object& hidden = root.AddChild("Hidden");
                  hidden.Add<Witness>(story).tag = "c";
                  hidden.SetActive(false);
                }};
};

TEST_F(LifecycleTest, ATemplateIsWholeBeforeItWakesAndStartsLater) {
  EXPECT_TRUE(pair.Carries<Witness>());
  EXPECT_EQ(Story(), "");

  // The whole tree is created before any part of it is enabled, and starts wait for a frame. The
  // hidden child hears nothing, not even its creation.
  Object& root = pair.Instantiate(Root());
  EXPECT_EQ(Story(), "a.create b.create a.enable b.enable ");
  Step(2);
  EXPECT_EQ(Story(), "a.start b.start ");

  EXPECT_EQ(Find("Hidden"), nullptr);
  root.FindChild("Hidden")->SetActive(true);
  // The third witness is created and enabled, but goes inactive before a frame can start it. Its
  // start is kept for the next time it is active, while the other two, already started, don't
  // start again.
  root.SetActive(false);
  Step();
  EXPECT_EQ(Story(), "c.create c.enable a.disable b.disable c.disable ");
  root.SetActive(true);
  Step();
  EXPECT_EQ(Story(), "a.enable b.enable c.enable c.start ");
}

TEST_F(LifecycleTest, DestructionWaitsForTheFramesEndAndEmptiesHandles) {
  const Handle<Object> root = pair.Instantiate(Root());
  const Handle<Witness> witness = root->Child(0).Get<Witness>();
  Step();
  Story();
  root->Destroy();
  // Destroy only marks the tree: the handle stays good until the frame ends.
  EXPECT_TRUE(witness);
  Step();
  EXPECT_EQ(Story(), "a.disable b.disable a.destroy b.destroy ");

  pair.Instantiate(Root());  // Takes over the freed slots.
  // Other objects now sit in the same slots, so a handle has to tell the old occupant from the new
  // one and not just look whether the slot is in use.
  EXPECT_FALSE(root);
  EXPECT_FALSE(witness);
  EXPECT_THROW(witness->Note(""), std::logic_error);
}

TEST_F(LifecycleTest, NothingWakesInATreeThatIsBeingDestroyed) {
  struct Revealer : Component {
    // The hidden child has never been created. If showing it here worked, the story would gain its
    // create and enable hooks.
    void OnDisable() override { object().FindChild("Hidden")->SetActive(true); }
  };
  Object& root = pair.Instantiate(Root());
  root.Add<Revealer>();
  Step();
  Story();
  root.Destroy();
  Step();
  EXPECT_EQ(Story(), "a.disable b.disable a.destroy b.destroy ");
}

// A farewell that tries to bring back what is being destroyed, on the hook given: it shows the tree, and its
// hidden part when all of it goes, and enables every component in it.
struct Revival {
  bool wholeTree;
  const char* hook;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so that a
// failure reads like "the tree, on destroy".
void PrintTo(const Revival& revival, std::ostream* out) {
  *out << (revival.wholeTree ? "the tree, on " : "one component, on ") << revival.hook;
}

struct FarewellTest : LifecycleTest, testing::WithParamInterface<Revival> {};

TEST_P(FarewellTest, NothingIsEnabledAgainOnceItsDestructionIsUnderWay) {
  Object& root = pair.Instantiate(Root());
  Witness& first = *root.Get<Witness>();
  // Acts on one hook only, in the middle of the farewell. The search takes in inactive objects
  // too, so even the hidden witness is told to enable itself.
  first.onHook = [&, hook = GetParam().hook](std::string_view heard) {
    if (heard != hook) return;
    root.SetActive(true);
    if (GetParam().wholeTree) root.FindChild("Hidden")->SetActive(true);
    for (Witness* witness : root.GetAllInChildren<Witness>(Object::Search::All)) witness->SetEnabled(true);
  };
  Step();
  Story();
  GetParam().wholeTree ? root.Destroy() : first.Destroy();
  Step();
  EXPECT_EQ(Story(),
            GetParam().wholeTree ? "a.disable b.disable a.destroy b.destroy " : "a.disable a.destroy ");
  Restart();
  // A destroyed tree leaves nobody to hear the quit. When only the first component went, the
  // child's witness is still there and enabled, while the hidden one was never created and stays
  // silent.
  EXPECT_EQ(Story(), GetParam().wholeTree ? "" : "b.quit b.disable b.destroy ");
}

INSTANTIATE_TEST_SUITE_P(Hooks, FarewellTest,
                         testing::Values(Revival{true, "disable"}, Revival{true, "destroy"},
                                         Revival{false, "disable"}, Revival{false, "destroy"}));

TEST_F(LifecycleTest, NothingMovesIntoOrOutOfATreeThatHearsItsFarewell) {
  Object& root = pair.Instantiate(Root());
  Object& outsider = Root().AddChild("Outsider");
  outsider.Add<Witness>(story).tag = "d";
  // Out while the tree is being disabled, in while it is being destroyed.
  root.Get<Witness>()->onHook = [&](std::string_view heard) {
    if (heard == "disable") root.Child(0).SetParent(Root());
    if (heard == "destroy") outsider.SetParent(root);
  };
  const Handle<Object> child = &root.Child(0);
  Step();
  Story();
  root.Destroy();
  Step();
  // Had the first move worked, the child would have outlived its tree, and had the second, the
  // outsider would have gone down with it. The outsider's own farewell comes only with the
  // restart.
  EXPECT_TRUE(log.Saw("cannot put Child under Root"));
  EXPECT_TRUE(log.Saw("cannot put Outsider under Pair"));
  EXPECT_EQ(Story(), "a.disable b.disable a.destroy b.destroy ");
  EXPECT_FALSE(child);
  Restart();
  EXPECT_EQ(Story(), "d.quit d.disable d.destroy ");
}

TEST_F(LifecycleTest, QuittingIsHeardWhileInactiveThenFlushesAndForgetsStaticState) {
  struct Counter {
    int value = 0;
  };
  PerGame<Counter>().value = 3;
  Prefs().SetInt("kept", 7);
  pair.Instantiate(Root()).SetActive(false);
  Story();
  Root().Add<Witness>(story).tag = "r";
  Restart();
  // The quit goes from the root down, but the root is destroyed after its descendants. The pair is
  // inactive, so it hears the quit and its destruction but no second disable, and its hidden
  // child, never created, hears nothing.
  EXPECT_EQ(Story(), "r.create r.enable r.quit a.quit b.quit a.destroy b.destroy r.disable r.destroy ");
  // Nothing here flushed the value, so it is still there only because quitting saves it. The
  // per-game counter starts afresh.
  EXPECT_EQ(Prefs().GetInt("kept"), 7);
  EXPECT_EQ(PerGame<Counter>().value, 0);
}

TEST_F(LifecycleTest, RoutinesStopWhenInactiveWhileDelayedCallsGoOnUntilDestruction) {
  auto& worker = Root().AddChild("Worker").Add<Worker>();
  int calls = 0;
  const RoutineHandle routine = worker.StartRoutine(worker.Work());
  const Timer timer = worker.InvokeRepeating(0.25, 0.5, [&] { ++calls; });
  // A guarded call does nothing once its owner is gone: run after the destruction below, it must
  // leave the count at 4 and not set it to -1.
  auto guarded = worker.Guard([&] { calls = -1; });
  // The routine steps at 0.5 and 1 s, and the timer calls at 0.25 and 0.75 s. Its next calls, at
  // 1.25 and 1.75 s, come whether the object is active or not, which makes 4.
  Wait(1);
  EXPECT_EQ(worker.steps, 2);
  EXPECT_EQ(calls, 2);

  worker.object().SetActive(false);
  Wait(0.5);
  worker.object().SetActive(true);
  Wait(0.5);
  // Deactivation ended the routine for good, and activating the object again doesn't resume it.
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(worker.steps, 2);
  EXPECT_EQ(calls, 4);

  worker.object().Destroy();
  Wait(1);
  guarded();
  EXPECT_FALSE(timer.IsPending());
  EXPECT_EQ(calls, 4);
}

TEST_F(LifecycleTest, TheTimeScaleStopsGameTimeButNotPostedCalls) {
  auto& worker = Root().AddChild("Worker").Add<Worker>();
  bool answered = false;
  worker.Invoke(0.1, [&] { ++worker.steps; });
  Post([&] { answered = true; }, 0.5);
  // With game time frozen the 0.1 s call never comes due, while the posted one does after half a
  // second.
  SetTimeScale(0);
  Wait(1);
  EXPECT_TRUE(answered);
  EXPECT_EQ(worker.steps, 0);
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithItsComponentAndTheFrameGoesOn) {
  auto& worker = Root().AddChild("Desk").Add<Worker>();
  worker.StartRoutine(worker.WorkAfterFailing());
  worker.StartRoutine(worker.Step(0));
  Step();
  EXPECT_TRUE(log.Saw("Worker on Desk: broken routine"));
  // The one step is the second routine's. The exception ended the first before it could count, and
  // didn't keep the other from running.
  EXPECT_EQ(worker.steps, 1);
}

TEST_F(LifecycleTest, ABatchIsOneCommitAndAFailedOneGoesWithTheNext) {
  std::vector<std::size_t> commits;
  host.preferences.onCommit = [&](const PreferenceChanges& changes) {
    commits.push_back(changes.size());
    if (commits.size() == 1) throw std::runtime_error("disk full");
  };
  {
    const Preferences::Batch batch(Prefs());
    Prefs().SetInt("coins", 5);
    // Inside a batch a flush commits nothing. Both writes go out together when the batch closes,
    // and that commit fails.
    Prefs().Flush();
    Prefs().SetString("paid", "yes");
  }
  EXPECT_TRUE(log.Saw("disk full"));
  Prefs().SetFloat("more", 1);
  Prefs().Flush();
  // The failed commit held two changes, and the next one carries them again along with the new
  // key: three.
  EXPECT_EQ(commits, (std::vector<std::size_t>{2, 3}));
  // The key holds a string, so reading it as an integer gives the default.
  EXPECT_EQ(Prefs().GetInt("paid", -1), -1);
  // The hook refers to a local of this test, and the game, which saves as it quits, ends only
  // after that local is gone.
  host.preferences.onCommit = nullptr;
}

TEST_F(LifecycleTest, AFailedSaveIsKnownUntilOneSucceeds) {
  int heard = 0;
  Prefs().failureChanged.Listen([&] { ++heard; });
  host.preferences.onCommit = [](const PreferenceChanges&) {
    throw SaveError(SaveProblem::NoSpace, "database or disk is full");
  };
  Prefs().SetInt("coins", 5);
  EXPECT_FALSE(Prefs().Flush());
  Prefs().SetInt("coins", 6);
  EXPECT_FALSE(Prefs().Flush());
  EXPECT_EQ(Prefs().Failure(), SaveProblem::NoSpace);
  EXPECT_FALSE(Prefs().IsSaved());
  // The second failure changes nothing about the state, so listeners aren't told again.
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(log.Saw("database or disk is full"));

  // An exception that isn't a SaveError still counts as a failed save, as a problem of kind Other.
  host.preferences.onCommit = [](const PreferenceChanges&) { throw std::runtime_error("odd"); };
  EXPECT_FALSE(Prefs().Flush());
  EXPECT_EQ(Prefs().Failure(), SaveProblem::Other);
  EXPECT_TRUE(log.Saw("odd"));

  host.preferences.onCommit = nullptr;
  EXPECT_TRUE(Prefs().Flush());
  EXPECT_FALSE(Prefs().Failure());
  EXPECT_TRUE(Prefs().IsSaved());
  EXPECT_EQ(heard, 2);
  // The failed saves lost nothing: the latest value, 6, is the one that arrives.
  EXPECT_EQ(std::get<std::int64_t>(host.preferences.stored.at("coins")), 6);
}

// Half of a payment must never reach storage: an exception inside a batch undoes the batch's own writes, in
// memory too, and leaves those made before it to be saved.
TEST_F(LifecycleTest, ABatchThatAnExceptionEndsDiscardsOnlyItsOwnChanges) {
  Prefs().SetInt("kept", 1);
  Prefs().SetInt("coins", 10);
  Prefs().SetString("gone", "before");
  Prefs().Flush();
  int discards = 0;
  Prefs().discarded.Listen([&] { ++discards; });
  std::size_t commits = 0;
  host.preferences.onCommit = [&](const PreferenceChanges&) { ++commits; };
  {
    const Preferences::Batch outer(Prefs());
    Prefs().SetInt("kept", 2);
    try {
      const Preferences::Batch inner(Prefs());
      Prefs().SetInt("coins", 20);
      Prefs().SetInt("coins", 30);
      Prefs().DeleteKey("gone");
      Prefs().SetInt("mark", 1);
      throw std::runtime_error("midway");
    } catch (const std::runtime_error&) {
    }
    // Undoing goes back to the value before the inner batch, 10, and not to the 20 written
    // between. The deleted key returns, and the key that was new in the batch disappears.
    EXPECT_EQ(Prefs().GetInt("coins"), 10);
    EXPECT_EQ(Prefs().GetString("gone"), "before");
    EXPECT_FALSE(Prefs().HasKey("mark"));
    // The outer batch is still open, so nothing has been committed yet.
    EXPECT_EQ(commits, 0u);
    // What the outer batch made of a key is what an inner one that fails puts back.
    try {
      const Preferences::Batch inner(Prefs());
      Prefs().SetInt("kept", 3);
      throw std::runtime_error("again");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Prefs().GetInt("kept"), 2);
  }
  EXPECT_TRUE(log.Saw("its changes are discarded"));
  // One notice for each inner batch that failed, and a single commit when the outer one closes.
  EXPECT_EQ(discards, 2);
  EXPECT_EQ(commits, 1u);
  EXPECT_EQ(host.preferences.stored,
            (PreferenceMap{
                {"kept", std::int64_t{2}}, {"coins", std::int64_t{10}}, {"gone", std::string("before")}}));
  host.preferences.onCommit = nullptr;
}

// What parses a stored value in every frame keeps the result while the revision stays: so every change that
// All() shows must move it, and the many writes of an equal value (a timer's boot reading, kept each time it
// is read) must not.
TEST_F(LifecycleTest, TheStoresRevisionMovesWithEachChangeOfAValueAndOnlyThen) {
  // The steps run in order on one store, and each relies on what the one before left: the second
  // delete, for example, finds no key because the first removed it.
  const struct {
    const char* change;
    void (*make)();
    bool moves;
  } steps[] = {
      {"a new key", [] { Prefs().SetInt("coins", 5); }, true},
      {"the same value again", [] { Prefs().SetInt("coins", 5); }, false},
      {"an equal number of another type", [] { Prefs().SetString("coins", "5"); }, true},
      {"a flush", [] { Prefs().Flush(); }, false},
      {"a delete", [] { Prefs().DeleteKey("coins"); }, true},
      {"a delete of a key that is not there", [] { Prefs().DeleteKey("coins"); }, false},
  };
  for (const auto& step : steps) {
    const std::uint64_t before = Prefs().Revision();
    step.make();
    EXPECT_EQ(Prefs().Revision() != before, step.moves) << step.change;
  }
  std::uint64_t inBatch = 0;
  log.Allow("its changes are discarded");
  try {
    const Preferences::Batch batch(Prefs());
    Prefs().SetInt("coins", 6);
    inBatch = Prefs().Revision();
    throw std::runtime_error("midway");
  } catch (const std::runtime_error&) {
  }
  // The discard takes the 6 back. If the revision stayed as it was, a reader that had parsed the 6
  // inside the batch would go on using it.
  EXPECT_NE(Prefs().Revision(), inBatch) << "a batch discarded after its change was read";
}

}  // namespace
}  // namespace engine
