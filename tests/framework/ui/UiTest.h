// A bare engine with a camera and a dialog manager at its default settings.
#pragma once

#include "framework/ui/PSUIManager.h"
#include "platform/ui/Input.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {

// Builds the scene in its constructor and hands the manager its safe area, modal layer and doober
// canvas before the first Step, so that its first frame already finds them.
class UiTest : public testing::EngineTest {
 protected:
  UiTest() {
    Root().AddChild("Main Camera").Add<Camera>();
    Object& safeArea = AddObject(Root(), "SafeArea");
    dimming = AddObject(safeArea, "Modal").Add<Image>();
    dimming->blocksInput = true;
    dimming->object().SetActive(false);

    ui = Root().AddChild("Managers").Add<PSUIManager>();
    ui->ScreenSafeArea = safeArea;
    ui->canvasModalLayer = dimming->object();
    ui->canvasModalMiddleLayerTemplate = {
        "Middle", [](Object& root) { Place(root, Fill()).Add<Image>().blocksInput = true; }};
    ui->DooberCanvas = AddObject(Root(), "CanvasDoober");
    Step();
  }

  // A dialog whose root also carries those components.
  template <class... Content>
  static Template DialogWith(std::string name, std::function<void(PSDialog&)> setUp = {}) {
    // The template is run after this function has returned, so setUp is captured by value. It is
    // called last, when the Content components are already on the root and can be looked up.
    return {std::move(name), [setUp](Object& root) {
              auto& dialog = Place(root, At(0, 0, 400, 300)).Add<PSDialog>();
              (root.Add<Content>(), ...);
              if (setUp) setUp(dialog);
            }};
  }

  // Presses and releases at one point with no frame in between. Input takes pixels, hence the
  // conversion from world units.
  static void Click(Vec2 world = {}) {
    Input::Get().PointerDown(WorldToPixel(world));
    Input::Get().PointerUp(WorldToPixel(world));
  }

  Handle<PSUIManager> ui;
  Handle<Image> dimming;
};

}  // namespace Dervanto
