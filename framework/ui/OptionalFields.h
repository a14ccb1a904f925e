// Changes to things that a template may have left out. Each does nothing for none.
#pragma once

#include <string>

#include "framework/core/Dervanto.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

inline void ShowText(const Handle<Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

inline void ShowObject(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Shows or hides the object that a component is on.
inline void ShowControl(const Handle<Component>& control, bool shown) {
  if (control) control->object().SetActive(shown);
}

}  // namespace Dervanto
