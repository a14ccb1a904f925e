#include "platform/ui/DrawList.h"

#include "platform/engine/Camera.h"
#include "platform/ui/Controls.h"

namespace engine {
namespace {

constexpr float kLeastAlpha = 0.5f / 255;
constexpr Vec2 kShadowRoom{24, 24};  // Shadows and descenders reach outside their rectangle.

// What an object hands down to its children.
struct Context {
  Rect rect;
  Affine toWorld;
  float rasterScale = 1;
  Color tint;
  float glow = 0;
  Rect clip;
};

void ApplyLook(const Selectable& control, Context& context) {
  const Selectable::Look& look = control.look;
  switch (control.state()) {
    case Selectable::State::Normal:
      break;
    case Selectable::State::Hovered:
      context.glow = look.hoverGlow;
      context.tint = context.tint * look.hoverTint;
      break;
    case Selectable::State::Pressed:
      context.tint = context.tint * look.pressedTint;
      context.toWorld = context.toWorld * Affine::Of(context.rect.Center() * (1 - look.pressedScale), 0,
                                                     {look.pressedScale, look.pressedScale});
      break;
    case Selectable::State::Disabled:
      context.tint = context.tint * look.disabledTint;
      break;
  }
}

void Emit(const Context& context, const Sprite& sprite, Vec2 offset, Vec2 size, Color color, float glow,
          DrawList& list) {
  color = color * context.tint;
  if (color.a < kLeastAlpha || !(size.x > 0 && size.y > 0)) return;
  Affine toWorld = context.toWorld;
  toWorld.origin = toWorld.Point(context.rect.Center() + offset);
  if (toWorld.Bounds(Rect::Around({}, size + kShadowRoom)).Intersection(context.clip).IsEmpty()) return;
  list.items.push_back({sprite, size, toWorld, context.rasterScale, color, glow, context.clip});
}

void Draw(const Object& object, const Context& parent, DrawList& list) {
  Context context = parent;
  context.rect = object.transform.RectIn(parent.rect);
  context.toWorld = parent.toWorld * object.transform.ToParent(parent.rect);
  context.rasterScale *= object.transform.zoom;

  bool clips = false;
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (component->role() == kGroupRole) context.tint.a *= static_cast<const CanvasGroup&>(*component).alpha;
    if (component->role() == kControlRole) ApplyLook(static_cast<const Selectable&>(*component), context);
    if (component->role() == kClipRole) clips = true;
  }
  if (context.tint.a < kLeastAlpha || context.toWorld.Determinant() == 0) return;

  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (component->role() == kImageRole) {
      const auto& image = static_cast<const Image&>(*component);
      Emit(context, image.sprite, {}, context.rect.Size(), image.color, context.glow, list);
    } else if (component->role() == kLabelRole) {
      const auto& label = static_cast<const Label&>(*component);
      for (const Label::Line& line : label.SettingFor(context.rect.Size()).lines) {
        Emit(context, line.sprite, line.center, line.size, label.color, 0, list);
      }
    }
  }

  if (clips) context.clip = context.clip.Intersection(context.toWorld.Bounds(context.rect));
  if (context.clip.IsEmpty()) return;
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).activeSelf()) Draw(object.Child(i), context, list);
  }
}

}  // namespace

void BuildDrawList(DrawList& list) {
  const Camera* camera = Camera::Main();
  list.screenSize = ScreenSize();
  list.background = camera ? camera->backgroundColor.WithAlpha(1) : Color::Black();
  list.items.clear();
  Draw(Root(), {.clip = Rect::Around({}, list.screenSize)}, list);
}

}  // namespace engine
