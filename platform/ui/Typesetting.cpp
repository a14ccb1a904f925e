#include "platform/ui/Typesetting.h"

#include <cmath>

#include "platform/engine/PerGame.h"
#include "platform/engine/Text.h"
#include "platform/ui/FontMetrics.h"

namespace engine {
namespace {

constexpr float kLinePitch = 1.22f;      // In ems.
constexpr float kLeastSize = 8;          // Below this, text is cut short rather than made unreadable.
constexpr float kWordBreakingSize = 15;  // Above this, text shrinks rather than break inside a word.
constexpr float kNoLimit = 1e6f;
constexpr std::size_t kMostBytes = 6000;  // More than any box can show, and a bound on the work.

using Lines = std::vector<std::u32string>;

// Splits at line feeds, and drops the control characters that a font has no picture for.
Lines Paragraphs(std::string_view text) {
  Lines paragraphs(1);
  for (const char32_t c : DecodeUtf8(text)) {
    if (c == '\n') {
      paragraphs.emplace_back();
    } else if (c == '\t' || (c >= ' ' && (c < 0x7f || c > 0x9f))) {
      paragraphs.back() += c == '\t' ? U' ' : c;
    }
  }
  return paragraphs;
}

class Typesetter {
 public:
  Typesetter(const Label::Style& style, Vec2 box)
      : style_(style), box_(box), room_{box.x > 0 ? box.x : kNoLimit, box.y > 0 ? box.y : kNoLimit} {}

  Label::Setting Set(const Lines& paragraphs) const {
    const float least = std::min(style_.size, kLeastSize);
    float size = style_.size;
    while (true) {
      Lines lines = style_.wrap ? Wrap(paragraphs, size) : paragraphs;
      const float largest = LargestSize(lines);
      if (largest >= size) return Position(lines, size, true);
      if (size <= least) return Position(CutShort(std::move(lines), size), size, false);
      // Wrapped text breaks differently at each size, so it is tried a step at a time. Half steps keep down
      // the number of sizes that the painter has to make.
      const float next = style_.wrap ? std::min(size - 0.5f, size * 0.95f) : largest;
      size = std::max(std::floor(next * 2) / 2, least);
    }
  }

 private:
  float Ems(std::u32string_view text) const {
    return metrics_ ? metrics_->Width(style_.font, EncodeUtf8(text)) : 0.5f * static_cast<float>(text.size());
  }

  static float HeightInEms(std::size_t lineCount) {
    return 1 + kLinePitch * static_cast<float>(lineCount - 1);
  }

  float LargestSize(const Lines& lines) const {
    float size = room_.y / HeightInEms(lines.size());
    for (const auto& line : lines) size = std::min(size, room_.x / std::max(Ems(line), 0.01f));
    return size;
  }

  // How many leading characters fit in that many ems; at least one.
  std::size_t FittingLength(std::u32string_view text, float ems) const {
    std::size_t fits = 1;
    // No character that matters is narrower than an eighth of an em.
    std::size_t tooMany = std::min(text.size(), static_cast<std::size_t>(std::max(ems, 0.f) * 8)) + 1;
    while (fits + 1 < tooMany) {
      const std::size_t middle = (fits + tooMany) / 2;
      (Ems(text.substr(0, middle)) <= ems ? fits : tooMany) = middle;
    }
    return fits;
  }

  // Gives up once there are more lines than the box can hold.
  Lines Wrap(const Lines& paragraphs, float size) const {
    Lines lines;
    for (std::u32string_view rest : paragraphs) {
      do {
        std::size_t length = std::min(FittingLength(rest, room_.x / size), rest.size());
        if (length < rest.size()) {
          const std::size_t blank = rest.rfind(' ', length);
          if (blank != rest.npos && blank > 0) {
            length = blank;
          } else if (size > kWordBreakingSize) {
            length = std::min(rest.find(' ', length), rest.size());
          }
        }
        lines.emplace_back(rest.substr(0, length));
        if (HeightInEms(lines.size()) * size > room_.y) return lines;
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
      } while (!rest.empty());
    }
    return lines;
  }

  Lines CutShort(Lines lines, float size) const {
    const std::size_t count = lines.size();
    while (lines.size() > 1 && HeightInEms(lines.size()) * size > room_.y) lines.pop_back();
    for (std::u32string& line : lines) {
      if (Ems(line) * size > room_.x || (&line == &lines.back() && lines.size() < count)) {
        line = line.substr(0, FittingLength(line, room_.x / size - 1)) + U'…';
      }
    }
    return lines;
  }

  Label::Setting Position(const Lines& lines, float size, bool fits) const {
    Label::Setting setting{.fontSize = size, .fits = fits};
    const float side = style_.align == Align::Left ? -1 : style_.align == Align::Right ? 1 : 0;
    const float lift = style_.vertical == Label::Vertical::Top      ? 1
                       : style_.vertical == Label::Vertical::Bottom ? -1
                                                                    : 0;
    const float height = HeightInEms(lines.size()) * size;
    float y = (height - size) / 2 + lift * (box_.y - height) / 2;
    for (const auto& line : lines) {
      if (!line.empty()) {
        const float width = Ems(line) * size;
        setting.lines.push_back({TextLine{EncodeUtf8(line), style_.font, size, style_.align, style_.shadow},
                                 {side * (box_.x - width) / 2, y},
                                 {width, size * kLinePitch}});
      }
      y -= size * kLinePitch;
    }
    return setting;
  }

  FontMetrics* metrics_ = Service<FontMetrics>();
  Label::Style style_;
  Vec2 box_;
  Vec2 room_;
};

}  // namespace

Label::Setting Typeset(std::string_view text, const Label::Style& style, Vec2 box) {
  if (text.empty() || !(style.size > 0)) return {};
  return Typesetter(style, box).Set(Paragraphs(text.substr(0, kMostBytes)));
}

}  // namespace engine
