// Builds the adapter for an option of the settings.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Plugins/Ventrik/Core/IVentrikAdapter.h"

namespace Kelmar {

class AnalyticsAdapterFactory {
 public:
  using Adapter = std::shared_ptr<IVentrikAdapter>;

  // None, with logged errors, for an option that has no adapter in this game. Adapters read their levels from
  // the settings as they send, so `level` is not used.
  static Adapter CreateAnalyticsAdapter(int adapterType, int level);
  static Adapter CreateAttributionAdapter(int adapterType, int level);

  // Adds an adapter that the package does not ship, under its full name: "Kelmar.FirebaseAnalyticsAdapter".
  static void RegisterAdapterType(std::string fullName, std::function<Adapter()> create);
};

}  // namespace Kelmar
