// Templates: functions that build a tree of objects, known by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

// Cheap to copy. A default-constructed one is "none".
class Template {
 public:
  // Fills in the root, which bears the template's name. It lays out and wires, and does nothing else: it may
  // be run just to see what the template holds.
  using Builder = std::function<void(Object& root)>;

  Template() = default;
  Template(std::string name, Builder build);
  // Whichever template is registered under the name when this is used, so templates can refer to each other
  // in any order. It is "none" while there is no such template.
  static Template Named(std::string name);

  explicit operator bool() const;
  const std::string& name() const;

  // Builds a copy as the last child of `parent`, and only then wakes its components. Throws for "none".
  Object& Instantiate(Object& parent) const;

  // A copy outside the tree that never wakes, for reading the template's fields.
  const Object& Prototype() const;
  template <class T>
  bool Carries() const {
    return *this && Prototype().Get<T>() != nullptr;
  }

 private:
  struct Definition;
  Definition* Resolve() const;
  Definition& Require() const;

  std::shared_ptr<Definition> definition_;
};

// Adds a template to the running game, or replaces the one of that name.
Template RegisterTemplate(std::string name, Template::Builder build);
// "None" when there is no such template.
Template FindTemplate(std::string_view name);
// In the order of their names.
std::vector<Template> AllTemplates();

}  // namespace engine
