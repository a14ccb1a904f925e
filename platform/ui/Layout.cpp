/*
 * Sizes and places objects from the current sizes of the screen, parents and children, or calls a
 * function when such a state has changed. The layouts write their result anew on each call. The
 * watchers keep the last value they reported in an optional, empty at first, so that the first
 * call always reports.
 */
#include "platform/ui/Layout.h"

#include <cmath>

#include "platform/engine/Host.h"

namespace engine {
namespace {

// Keeps a window of a pixel or two from giving sizes that are infinite.
constexpr float kLeastZoom = 1e-4f;

float ZoomToFit(Vec2 size, Vec2 room) {
  return std::max(std::min(room.x / std::max(size.x, 1.f), room.y / std::max(size.y, 1.f)), kLeastZoom);
}

void Cover(Object& object, Vec2 area, float zoom) {
  // Dividing by the zoom makes the zoomed rectangle fill the area: 1920 by 1080 at zoom 1.5 is
  // 1280 by 720 units.
  Place(object, At(0, 0, area.x / zoom, area.y / zoom).Zoomed(zoom));
}

}  // namespace

float CanvasScaler::ScaleFactor() const {
  const Vec2 screen = ScreenSize();
  // The two ratios are mixed by their powers: at 0.5, a screen twice the reference width but of
  // equal height gives 1.41.
  const float factor = std::pow(screen.x / referenceResolution.x, 1 - matchWidthOrHeight) *
                       std::pow(screen.y / referenceResolution.y, matchWidthOrHeight);
  return std::max(factor, kLeastZoom);
}

void CanvasScaler::Arrange() { Cover(object(), ScreenSize(), ScaleFactor()); }

void Stage::Arrange() {
  if (!object().parent()) return;
  const Vec2 area = object().parent()->Size();
  Cover(object(), area, ZoomToFit(ScreenIsLandscape() ? landscapeSize : portraitSize, area));
}

void FitToParent::Arrange() {
  if (!object().parent()) return;
  object().transform.zoom = std::min(ZoomToFit(object().Size(), object().parent()->Size() - margin), maxZoom);
}

void GridLayout::Arrange() {
  Object& grid = object();
  const Vec2 pitch = cellSize + spacing;
  // The half unit forgives rounding in a width that was meant to hold a whole number of cells.
  const float room = grid.Size().x - 2 * padding.x + spacing.x + 0.5f;
  // A row of n cells has n - 1 gaps, hence the extra spacing in the room. Cells of 100 spaced by
  // 10 in a width of 320 give 330.5 / 110, so 3.
  const int perRow =
      columns > 0 ? columns : static_cast<int>(std::clamp(room / std::max(pitch.x, 1.f), 1.f, 1000.f));
  const float rowWidth = perRow * pitch.x - spacing.x;

  int count = 0;
  for (int i = 0; i < grid.ChildCount(); ++i) {
    if (!grid.Child(i).activeSelf() || grid.Child(i).IsDoomed()) continue;
    Transform& cell = grid.Child(i).transform;
    // Whole-number division gives the row: with 3 to a row, the fifth child has count 4, so column
    // 1 of row 1.
    const Vec2 topLeft{count % perRow * pitch.x - rowWidth / 2, -padding.y - count / perRow * pitch.y};
    cell.anchorMin = cell.anchorMax = kTop;
    cell.sizeDelta = cellSize / cell.zoom;
    cell.anchoredPosition = topLeft + cellSize * (cell.pivot - kTopLeft);
    ++count;
  }

  const int rows = (count + perRow - 1) / perRow;
  if (fitHeight) grid.SetSize({grid.Size().x, std::max(rows * pitch.y - spacing.y, 0.f) + 2 * padding.y});
  if (fitWidth) grid.SetSize({rowWidth + 2 * padding.x, grid.Size().y});
}

void Orientation::Arrange() {
  const bool landscape = ScreenIsLandscape();
  // The new value is stored before the call, so an Arrange from within the function does not
  // repeat it.
  if (std::exchange(landscape_, landscape) != landscape) apply_(landscape);
}

void ShowingWatcher::Arrange() {
  const std::pair now{ScreenIsLandscape(), watched_ && watched_->activeSelf()};
  if (std::exchange(seen_, now) != now) apply_(now.first, now.second);
}

void SizeWatcher::Arrange() {
  const Vec2 size = object().Size();
  if (std::exchange(size_, size) != size) apply_(size);
}

}  // namespace engine
