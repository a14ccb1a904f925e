#include "app/sandbox/SandboxSheet.h"

#include <utility>

#include "app/theme/Theme.h"
#include "platform/engine/PerGame.h"

namespace sandbox {
namespace {

using namespace engine;

constexpr float kWidth = 620;
constexpr float kInnerWidth = 540;
constexpr float kHeadHeight = 116;
constexpr float kTextHeight = 120;
constexpr float kFootHeight = 120;

struct SheetLayer {
  Handle<Object> overlay;
};

// A row of the frame, measured down from its top.
Placement Row(float top, float height) { return At(0, -top - height / 2, kInnerWidth, height).From(kTop); }

void BuildSheet(Object& root, const SheetContent& content) {
  Place(root, Fill());
  root.Add<Image>(Sprite(), theme::kNight.WithAlpha(0.82f)).blocksInput = true;
  auto& sheet = root.Add<SandboxSheet>();

  Object& stage = AddObject(root, "Stage");
  stage.Add<Stage>();
  const float extraTop = kHeadHeight + kTextHeight;
  Object& frame = theme::Frame(stage, content.title, {kWidth, extraTop + content.extraHeight + kFootHeight});

  Object& banner =
      theme::Picture(frame, "TestBanner", theme::Face(theme::Hue::Orange, 18), Row(68, 38)).object();
  theme::Text(banner, "TestLabel", "TEST ONLY - NO REAL SERVICE IS CONTACTED", 22, Fill(14, 4, 14, 4));
  sheet.text = theme::Paragraph(frame, "SheetText", content.text, 27, Row(kHeadHeight, kTextHeight - 8));
  if (content.extra) content.extra(AddObject(frame, "Extra", Row(extraTop, content.extraHeight)));

  const float apart = content.confirmText.empty() || content.cancelText.empty() ? 0 : 140;
  const auto buttonAt = [](float x) { return At(x, 64, 260, 68).From(kBottom); };
  if (!content.cancelText.empty()) {
    sheet.cancel = theme::TextButton(frame, "Cancel", content.cancelText, buttonAt(-apart));
    sheet.cancel->OnPress(sheet, [&sheet] { sheet.Answer(false); });
  }
  if (!content.confirmText.empty()) {
    sheet.confirm = theme::MainButton(frame, "Confirm", content.confirmText, buttonAt(apart));
    sheet.confirm->OnPress(sheet, [&sheet] { sheet.Answer(true); });
  }
}

}  // namespace

void SandboxSheet::SetLayer(Object& overlay) { PerGame<SheetLayer>().overlay = overlay; }

SandboxSheet& SandboxSheet::Show(const SheetContent& content, std::function<void(bool)> onAnswer) {
  const Handle<Object> layer = PerGame<SheetLayer>().overlay;
  const Template design("SandboxSheet", [&content](Object& root) { BuildSheet(root, content); });
  SandboxSheet& sheet = *design.Instantiate(layer ? *layer : Root()).Get<SandboxSheet>();
  sheet.onAnswer_ = std::move(onAnswer);
  return sheet;
}

void SandboxSheet::Answer(bool confirmed) {
  if (answer_) return;
  answer_ = confirmed;
  object().SetActive(false);
  Post(Guard([this] { Deliver(); }));
}

void SandboxSheet::Deliver() {
  if (!answer_) return;
  object().Destroy();
  if (const auto onAnswer = std::exchange(onAnswer_, nullptr)) onAnswer(*answer_);
}

}  // namespace sandbox
