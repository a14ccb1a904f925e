/*
 * Opens the window and paints draw lists into it, through an SDL renderer where OpenGpu finds a
 * usable card and otherwise by way of the window's own surface. The choice is made once, in the
 * constructor, and Show follows it by whether gpu is set. Show skips a list equal to the one it
 * kept, until Forget drops that copy. Parts owns the SDL objects, in an order that their
 * destruction relies on.
 */
#include "platform/device/window/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <filesystem>
#include <optional>

#include "platform/device/DeviceError.h"
#include "platform/device/Owned.h"
#include "platform/device/paint/GpuCanvas.h"
#include "platform/device/paint/MemoryCanvas.h"
#include "platform/device/paint/Painter.h"
#include "platform/device/paint/PatchCanvas.h"

namespace device {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

std::string_view Environment(const char* name) {
  const char* value = SDL_getenv(name);
  return value ? value : "";
}

struct Video {
  Video() {
    // Without this SDL could catch SIGINT and SIGTERM for itself and turn them into SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // PumpEvents handles finger events itself, so a touch that also came as a mouse event would
    // count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL settles for a driver that shows nothing, and calls that success. Trying a driver
    // that has no server also makes its library print complaints of its own.
    std::string drivers = Environment("DISPLAY").empty() ? "" : "x11,";
    if (!Environment("WAYLAND_DISPLAY").empty()) drivers += "wayland";
    // With both variables set the list is "x11,wayland". With neither, x11 is named all the same,
    // so that the start fails and the error below is thrown.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.empty() ? "x11" : drivers.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw DeviceError(
          "There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
    }
    // X11 takes our pixels as they are, where SDL would pass them through OpenGL.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// OpenGL that is emulated on the processor does the work of MemoryCanvas in three times the memory.
bool OpenGlIsEmulated() {
  // This asks the current OpenGL context, so the renderer must have been created first. A context
  // that gives no name counts as emulated.
  const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  return !name || SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe");
}

// None when there is no graphics card to use. SDL_RENDER_DRIVER, as "software" or "opengl", settles the
// matter.
Renderer OpenGpu(SDL_Window& window) {
  const std::string_view wanted = Environment("SDL_RENDER_DRIVER");
  std::error_code error;
  const bool mayHaveCard = std::filesystem::exists("/dev/dri", error) ||
                           std::filesystem::exists("/dev/nvidiactl", error) ||
                           std::filesystem::exists("/dev/dxg", error);
  // Naming a driver other than "software" skips both this test for a card and the one for
  // emulation below, so "opengl" keeps even an emulated renderer.
  if (wanted == "software" || (wanted.empty() && !mayHaveCard)) return nullptr;
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  Renderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
  // Returning here destroys the renderer, which leaves the window free for SDL_GetWindowSurface.
  if (renderer && wanted.empty() && OpenGlIsEmulated()) return nullptr;
  return renderer;
}

// Copies nothing: the surface points into the picture's pixels, so the picture must outlive it.
Surface Wrap(const Picture& picture, Uint32 format) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.pixels.data()), picture.width,
                                                    picture.height, 32, picture.width * sizeof(Pixel),
                                                    format));
}

void SetIcon(SDL_Window& window, const engine::Folder& assets) {
  RasterCache cache(assets);
  const Surface icon =
      Wrap(cache.Get(engine::Art{"app_icon"}, {128, 128, 1})->picture, SDL_PIXELFORMAT_ARGB8888);
  if (icon && icon->w > 0) SDL_SetWindowIcon(&window, icon.get());
}

}  // namespace

struct Window::Parts {
  explicit Parts(const engine::Folder& assets) : painter(assets) {}

  void ShowFromMemory(const engine::DrawList& list) {
    // Asked for anew at each paint, because a resize makes the old surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface) return;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888)
      return Convert(list, *surface);
    // SDL's pitch is in bytes and the canvas counts in pixels of 4 bytes, so 7680 becomes 1920.
    patches.Begin({static_cast<Pixel*>(surface->pixels), surface->w, surface->h, surface->pitch / 4});
    painter.Paint(list, patches);
    std::vector<SDL_Rect> changed;
    for (const Area& area : patches.End())
      changed.push_back({area.left, area.top, area.Width(), area.Height()});
    SDL_UpdateWindowSurfaceRects(window.get(), changed.data(), static_cast<int>(changed.size()));
  }

  // For a display whose pixels are not of our kind.
  void Convert(const engine::DrawList& list, SDL_Surface& surface) {
    Picture frame(surface.w, surface.h);
    MemoryCanvas canvas(frame.View());
    painter.Paint(list, canvas);
    // RGB888 has no alpha, so the blit replaces what is there rather than blending with it.
    SDL_BlitSurface(Wrap(frame, SDL_PIXELFORMAT_RGB888).get(), nullptr, &surface, nullptr);
    SDL_UpdateWindowSurface(window.get());
  }

  Painter painter;
  PatchCanvas patches;
  std::optional<engine::DrawList> shown;
  // Members are destroyed from last to first: the GPU canvas, the renderer, the window, and then
  // SDL's video. In another order, one of them could outlive what it stands on.
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Renderer renderer;
  std::optional<GpuCanvas> gpu;
};

Window::Window(const std::string& title, engine::Vec2 size, const engine::Folder& assets)
    : parts_(std::make_unique<Parts>(assets)) {
  // The window stays hidden until the renderer and the icon are set, since SDL may remake it to
  // suit the renderer.
  parts_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.x), static_cast<int>(size.y),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!parts_->window) {
    throw DeviceError(fmt::format("The window can't be opened ({}). Try a smaller --size.", SDL_GetError()));
  }
  parts_->renderer = OpenGpu(*parts_->window);
  if (parts_->renderer) parts_->gpu.emplace(*parts_->renderer);
  SetIcon(*parts_->window, assets);
  SDL_ShowWindow(parts_->window.get());
}

Window::~Window() = default;

engine::Vec2 Window::PixelSize() const {
  int width = 1, height = 1;
  SDL_GetWindowSizeInPixels(parts_->window.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

float Window::PixelsPerPoint() const {
  int width = 1;
  SDL_GetWindowSize(parts_->window.get(), &width, nullptr);
  // A window 2560 pixels and 1280 points wide gives 2. The floor of 1 prevents a division by zero.
  return PixelSize().x / std::max(width, 1);
}

float Window::Dpi() const {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(parts_->window.get()), &dpi, nullptr, nullptr);
  // Projectors and virtual screens report nonsense.
  return dpi >= 50 && dpi <= 700 ? dpi : 96 * PixelsPerPoint();
}

void Window::Show(const engine::DrawList& list) {
  // After Forget no list is kept, and an empty optional equals no list, so painting goes ahead.
  if (list == parts_->shown) return;
  parts_->shown = list;
  if (!parts_->gpu) return parts_->ShowFromMemory(list);
  parts_->painter.Paint(list, *parts_->gpu);
  parts_->gpu->Present();
}

void Window::Forget() {
  parts_->shown.reset();
  parts_->patches.Forget();
}

void Window::OpenUrl(const std::string& url) {
  // SDL hands the link to the desktop's opener (xdg-open) as one argument, with no shell in between, and does
  // not wait for it.
  if (SDL_OpenURL(url.c_str()) != 0) engine::LogWarning("A link could not be opened: {}", SDL_GetError());
}

std::string Window::Clipboard() const {
  const Owned<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace device
