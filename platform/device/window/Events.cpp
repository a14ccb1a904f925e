/*
 * Empties SDL's event queue and passes on the events it handles: pointer, wheel, keys and typed
 * text to the shared Input, and size changes, pauses and dropped links to the game. What the
 * caller must act on itself, a close or a lost picture, gathers in one WindowNews across the
 * events of a call. Positions become pixels of the window on the way, by one rule for the mouse
 * and another for fingers. Once the queue is empty, text input is switched to match the focused
 * field.
 */
#include "platform/device/window/Events.h"

#include <SDL.h>

#include "platform/device/Owned.h"
#include "platform/device/window/X11Drop.h"
#include "platform/engine/Text.h"
#include "platform/ui/Input.h"

namespace device {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

void OnWindowEvent(const SDL_WindowEvent& event, const Window& window, engine::Engine& game,
                   WindowNews& news) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      // A move to another display can change the number of pixels while the size in points stays
      // the same, so both events pass on the size.
      game.Resize(window.PixelSize());
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
      news.needsPainting = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      Input::Get().Cancel();
      game.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      game.SetPaused(false);
      news.needsPainting = true;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      // The window's own close ends the game at once, as SDL_QUIT does: a desktop may be set to send no quit
      // for the last window, and a round left playing on would be played to its end and paid unseen.
      news.closed = true;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      // A drag goes on outside the window.
      if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) Input::Get().Cancel();
      break;
  }
}

// Typed characters come by SDL_TEXTINPUT, so this handles just the editing keys. A held key
// presses again with each repeat that SDL sends, and either Ctrl key serves for pasting.
void OnKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_BACKSPACE) Input::Get().Press(Key::Backspace);
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) Input::Get().Press(Key::Enter);
  if (key.sym == SDLK_ESCAPE) Input::Get().Press(Key::Escape);
  if (key.sym == SDLK_v && key.mod & KMOD_CTRL) Input::Get().Press(Key::Paste);
}

void OnFinger(const SDL_TouchFingerEvent& finger, const Window& window) {
  // A finger on a touchpad moves the mouse instead.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
  // SDL gives a finger's place as a fraction of the window, so 0.5 across 1920 pixels is pixel
  // 960. The finger's id keeps several touches apart.
  const Vec2 pixel = Vec2{finger.x, finger.y} * window.PixelSize();
  if (finger.type == SDL_FINGERDOWN) Input::Get().PointerDown(pixel, finger.fingerId);
  if (finger.type == SDL_FINGERMOTION) Input::Get().PointerMove(pixel, finger.fingerId);
  if (finger.type == SDL_FINGERUP) Input::Get().PointerUp(pixel, finger.fingerId);
}

std::string DroppedText(const SDL_DropEvent& drop) {
  // SDL leaves the string for the receiver to free, and the result is copied from it first.
  // SDL_DROPCOMPLETE carries no string, so at that event the window's X11 property is read
  // instead.
  if (const Owned<char, SDL_free> text{drop.file}) return text.get();
  SDL_Window* window = SDL_GetWindowFromID(drop.windowID);
  return window ? TakeDroppedUri(*window) : "";
}

void OnDrop(const SDL_DropEvent& drop, engine::Engine& game) {
  const std::string text = DroppedText(drop);
  const std::string_view link = engine::Trim(text);
  // The plain path of a dropped file has no "://" and is ignored, as is an empty text.
  if (link.find("://") != link.npos) game.OpenDeepLink(std::string(link));
}

}  // namespace

WindowNews PumpEvents(const Window& window, engine::Engine& game) {
  // Mouse events count in points: at 2 pixels per point, (100, 50) becomes (200, 100).
  const auto pixel = [&](int x, int y) { return Vec2{float(x), float(y)} * window.PixelsPerPoint(); };
  Input& input = Input::Get();
  WindowNews news;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        news.closed = true;
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(event.window, window, game, news);
        break;
      case SDL_MOUSEMOTION:
        input.PointerMove(pixel(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(pixel(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(pixel(event.button.x, event.button.y));
        break;
      case SDL_MOUSEWHEEL:
        input.Wheel(pixel(event.wheel.mouseX, event.wheel.mouseY),
                    {event.wheel.preciseX, event.wheel.preciseY});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        OnFinger(event.tfinger, window);
        break;
      case SDL_TEXTINPUT:
        input.Type(event.text.text);
        break;
      case SDL_KEYDOWN:
        OnKey(event.key.keysym);
        break;
      case SDL_DROPTEXT:
      case SDL_DROPFILE:
      case SDL_DROPCOMPLETE:
        OnDrop(event.drop, game);
        break;
    }
    // Nothing that came after the close is played.
    if (news.closed) return news;
  }

  // This is what brings up an input method or a keyboard on the screen.
  const bool typing = engine::TextField::Focused() != nullptr;
  // SDL is called when the two states differ, not on every frame.
  if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
  return news;
}

}  // namespace device
