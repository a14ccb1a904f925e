/*
 * Pushes hand-made SDL events into the queue, lets device::PumpEvents pass them to the window and
 * the game, and checks what came of them. Events of one Send are handled in one pump, in their
 * order. The fixture pumps once before each test, so that events from opening the window are gone.
 */
#include "platform/device/window/Events.h"

#include <SDL.h>

#include "platform/device/storage/DiskFolder.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// A window that shows nothing, and events made by hand for what a virtual display can't send.
class EventsTest : public testing::EngineTest {
 protected:
  EventsTest() {
    // SDL picks its video driver when video starts, so this has to precede the window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    window.emplace("Test", ScreenSize(), assets);
    Send({});
  }

  device::WindowNews Send(std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    return device::PumpEvents(*window, *game);
  }

  device::DiskFolder assets = device::FindAssets();
  std::optional<device::Window> window;
};

TEST_F(EventsTest, AFingerFocusesAFieldAndKeysEditIt) {
  auto& field = AddObject(Root(), "Field", At(-320, 180, 100, 50)).Add<TextField>();
  field.label = field.object().Add<Label>();
  Step();
  // Finger positions are fractions of the window: at 1280 by 720, 0.25 and 0.25 lie 320 left of
  // the centre and 180 above it, on the field.
  Send({{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.25f}},
        {.tfinger = {.type = SDL_FINGERUP, .x = 0.25f, .y = 0.25f}}});
  Send({{.text = {SDL_TEXTINPUT, 0, 0, "añé"}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}}});
  // Backspace takes the whole é, which is two bytes in UTF-8.
  EXPECT_EQ(field.text(), "añ");
}

TEST_F(EventsTest, MinimisingPausesADroppedLinkOpensAndClosingQuits) {
  Send({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}});
  EXPECT_TRUE(game->IsPaused());
  EXPECT_TRUE(Send({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}}).needsPainting);
  EXPECT_FALSE(game->IsPaused());

  // SDL leaves a drop's string for the receiver to free, hence SDL_strdup. The file, dropped last,
  // must not replace the link.
  Send({{.drop = {.type = SDL_DROPTEXT, .file = SDL_strdup("tarsivo://bonus?id=1\n")}},
        {.drop = {.type = SDL_DROPFILE, .file = SDL_strdup("/home/me/bonus.txt")}}});
  EXPECT_EQ(LastDeepLink(), "tarsivo://bonus?id=1");
  EXPECT_TRUE(Send({{.type = SDL_QUIT}}).closed);
}

}  // namespace
