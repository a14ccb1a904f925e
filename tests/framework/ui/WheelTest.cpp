/*
 * Spins a prize wheel with a chosen outcome and checks that the wedge at rest, the value paid and
 * the flap's ticks agree. The outcome is set before a spin starts, Stop lets the wheel settle, and
 * the callback then stores the value in the results that the loops wait for. Frame lengths, wedge
 * counts and ramp directions vary, because the landing must not depend on them.
 */
#include <cmath>
#include <numeric>

#include "framework/ui/PrizeWheel.h"
#include "platform/ui/Graphics.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

// Replaces the draw of the outcome by a field that a test sets, and makes the weighted draw
// callable from outside.
struct TestWheel : PrizeWheel {
  using PrizeWheel::DrawWeightedWedge;
  int GetResultWedge() override { return result; }
  int result = 0;
};

class WheelTest : public testing::EngineTest {
 protected:
  void Build(int wedges, bool withFlap) {
    wheel = Root().AddChild("Wheel").Add<TestWheel>();
    wheel->wheelValues.resize(wedges);
    // Wedge i is worth 100 + i, so a paid value tells which wedge it came from.
    std::iota(wheel->wheelValues.begin(), wheel->wheelValues.end(), 100);
    wheel->wheelWedge = {"Wedge", [](Object& root) { root.Add<Label>(); }};
    if (withFlap) wheel->flipper = Root().AddChild("Flap").Add<WheelBonusFlipper>();
    Step(3);
  }

  void Spin() {
    wheel->Spin([this](std::int64_t value) { results.push_back(value); });
  }

  // Read off the wedges as they stand on the screen.
  std::string LabelUnderPointer() const {
    // A wedge reaches half its width to either side of its centre. With ten wedges that is 18
    // degrees: a wedge at 350 folds to -10 and is under the pointer, one at 36 is not.
    const float half = 180.f / wheel->wheelValues.size();
    for (const Handle<Object>& wedge : wheel->WheelPiecesReference()) {
      if (std::abs(std::remainder(wedge->WorldRotation(), 360.f)) < half) return wedge->Get<Label>()->text();
    }
    return "";
  }

  Handle<TestWheel> wheel;
  std::vector<std::int64_t> results;
};

TEST_F(WheelTest, AlwaysRestsOnTheWedgeThatIsPaid) {
  const struct {
    int wedges;
    bool flap;
    float ramp;
    double frame;
  } cases[] = {{10, true, 180, kFrame},  {11, true, 180, kFrame},   {10, false, 180, 1.0 / 144},
               {11, true, -180, kFrame}, {48, true, 180, 1.0 / 30}, {10, true, 180, 0.3}};
  for (const auto& [wedges, flap, ramp, frame] : cases) {
    Restart();
    Build(wedges, flap);
    wheel->rampUpTargetAngle = ramp;
    for (int spin = 0; spin < 60; ++spin) {
      SCOPED_TRACE(fmt::format("{} wedges, frames of {}, spin {}", wedges, frame, spin));
      results.clear();
      // 7 shares no factor with 10, 11 or 48, so the 60 spins bring each wedge up at least once.
      wheel->result = spin * 7 % wedges;
      Spin();
      // The stop comes between 0 and almost 3 seconds after the start, so it falls before the
      // first frame, within the ramp and at full speed.
      for (double time = 0; time < spin * 0.05; time += frame) game->Step(frame);
      wheel->Stop();

      float farthest = 0;
      for (double time = 0; time < 8 && results.empty(); time += frame) {
        game->Step(frame);
        farthest = std::max(farthest, std::abs(wheel->currentAngle()));
      }
      ASSERT_EQ(results, std::vector<std::int64_t>{100 + wheel->result});
      ASSERT_EQ(LabelUnderPointer(), std::to_string(results[0]));
      // The wheel may swing back from its farthest point, but by no more than about 9 degrees.
      ASSERT_LE(farthest - std::abs(wheel->currentAngle()), 9.01f);
      // With 48 wedges the borders are 7.5 degrees apart, less than the 9 degrees over which a peg
      // pushes the flap, so there it needn't hang straight at rest.
      if (flap && wedges < 20) {
        ASSERT_NEAR(wheel->flipper->object().transform.rotation, 0, 0.5f);
      }
    }
  }
}

// The pegs sit on the wedges' borders, where the lights are: the flap must tick as each one passes it, and
// only then, however the spin started and whichever way it turns.
TEST_F(WheelTest, TheFlapTicksOnceAsEachBorderPassesIt) {
  for (const auto& [wedges, ramp] : {std::pair{10, 180.f}, {11, 180.f}, {10, -180.f}}) {
    SCOPED_TRACE(fmt::format("{} wedges, ramp {}", wedges, ramp));
    Restart();
    Build(wedges, true);
    wheel->rampUpTargetAngle = ramp;
    int ticks = 0;
    wheel->flipper->onNotch.Listen([&ticks] { ++ticks; });
    const float wedge = 360.f / wedges;
    // Numbers the gap between two borders. With ten wedges the borders lie at 18, 54 and so on: 17
    // gives -1 and 19 gives 0, so a move from one to the other counts as one border passed.
    const auto border = [wedge](float rotation) { return std::floor((rotation - wedge / 2) / wedge); };

    int passed = 0;
    for (int spin = 0; spin < 3; ++spin) {
      results.clear();
      wheel->result = spin * 3;
      Spin();
      for (int frame = 0; frame < 900 && results.empty(); ++frame) {
        if (frame == 150) wheel->Stop();
        const float before = wheel->object().transform.rotation;
        const int ticksBefore = ticks;
        Step();
        // A new spin starts from the same rotation a whole turn lower, which is no movement at all.
        const float after = before + std::remainder(wheel->object().transform.rotation - before, 360.f);
        const int borders = static_cast<int>(std::abs(border(after) - border(before)));
        // Guards the comparison below: a frame that crossed two borders couldn't be matched to
        // single ticks.
        ASSERT_LE(borders, 1) << "frame " << frame;
        ASSERT_EQ(ticks - ticksBefore, borders)
            << "frame " << frame << ", from " << before << " to " << after;
        passed += borders;
      }
      ASSERT_EQ(results.size(), 1u);
    }
    // More than three whole turns in all, so the tick check above has had real crossings to
    // compare.
    EXPECT_GT(passed, 3 * wedges);
  }
}

// The flap leans on the coming peg over its own arc, most as the border reaches it, and hangs free elsewhere.
TEST_F(WheelTest, TheFlapIsPushedAsABorderComesUnderIt) {
  Build(10, true);
  // The sign of currentAngle tells which way the wheel turns, and so which side the peg comes
  // from. The push grows evenly over the last 9 degrees before the border at 18: 13.5 is halfway
  // and gives half of 32. Just past the border, at 18.1, the flap is free again, unless the wheel
  // turns the other way and is only reaching it.
  const struct {
    float rotation;
    float currentAngle;
    float flap;
  } cases[] = {{17.9f, 100, -32}, {13.5f, 100, -16},  {9, 100, 0},      {0, 100, 0},
               {18.1f, 100, 0},   {-18.1f, 100, -32}, {18.1f, -50, 32}, {22.5f, -50, 16}};
  for (const auto& [rotation, currentAngle, flap] : cases) {
    wheel->SetCurrentAngle(currentAngle);
    wheel->object().transform.rotation = rotation;
    Step();
    EXPECT_NEAR(wheel->flipper->object().transform.rotation, flap, 0.8f) << rotation << ", " << currentAngle;
  }
}

TEST_F(WheelTest, OneSpinGivesOneResultHoweverOftenItIsStartedAndStopped) {
  Build(10, true);
  wheel->Stop();
  EXPECT_FALSE(wheel->IsSpinning());

  wheel->result = 3;
  Spin();
  wheel->Stop();
  // Changed too late to matter: the payment below is still 103, so the outcome was settled by the
  // time of the first stop.
  wheel->result = 8;
  Wait(1);
  EXPECT_NEAR(wheel->currentAngle(), 180, 1);  // The early stop has not cut the ramp short.
  for (int frame = 0; frame < 600 && results.empty(); ++frame) {
    wheel->Spin([](std::int64_t) { ADD_FAILURE() << "a second spin was accepted"; });
    wheel->Stop();
    Step();
  }
  // Leaves time for a second payment to turn up, if one of the repeated calls had started
  // something.
  Wait(8);
  EXPECT_EQ(results, std::vector<std::int64_t>{103});
}

TEST_F(WheelTest, CanSpinAgainAfterBeingHiddenInMidSpin) {
  Build(10, true);
  Spin();
  Wait(2);
  wheel->object().SetActive(false);
  wheel->object().SetActive(true);
  Spin();
  wheel->Stop();
  Wait(8);
  // The spin cut off by hiding never reports, so the one result is the second spin's.
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(WheelTest, AWeightedDrawFollowsTheWeights) {
  Build(4, false);
  const int weights[] = {0, 3, 0, 1};
  int counts[4] = {};
  for (int draw = 0; draw < 2000; ++draw) ++counts[wheel->DrawWeightedWedge(weights)];
  EXPECT_EQ(counts[0] + counts[2], 0);
  // Three parts in four of 2000 draws is 1500. The spread of such a count is about 19, so 80
  // leaves a margin of roughly four times that.
  EXPECT_NEAR(counts[1], 1500, 80);
}

}  // namespace
}  // namespace Dervanto
