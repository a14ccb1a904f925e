#include "app/Scene.h"

#include "framework/ui/PSUIManager.h"
#include "platform/ui/Layout.h"

namespace Dervanto {

Object& Scene::AddScreen(std::string name) const {
  Object& screen = AddObject(screens, std::move(name));
  screen.Add<Stage>();
  screen.SetActive(false);
  return screen;
}

Template Scene::AddCustomDialog(std::string name, Template::Builder build) const {
  auto& dialogs = *managers.GetInChildren<PSUIManager>();
  dialogs.PopupPreloadNames.push_back(name);
  // Listed at once as well, so that a dialog can be opened before the preloading has run.
  return dialogs.CustomDialogs.emplace_back(RegisterTemplate(std::move(name), std::move(build)));
}

}  // namespace Dervanto
