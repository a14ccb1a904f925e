/*
 * Checks the timing of tweens and sequences by stepping the game by chosen lengths. Callbacks add
 * marks to a story, so its text shows their order and how often each fired, and a "?" stands for a
 * call that must not happen.
 */
#include "platform/engine/Tween.h"

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct TweenTest : testing::EngineTest {
  auto Note(char mark) {
    return [this, mark] { story += mark; };
  }
  float X() const { return object.LocalPosition().x; }
  Tween MoveTo(float x, double seconds) {
    return tween::MoveLocalX(object, x, seconds).SetEase(Ease::Linear);
  }

  Object& object = Root().AddChild("Mover");
  std::string story;
};

TEST_F(TweenTest, OneLongFrameFiresEverythingInOrderAndCarriesTimeOver) {
  Sequence(object)
      .AppendCallback(Note('a'))
      .Append(MoveTo(100, 1).OnComplete(Note('c')))
      .AppendCallback(Note('d'))
      .AppendInterval(1)
      .Append(MoveTo(300, 1).OnStart(Note('e')))
      .InsertCallback(0.5, [&] { story += X() == 50 ? 'b' : '?'; })
      .OnComplete(Note('f'));
  // The step covers the first move, the interval and half of the second move: 100 + (300 - 100) /
  // 2 = 200. The callback inserted at 0.5 s must still see 50, though the frame ends far beyond
  // it.
  game->Step(2.5);
  EXPECT_EQ(story, "abcde");
  EXPECT_FLOAT_EQ(X(), 200);  // The second move began where the first ended.
  game->Step(10);
  game->Step(10);
  EXPECT_EQ(story, "abcdef");
  EXPECT_EQ(X(), 300);
}

TEST_F(TweenTest, TimeZeroRunsBeforeFurtherInputAndEmptySequencesComplete) {
  // What is due at time zero has run by the time the input is handled, without a frame in between.
  HandleInput([&] {
    Sequence(object).AppendCallback(Note('a')).AppendInterval(1).AppendCallback(Note('?'));
    Sequence(object).OnComplete(Note('b'));
  });
  EXPECT_EQ(story, "ab");
}

TEST_F(TweenTest, LoopsRepeatOrReturn) {
  const Tween yoyo = Sequence(object).Append(MoveTo(100, 1)).SetLoops(4, LoopType::Yoyo);
  // Every other loop runs backwards. The steps end at 0.75, 1.5, 2.25, 3, 3.75 and 4.5 s, and at 3
  // s the third loop has just reached 100.
  for (const float expected : {75.f, 50.f, 25.f, 100.f, 25.f, 0.f}) {
    game->Step(0.75);
    EXPECT_FLOAT_EQ(X(), expected);
  }
  EXPECT_TRUE(yoyo.IsComplete());

  Sequence(object).Append(MoveTo(100, 1)).AppendCallback(Note('x')).SetLoops(kLoopForever);
  game->Step(3.25);
  EXPECT_EQ(story, "xxx");
  EXPECT_FLOAT_EQ(X(), 25);
}

TEST_F(TweenTest, PausedTweensMoveOnlyWhenTold) {
  const Tween move = tween::MoveLocalX(object, 100, 1).OnComplete(Note('z')).Pause();
  Wait(2);
  EXPECT_EQ(X(), 0);
  move.Goto(0.5);
  EXPECT_FLOAT_EQ(X(), 75);  // Out-quad by default.
  move.Complete();
  // Completing again must not fire the callback twice.
  move.Complete();
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(story, "z");
}

TEST_F(TweenTest, NothingFiresAfterAKillOrTheOwnersDeath) {
  const Sequence killed(object);
  // The sequence kills itself from its own first callback, and neither the next callback nor the
  // completion may follow.
  killed.AppendCallback([&] { killed.Kill(); }).AppendCallback(Note('?')).OnComplete(Note('?'));
  Object& doomed = Root().AddChild("Doomed");
  Sequence(doomed).AppendInterval(0.5).AppendCallback(Note('?'));
  // A sequence outlives the target of one of its tweens, and goes on while its own owner is inactive.
  Sequence(object).Append(tween::Scale(doomed, 2, 0.5)).AppendCallback(Note('a'));
  object.SetActive(false);
  doomed.Destroy();
  Wait(1);
  EXPECT_EQ(story, "a");
}

TEST_F(TweenTest, PathsKeepAnEvenPaceAndCountsEndExactly) {
  // The path is 30 + 10 = 40 long, so after 0.875 s the object has gone 35: past the corner and 5
  // up.
  tween::Path(object, {{30, 0}, {30, 10}}, 1).SetEase(Ease::Linear);
  // Floating point can't hold the largest 64-bit integer exactly, so the count has to end on the
  // given value itself.
  std::int64_t count = 1;
  const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
  tween::Count(
      object, [&] { return count; }, [&](std::int64_t value) { count = value; }, huge, 1);
  game->Step(0.875);
  EXPECT_EQ(object.WorldPosition(), (Vec2{30, 5}));
  game->Step(1);
  EXPECT_EQ(count, huge);
}

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
  EXPECT_NEAR(ApplyEase(Ease::InBack, 0.5f), -0.0877f, 1e-4);
  EXPECT_NEAR(ApplyEase(Ease::OutBack, 0.5f), 1.0877f, 1e-4);
  EXPECT_NEAR(ApplyEase(Ease::OutBounce, 0.5f), 0.7656f, 1e-4);
  EXPECT_NEAR(ApplyEase(Ease::OutBounce, 0.9f), 0.9881f, 1e-4);
}

}  // namespace
}  // namespace engine
