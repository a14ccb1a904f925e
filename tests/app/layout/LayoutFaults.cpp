#include "tests/app/layout/LayoutFaults.h"

#include <fmt/format.h>

#include <algorithm>

#include "games/videopoker/views/CardView.h"
#include "platform/ui/Input.h"
#include "platform/ui/Ui.h"

namespace testing {
namespace {

using namespace engine;

constexpr float kLeastControlHeight = 44;
constexpr float kLeastShrunkTextSize = 14;
constexpr float kSlack = 0.5f;      // For rounding.
constexpr float kInkHeight = 0.7f;  // Of capitals, in ems.

// A control, or one line of a text.
struct Piece {
  const Object* object;
  Rect seen;
};

bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.width > kSlack && both.height > kSlack;
}

bool Holds(const Rect& outer, const Rect& inner) {
  const Rect both = outer.Intersection(inner);
  return both.width >= inner.width - kSlack && both.height >= inner.height - kSlack;
}

class Survey {
 public:
  explicit Survey(const Object& top) {
    Visit(top, Root().LocalRect());
    // A button may lie on a row that takes presses too, as long as it leaves the row's middle free.
    ReportOverlaps(controls_, [](const Piece& lower, const Piece& upper) {
      return upper.object->IsWithin(*lower.object) ||
             (Holds(lower.seen, upper.seen) && !upper.seen.Contains(lower.seen.Center()));
    });
    ReportOverlaps(lines_,
                   [](const Piece& lower, const Piece& upper) { return lower.object == upper.object; });
  }

  // What is drawn over the others at `bounds` hides these, which lie outside it.
  std::vector<std::string> Under(const Object& cover) const {
    const Rect bounds = cover.WorldBounds();
    std::vector<std::string> hidden;
    for (const auto* pieces : {&cards_, &controls_, &lines_}) {
      for (const Piece& piece : *pieces) {
        if (!piece.object->IsWithin(cover) && Overlap(bounds, piece.seen))
          hidden.push_back(cover.Path() + " lies over " + piece.object->Path());
      }
    }
    return hidden;
  }

  std::vector<std::string> faults;

 private:
  void Visit(const Object& object, Rect clip) {
    const auto* group = object.Get<CanvasGroup>();
    if (!object.activeSelf()) return CheckHole(object);
    if (group && group->alpha <= 0) return;
    const Rect bounds = object.WorldBounds();

    if (const auto* image = object.Get<Image>(); image && image->blocksInput) {
      const auto covered = [&](const Piece& piece) { return Holds(bounds, piece.seen); };
      std::erase_if(controls_, covered);
      std::erase_if(lines_, covered);
    }
    if (const auto* control = object.Get<Selectable>(); control && control->enabled()) {
      if (bounds.height < kLeastControlHeight - kSlack)
        Report(object, fmt::format("is only {:.0f} high", bounds.height));
      Note(controls_, object, bounds, clip);
    }
    if (const auto* card = object.Get<Dervanto::CardView>(); card && card->enabled())
      cards_.push_back({&object, bounds.Intersection(clip)});
    if (const auto* label = object.Get<Label>(); label && label->enabled() && label->color.a > 0)
      CheckText(*label, clip);

    if (object.Get<ScrollView>() && !Holds(clip, bounds)) Report(object, "is not wholly in view");
    if (object.Get<Clip>()) clip = clip.Intersection(bounds);
    for (const Object* child : object.Children()) Visit(*child, clip);
  }

  // A hidden control whose place in a row of controls is left empty: its siblings in that row should have
  // closed up around it. Where they did, or where something else shows in its place, its old place lies
  // under a sibling. A sibling that covers the whole parent is a background, and fills no place.
  void CheckHole(const Object& hidden) {
    const Object* row = hidden.parent();
    if (!row || !HoldsControl(hidden)) return;
    const Rect slot = hidden.WorldBounds();
    if (slot.width <= kSlack || slot.height <= kSlack) return;
    bool inRow = false;
    for (const Object* sibling : row->Children()) {
      if (sibling == &hidden || !sibling->activeSelf()) continue;
      const Rect other = sibling->WorldBounds();
      if (Holds(other, row->WorldBounds())) continue;
      if (Overlap(slot, other)) return;
      const float shared = std::min(slot.Max().y, other.Max().y) - std::max(slot.y, other.y);
      inRow = inRow || (HoldsControl(*sibling) && shared > std::min(slot.height, other.height) / 2);
    }
    if (inRow) Report(hidden, "is hidden and leaves a hole in its row");
  }

  static bool HoldsControl(const Object& object) {
    if (object.Get<Selectable>()) return true;
    return std::ranges::any_of(object.Children(), [](const Object* child) { return HoldsControl(*child); });
  }

  void CheckText(const Label& label, const Rect& clip) {
    const Object& object = label.object();
    const Label::Setting& setting = label.SettingFor(object.Size());
    if (setting.lines.empty()) return;
    const float size = setting.fontSize * object.WorldScale().y;
    if (!setting.fits) {
      Report(object, "is cut short");
    } else if (setting.fontSize < label.style.size && size < kLeastShrunkTextSize) {
      Report(object, fmt::format("had to shrink to {:.1f}", size));
    }
    // The upright boxes of turned texts, such as a wheel's, overlap where the texts don't.
    if (object.WorldRotation() != 0) return;
    for (const Label::Line& line : setting.lines) {
      const Rect ink = Rect::Around(object.LocalRect().Center() + line.center,
                                    {line.size.x, setting.fontSize * kInkHeight});
      Note(lines_, object, object.ToWorld().Bounds(ink), clip);
    }
  }

  void Note(std::vector<Piece>& pieces, const Object& object, const Rect& bounds, const Rect& clip) {
    if (!object.GetInParents<ScrollView>() && !Holds(clip, bounds)) Report(object, "is not wholly in view");
    if (const Rect seen = bounds.Intersection(clip); !seen.IsEmpty()) pieces.push_back({&object, seen});
  }

  void ReportOverlaps(const std::vector<Piece>& pieces, bool (*allowed)(const Piece&, const Piece&)) {
    for (auto upper = pieces.begin(); upper != pieces.end(); ++upper) {
      for (auto lower = pieces.begin(); lower != upper; ++lower) {
        if (Overlap(lower->seen, upper->seen) && !allowed(*lower, *upper))
          Report(*upper->object, "overlaps " + lower->object->name);
      }
    }
  }

  void Report(const Object& object, const std::string& fault) {
    faults.push_back(object.Path() + " " + fault);
  }

  std::vector<Piece> cards_;
  std::vector<Piece> controls_;
  std::vector<Piece> lines_;
};

}  // namespace

std::vector<std::string> LayoutFaults(const Object& top) { return Survey(top).faults; }

std::vector<std::string> CoverFaults(const Object& top, const Object& cover) {
  return Survey(top).Under(cover);
}

}  // namespace testing
