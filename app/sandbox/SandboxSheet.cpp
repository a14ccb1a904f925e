/*
 * Builds a modal sheet from a SheetContent and hands its answer back to the caller. Show
 * instantiates a template whose builder lays out the frame and ties each button to Answer. Answer
 * records the choice, hides the sheet and posts Deliver, which destroys the object and calls the
 * callback; quitting runs Deliver directly. The layer for new sheets is kept per game, and Root()
 * serves while none is set.
 */
#include "app/sandbox/SandboxSheet.h"

#include <utility>

#include "app/theme/Theme.h"
#include "platform/engine/PerGame.h"

namespace sandbox {
namespace {

using namespace engine;

constexpr float kWidth = 620;
constexpr float kInnerWidth = 540;
constexpr float kPlateHeight = 56;
constexpr float kPictureHeight = 116;
constexpr float kTextHeight = 120;
constexpr float kFootHeight = 156;

struct SheetLayer {
  Handle<Object> overlay;
};

// A row of the frame, measured down from its top.
Placement Row(float top, float height) { return At(0, -top - height / 2, kInnerWidth, height).From(kTop); }

// Flat, so that it is not taken for a button.
void AddTestBanner(Object& frame) {
  constexpr Color kAmber = Color::Hex(0xffa53c);
  const Box face{.top = kAmber.WithAlpha(0.14f), .radius = 8, .border = kAmber, .borderWidth = 1.5f};
  Object& banner =
      theme::Picture(frame, "TestBanner", face, At(0, 131, kInnerWidth, 36).From(kBottom)).object();
  theme::Text(banner, "TestLabel", "TEST ONLY - NO REAL SERVICE IS CONTACTED", 21, Fill(14, 4, 14, 4)).color =
      kAmber;
}

void BuildSheet(Object& root, const SheetContent& content) {
  Place(root, Fill());
  root.Add<Image>(Sprite(), theme::kNight.WithAlpha(0.92f)).blocksInput = true;
  auto& sheet = root.Add<SandboxSheet>();

  Object& stage = AddObject(root, "Stage");
  stage.Add<Stage>();
  // The rows stack downwards and the frame grows with them. With a picture and an extra area of
  // 60, the text starts at 56 + 116 = 172, the extra area at 292, and the frame is 292 + 60 + 156
  // = 508 high.
  const float textTop = kPlateHeight + (content.picture ? kPictureHeight : 0);
  const float extraTop = textTop + kTextHeight;
  Object& frame = theme::Frame(stage, content.title, {kWidth, extraTop + content.extraHeight + kFootHeight});

  if (content.picture) theme::Emblem(frame, content.picture);
  sheet.text = theme::Paragraph(frame, "SheetText", content.text, 27, Row(textTop + 4, kTextHeight - 8));
  AddTestBanner(frame);
  if (content.extra) content.extra(AddObject(frame, "Extra", Row(extraTop, content.extraHeight)));

  // Two buttons stand 139 to either side of the middle; a lone one gets 0.
  const float apart = content.confirmText.empty() || content.cancelText.empty() ? 0 : 139;
  const auto buttonAt = [](float x) { return theme::AtFoot(x, 262); };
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
  // The optional holds a value even after a "no", so a later press cannot turn a cancelled sheet
  // into a confirmed one.
  if (answer_) return;
  answer_ = confirmed;
  object().SetActive(false);
  Post(Guard([this] { Deliver(); }));
}

void SandboxSheet::Deliver() {
  // Quitting also leads here for a sheet that nobody has answered, and its callback must not run.
  if (!answer_) return;
  object().Destroy();
  // The callback is taken out of the member before it is called, so a second Deliver finds nothing
  // to call.
  if (const auto onAnswer = std::exchange(onAnswer_, nullptr)) onAnswer(*answer_);
}

}  // namespace sandbox
