/*
 * Lets a C string become a Text without building a std::string from a null pointer.
 */
#include "Plugins/Ventrik/Core/Arguments.h"

namespace Kelmar {

Text::Text(const char* text) {
  if (text) emplace(text);
}

}  // namespace Kelmar
