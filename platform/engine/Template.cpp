/*
 * Builds object trees from builder functions kept in a registry that belongs to the running game.
 * Copies of a Template share one definition. A template made from a name alone has no builder and
 * looks in the registry at each use, so it follows a later replacement, while one with its own
 * builder keeps that.
 */
#include "platform/engine/Template.h"

#include <map>
#include <stdexcept>

#include "platform/engine/PerGame.h"
#include "platform/engine/Runtime.h"

namespace engine {

struct Template::Definition {
  std::string name;
  Builder build;  // Empty when it only names a registered template.
  std::unique_ptr<Object> prototype;
};

namespace {

struct Registry {
  std::map<std::string, Template, std::less<>> templates;
};

}  // namespace

Template::Template(std::string name, Builder build)
    : definition_(std::make_shared<Definition>(Definition{std::move(name), std::move(build)})) {}

Template Template::Named(std::string name) { return {std::move(name), nullptr}; }

Template::Definition* Template::Resolve() const {
  if (!definition_ || definition_->build) return definition_.get();
  // The raw pointer outlives the temporary Template because the registry shares the definition; it
  // holds until that name is registered anew.
  return FindTemplate(definition_->name).definition_.get();
}

Template::Definition& Template::Require() const {
  Definition* definition = Resolve();
  if (!definition)
    throw std::logic_error("no template \"" + name() + "\": set the field, or register the name");
  return *definition;
}

Template::operator bool() const { return Resolve() != nullptr; }

const std::string& Template::name() const {
  static const std::string none;
  return definition_ ? definition_->name : none;
}

Object& Template::Instantiate(Object& parent) const {
  const Definition& definition = Require();
  Object& root = parent.AddChild(definition.name);
  root.beingBuilt_ = true;
  try {
    definition.build(root);
  } catch (...) {
    // A half-built tree is switched off and destroyed before the caller sees the exception.
    root.active_ = false;
    root.Destroy();
    throw;
  }
  root.beingBuilt_ = false;
  // Comes after the flag is lowered, so that components wake with the whole tree in place. Under
  // an inactive parent this step is skipped.
  if (root.IsActiveInTree()) Runtime::Get().lifecycle.Sync(root);
  return root;
}

const Object& Template::Prototype() const {
  Definition& definition = Require();
  if (!definition.prototype) {
    // Stored only once the builder has finished, so after an exception the next call builds
    // afresh. Later calls return the same object.
    auto prototype = std::make_unique<Object>(definition.name);
    definition.build(*prototype);
    definition.prototype = std::move(prototype);
  }
  return *definition.prototype;
}

Template RegisterTemplate(std::string name, Template::Builder build) {
  // Replacing a name makes a new definition, with no prototype yet; Template copies taken earlier
  // keep the old one.
  return PerGame<Registry>().templates[name] = Template(name, std::move(build));
}

Template FindTemplate(std::string_view name) {
  const auto& templates = PerGame<Registry>().templates;
  const auto found = templates.find(name);
  return found == templates.end() ? Template() : found->second;
}

std::vector<Template> AllTemplates() {
  std::vector<Template> all;
  for (const auto& [name, entry] : PerGame<Registry>().templates) all.push_back(entry);
  return all;
}

}  // namespace engine
