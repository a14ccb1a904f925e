// A hook for translating texts.
#pragma once

#include <functional>
#include <map>
#include <string>
#include "framework/core/Dervanto.h"

namespace Dervanto {

// Forwards each request to one function, which can be installed by assigning through the reference
// that Localizer returns.
class PSLocalization {
 public:
  using Replacements = std::map<std::string, std::string>;
  using Function =
      std::function<std::string(const std::string& pkg, const std::string& key, const Replacements&)>;

  static Function& Localizer() { return PerGame<PSLocalization>().localizer_; }
  // Empty while there is no localizer.
  static std::string Localize(const std::string& pkg, const std::string& key,
                              const Replacements& replacements) {
    // Calling an empty std::function throws std::bad_function_call, so it is tested before the
    // call.
    return Localizer() ? Localizer()(pkg, key, replacements) : "";
  }

 private:
  Function localizer_;
};

}  // namespace Dervanto
