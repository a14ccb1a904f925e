// The tree of screen objects. Each has a name, a rectangle placed in its parent's, and components.
// Later children are drawn over earlier ones. World units are pixels, with the origin at the screen's centre.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {

// Where an object lies in its parent. The anchors are fractions of the parent's rectangle. When they are one
// point, `sizeDelta` is the size; when they span an area, the object stretches with it and `sizeDelta` is
// added.
struct Transform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};  // The object's own origin, as a fraction of its rectangle.
  Vec2 anchoredPosition;   // The pivot's offset from the anchors.
  Vec2 sizeDelta;
  float rotation = 0;
  Vec2 scale{1, 1};  // For animation: art keeps its resolution and is stretched.
  float zoom = 1;    // For layout: scales as well, and art is drawn afresh at the size shown.

  Vec2 SizeIn(const Rect& parent) const { return parent.Size() * (anchorMax - anchorMin) + sizeDelta; }
  Rect RectIn(const Rect& parent) const {
    const Vec2 size = SizeIn(parent);
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  }
  Vec2 AnchorIn(const Rect& parent) const {
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  }
  Affine ToParent(const Rect& parent) const {
    return Affine::Of(AnchorIn(parent) + anchoredPosition, rotation, scale * zoom);
  }
};

class Object final : public Tracked {
 public:
  explicit Object(std::string name) : name(std::move(name)) {}

  std::string name;
  Transform transform;

  // The tree.

  Object& AddChild(std::string childName);
  Object* parent() const { return parent_; }
  // A copy, so that the tree may change while the caller walks it.
  std::vector<Object*> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  // The first object of that name below this one, active or not.
  Object* FindChild(std::string_view childName) const;
  bool IsWithin(const Object& ancestor) const;
  // The names from the top of the tree down, joined by "/".
  std::string Path() const;
  std::string Describe() const override { return Path(); }

  enum class Keep { LocalPlacement, WorldPosition };
  // Makes this the last child of another object. While a tree hears of its destruction nothing moves into it
  // or out of it, since what left would live on after its farewell and what came would be freed without one.
  void SetParent(Object& newParent, Keep keep = Keep::LocalPlacement);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

  // Life.

  bool activeSelf() const { return active_; }
  bool IsActiveInTree() const;
  void SetActive(bool active);
  // Removes the object and all below it at the end of the frame.
  void Destroy();
  // Hides the children now and destroys them. They count as children until the frame ends.
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }
  // Its destruction, or that of an object above it, is under way: the tree is hearing its farewells.
  bool IsDying() const;

  // Components. Searches match derived types too.

  // The component hears OnCreate when its template is finished, when the object is next activated, or before
  // the next step of the frame: never before the caller has set its fields.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  // On this object or the nearest above it.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }

  enum class Search { ActiveOnly, All };
  // On this object or below it, in drawing order.
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    return dynamic_cast<T*>(FindComponent(search, &Is<T>, nullptr));
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Component*> found;
    FindComponent(search, &Is<T>, &found);
    std::vector<T*> matches;
    for (Component* component : found) matches.push_back(dynamic_cast<T*>(component));
    return matches;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Geometry. All of it is worked out from the transforms as they are now.

  // In the object's own space, whose origin is its pivot.
  Rect LocalRect() const { return transform.RectIn(ParentRect()); }
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size) { transform.sizeDelta += size - Size(); }
  // The pivot in the parent's space.
  Vec2 LocalPosition() const { return transform.AnchorIn(ParentRect()) + transform.anchoredPosition; }
  void SetLocalPosition(Vec2 p) { transform.anchoredPosition = p - transform.AnchorIn(ParentRect()); }
  // The lower left and upper right corners, each measured from its anchor. Setting one keeps the other.
  Vec2 OffsetMin() const { return transform.anchoredPosition - transform.sizeDelta * transform.pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + transform.sizeDelta; }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetScale(float scale) { transform.scale = {scale, scale}; }

  Affine ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  Vec2 WorldScale() const;
  // From 0 up to 360.
  float WorldRotation() const;
  void SetWorldRotation(float degrees);
  Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }

 private:
  friend class Lifecycle;
  friend class Template;

  template <class T>
  static bool Is(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
  }
  // Gives the first match, or with `all` collects every one.
  Component* FindComponent(Search search, bool (*matches)(Component&), std::vector<Component*>* all) const;
  Component& Attach(Component* component);
  std::unique_ptr<Object> Detach();
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
  void SetOffsets(Vec2 min, Vec2 max);

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  bool active_ = true;
  bool doomed_ = false;
  bool beingBuilt_ = false;  // Its template is still running, so nothing in it may wake.
  bool dying_ = false;       // It is hearing its farewells, so nothing in it may wake again.
};

// The top of the running game's tree; its rectangle is the screen.
Object& Root();

// Look-ups among the active objects. They walk the tree, so they are not for use in every frame.
Object* Find(std::string_view name);
template <class T>
T* FindByType() {
  return Root().GetInChildren<T>();
}

}  // namespace engine
