// The game's window, and the desktop around it.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Host.h"
#include "platform/ui/DrawList.h"

namespace device {

class Window : public engine::Desktop {
 public:
  // `size` is in the desktop's points. Throws DeviceError when there is no display.
  Window(const std::string& title, engine::Vec2 size, const engine::Folder& assets);
  ~Window() override;

  engine::Vec2 PixelSize() const;
  // Above 1 on a dense display.
  float PixelsPerPoint() const;
  float Dpi() const;

  // Paints the list and shows it: with the graphics card where there is one, and otherwise with the
  // processor. A list that equals the last is not painted.
  void Show(const engine::DrawList& list);
  // What the window showed is lost, so the next list is painted whole.
  void Forget();

  void OpenUrl(const std::string& url) override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace device
