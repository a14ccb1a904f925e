// Components that size and place objects. Each acts when it is enabled and late in every frame.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/ui/Placement.h"

namespace engine {

class Layout : public Component {
 public:
  // Acts now, for a caller that needs the result before the frame ends.
  virtual void Arrange() = 0;

 private:
  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }
};

// The top of an interface: covers the screen, in units scaled from a reference resolution.
class CanvasScaler : public Layout {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 1;  // 0 keeps the reference width, 1 the reference height.

  // Pixels to a unit.
  float ScaleFactor() const;
  void Arrange() override;
};

// Covers its parent in units that make the design size for the window's orientation just fit. Its rectangle
// is never smaller than that size, and is larger in one direction where the window's shape differs.
class Stage : public Layout {
 public:
  Vec2 landscapeSize{1280, 720};
  Vec2 portraitSize{720, 1280};
  void Arrange() override;
};

// Zooms an object of fixed size so that it fits its parent.
class FitToParent : public Layout {
 public:
  Vec2 margin;        // Room to keep, on both sides together.
  float maxZoom = 1;  // Above 1 it grows as well.
  void Arrange() override;
};

// Lays the active children out in equal cells, in rows from the top, centred from side to side.
class GridLayout : public Layout {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Vec2 padding;
  int columns = 0;         // As many as fit when 0.
  bool fitHeight = false;  // Sets its own height to hold the rows, as the content of a list does.
  bool fitWidth = false;   // The same for the columns.
  void Arrange() override;
};

// Tells a function how the window is turned: at once, and whenever that changes.
class Orientation : public Layout {
 public:
  explicit Orientation(std::function<void(bool landscape)> apply) : apply_(std::move(apply)) { Arrange(); }
  void Arrange() final;

 private:
  std::function<void(bool)> apply_;
  std::optional<bool> landscape_;
};

// Tells a function how the window is turned and whether the watched object shows: at once, and whenever
// either changes. A row of controls uses it to close up around one that hides itself.
class ShowingWatcher : public Layout {
 public:
  ShowingWatcher(Handle<Object> watched, std::function<void(bool landscape, bool shows)> apply)
      : watched_(std::move(watched)), apply_(std::move(apply)) {
    Arrange();
  }
  void Arrange() final;

 private:
  Handle<Object> watched_;
  std::function<void(bool, bool)> apply_;
  std::optional<std::pair<bool, bool>> seen_;
};

// Tells a function the object's size: when it is first enabled, and whenever the size changes.
class SizeWatcher : public Layout {
 public:
  explicit SizeWatcher(std::function<void(Vec2 size)> apply) : apply_(std::move(apply)) {}
  void Arrange() override;

 private:
  std::function<void(Vec2)> apply_;
  std::optional<Vec2> size_;
};

}  // namespace engine
