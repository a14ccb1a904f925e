/*
 * Spawns a label, animates it with one sequence and destroys it at the end. SpawnText records the
 * template's scale before shrinking the label, because MoveAside and BoundsOf measure texts at
 * full size, not at the size they pop in from. Earlier labels stay in _labels so that a new one
 * can be placed clear of them.
 */
#include "framework/ui/PSFlyOffTextManager.h"

#include <algorithm>

namespace Dervanto {
namespace {

constexpr int kMaxMoves = 21;
// Labels that were just set edge to edge must not count as overlapping through rounding.
constexpr float kTouching = 0.01f;

bool Overlap(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  return common.width > kTouching && common.height > kTouching;
}

}  // namespace

void PSFlyOffTextManager::SpawnText(std::string text, Vec2 position, float time, Color color) {
  Object* camera = Find("Main Camera");
  Object& root = FlyOffTextTemplate.Instantiate(camera ? *camera : Root());
  root.SetWorldPosition(position);
  root.SetScale(1);
  Label* label = root.GetInChildren<Label>();
  if (!label) return;

  Object& body = label->object();
  _localScale = std::exchange(body.transform.scale, {0.1f, 0.75f});
  label->SetText(std::move(text));
  label->color = color.WithAlpha(0);

  // With a time of 3 and the default fraction, the text pops in for 0.999 s and rises for 2.001 s.
  const float popping = fadeInPoint * time;
  const float rising = time - popping;
  Sequence(root)
      .Insert(0, tween::Scale(body, _localScale, popping).SetEase(Ease::OutBack))
      .Insert(0, tween::Fade(*label, 1, popping).SetEase(Ease::InQuad))
      .Insert(popping, tween::MoveLocal(body, {0, height}, rising).SetEase(Ease::Linear))
      .Insert(popping, tween::Fade(*label, 0, rising).SetEase(Ease::InQuad))
      .OnComplete([&root] { root.Destroy(); });

  // Destroyed labels leave null handles, which MoveAside would dereference.
  std::erase(_labels, nullptr);
  MoveAside(root, *label);
  _labels.push_back(label);
}

Rect PSFlyOffTextManager::BoundsOf(const Label& label) const {
  const Object& body = label.object();
  return body.parent()->ToWorld().Bounds(Rect::Around(body.LocalPosition(), body.Size() * _localScale));
}

void PSFlyOffTextManager::MoveAside(Object& text, const Label& label) const {
  for (int move = 0; move < kMaxMoves; ++move) {
    const Rect own = BoundsOf(label);
    const auto inTheWay = std::ranges::find_if(_labels, [&](const Handle<Label>& other) {
      Rect swept = BoundsOf(*other);
      // An earlier label takes up the whole path of its rise, not just its present place.
      swept.height += height * other->object().parent()->WorldScale().y;
      return Overlap(own, swept);
    });
    if (inTheWay == _labels.end()) return;
    const Rect other = BoundsOf(**inTheWay);
    // The new centre goes half a height under the other's lower edge: with that edge at 100 and a
    // height of 30, to 85. That spot may be taken too, hence the loop, which gives up after
    // kMaxMoves.
    text.SetWorldPosition({other.Center().x, other.y - own.height / 2});
  }
}

}  // namespace Dervanto
