/*
 * Keeps the tree of objects: searches, moves, activation, requests for destruction and world
 * geometry. A parent owns its children and each child points back through parent_, so a move hands
 * ownership over by way of Detach. Whether an object is active or dying, and where it lies in the
 * world, is worked out by walking up the parents at each call. The lifecycle is told of a change
 * only once links and flags are settled, because its hooks may run at once.
 */
#include "platform/engine/Object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Runtime.h"

namespace engine {
namespace {

Object* FindBelow(const Object& top, std::string_view name, Object::Search search) {
  for (int i = 0; i < top.ChildCount(); ++i) {
    Object& child = top.Child(i);
    // Skipping a child skips its whole branch.
    if (child.IsDoomed() || (search == Object::Search::ActiveOnly && !child.activeSelf())) continue;
    // Goes depth first, so a match deep inside the first child wins over the second child itself.
    if (child.name == name) return &child;
    if (Object* found = FindBelow(child, name, search)) return found;
  }
  return nullptr;
}

}  // namespace

Object& Root() { return Runtime::Get().root; }

Object* Find(std::string_view name) { return FindBelow(Root(), name, Object::Search::ActiveOnly); }

Object& Object::AddChild(std::string childName) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.parent_ = this;
  return child;
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Object* Object::FindChild(std::string_view childName) const {
  return FindBelow(*this, childName, Search::All);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Object::Path() const {
  // The root's name is left out: Play in Menu below the root gives "Menu/Play".
  return parent_ && parent_ != &Root() ? parent_->Path() + "/" + name : name;
}

// Needs a parent. The caller receives ownership, and dropping the result destroys the object.
std::unique_ptr<Object> Object::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Object::SetParent(Object& newParent, Keep keep) {
  // Moving an object below itself would make a ring that nothing owns, and IsWithin counts the
  // object itself.
  if (!parent_ || newParent.IsWithin(*this) || IsDying() || newParent.IsDying())
    throw std::logic_error("cannot put " + name + " under " + newParent.name);
  // Both are read before the move, as they depend on the old parents.
  const Vec2 position = WorldPosition();
  const bool wasActive = IsActiveInTree();
  std::unique_ptr<Object> self = Detach();
  newParent.children_.push_back(std::move(self));
  parent_ = &newParent;
  // Placed before Sync, so that the hooks it runs see the final position.
  if (keep == Keep::WorldPosition) SetWorldPosition(position);
  if (wasActive != IsActiveInTree()) Runtime::Get().lifecycle.Sync(*this);
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  const auto place =
      std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
  return static_cast<int>(place - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  Object& owner = *parent_;
  std::unique_ptr<Object> self = Detach();
  // The count no longer includes this object, so with three siblings an index of 9 becomes 2, the
  // last place.
  owner.children_.insert(owner.children_.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
  parent_ = &owner;
}

bool Object::IsActiveInTree() const {
  const Object* object = this;
  for (; object->parent_; object = object->parent_) {
    if (!object->active_ || object->beingBuilt_ || object->dying_) return false;
  }
  // The loop stops at the object without a parent, whose own flags go untested. Unless that is the
  // root, the tree is detached and counts as inactive.
  return object == &Root();
}

bool Object::IsDying() const { return dying_ || (parent_ && parent_->IsDying()); }

void Object::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // Below an inactive parent the flag changes nothing yet; it takes effect when the parent's tree
  // is activated.
  if (parent_ && !beingBuilt_ && parent_->IsActiveInTree()) Runtime::Get().lifecycle.Sync(*this);
}

void Object::Destroy() {
  // The flag is set on the first call, so an object is queued only once. The top of a tree is left
  // alone.
  if (parent_ && !std::exchange(doomed_, true)) Runtime::Get().lifecycle.Doom(*this);
}

void Object::DestroyChildren() {
  for (Object* child : Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

Component& Object::Attach(Component* component) {
  // The object takes ownership of the raw pointer here.
  components_.emplace_back(component);
  component->object_ = this;
  // In an inactive tree it is woken by whatever activates the tree.
  if (IsActiveInTree()) Runtime::Get().lifecycle.Added(*component);
  return *component;
}

Component* Object::FindComponent(Search search, bool (*matches)(Component&),
                                 std::vector<Component*>* all) const {
  for (const auto& component : components_) {
    if (!matches(*component)) continue;
    if (!all) return component.get();
    all->push_back(component.get());
  }
  for (const auto& child : children_) {
    if (child->doomed_ || (search == Search::ActiveOnly && !child->active_)) continue;
    // When `all` is given this is always null, so the walk goes on through the remaining children.
    if (Component* found = child->FindComponent(search, matches, all)) return found;
  }
  return nullptr;
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
  transform.sizeDelta = max - min;
  // From min (10, 10) and max (50, 30) with a central pivot, sizeDelta is (40, 20) and the
  // position (30, 20).
  transform.anchoredPosition = min + transform.sizeDelta * transform.pivot;
}

Affine Object::ToWorld() const {
  return parent_ ? parent_->ToWorld() * transform.ToParent(ParentRect()) : Affine{};
}

void Object::SetWorldPosition(Vec2 position) {
  // If the parent's map flattens the plane, its inverse sends any position to the parent's origin.
  SetLocalPosition(parent_ ? parent_->ToWorld().Inverse().Point(position) : position);
}

Vec2 Object::WorldScale() const {
  return transform.scale * transform.zoom * (parent_ ? parent_->WorldScale() : Vec2{1, 1});
}

float Object::WorldRotation() const {
  return WrapDegrees(transform.rotation + (parent_ ? parent_->WorldRotation() : 0));
}

void Object::SetWorldRotation(float degrees) {
  // Stored unwrapped: 10 below a parent at 350 is kept as -340, and WorldRotation gives 10 again.
  transform.rotation = degrees - (parent_ ? parent_->WorldRotation() : 0);
}

}  // namespace engine
