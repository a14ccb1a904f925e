/*
 * Opens a sheet over an input-blocking image at time scale 0, then checks that it takes the hits,
 * answers once and afterwards uncovers the image.
 */
#include "app/sandbox/SandboxSheet.h"

#include "platform/ui/Input.h"
#include "tests/support/EngineTest.h"

namespace sandbox {
namespace {

using namespace engine;
using SandboxSheetTest = testing::EngineTest;

TEST_F(SandboxSheetTest, BlocksTheGameAndAnswersOnceWhileGameTimeStands) {
  Object& behind = AddObject(Root(), "Behind");
  behind.Add<Image>().blocksInput = true;
  SetTimeScale(0);
  std::vector<bool> answers;
  SandboxSheet& sheet = SandboxSheet::Show({"STORE", "Buy?"}, [&](bool yes) { answers.push_back(yes); });
  Step();
  EXPECT_EQ(HitTest({-630, -350}), &sheet.object());

  // No Step runs between these presses, so the second confirm, the cancel and the direct
  // Answer(false) all follow an answer already given and must add nothing.
  for (const auto& button : {sheet.confirm, sheet.confirm, sheet.cancel}) {
    const Vec2 pixel = WorldToPixel(button->object().WorldPosition());
    Input::Get().PointerDown(pixel);
    Input::Get().PointerUp(pixel);
  }
  sheet.Answer(false);
  Step(3);
  EXPECT_EQ(answers, std::vector{true});
  EXPECT_EQ(HitTest({}), &behind);
}

}  // namespace
}  // namespace sandbox
