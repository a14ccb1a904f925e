// Where editor tooling finds the package's parts, and the version of its foundation.
#pragma once

#include "Plugins/Ventrik/Foundation/PluginVersion.h"
#include "platform/engine/PerGame.h"

// Gathers the constants for the package's folders, contacts and menus, together with one live
// object, the version handler of the foundation. The paths are complete literals, not built from
// one another, so moving the package means changing each one that contains its root.
// FoundationVersion gives the foundation's folder to the handler and returns a reference, so an
// upgrade made through it also changes the record held there.
struct VentrikConfig {
  static constexpr char VENTRIK_PLUGINS_PATH[] = "Assets/Plugins/Ventrik/";
  static constexpr char VENTRIK_CROSS_PLATFORM_PLUGINS_PATH[] = "Assets/Plugins/Ventrik/CrossPlatform/";
  static constexpr char VENTRIK_NATIVE_PLUGINS_PATH[] = "Assets/Plugins/Ventrik/NativePlugins/";
  static constexpr char VENTRIK_PRODUCTIVITY_PLUGINS_PATH[] = "Assets/Plugins/Ventrik/Productivity/";
  static constexpr char VENTRIK_SERVICES_PLUGINS_PATH[] = "Assets/Plugins/Ventrik/Services/";

  static constexpr char VENTRIK_FOUNDATION_PATH[] = "Assets/Plugins/Ventrik/Foundation/";
  static constexpr char VENTRIK_FOUNDATION_API_PATH[] = "Assets/Plugins/Ventrik/Foundation/API/";
  static constexpr char VENTRIK_FOUNDATION_API_MODULES_PATH[] =
      "Assets/Plugins/Ventrik/Foundation/APIModules/";
  static constexpr char VENTRIK_PUBLIC_MODULES_PATH[] =
      "Assets/Plugins/Ventrik/Foundation/APIModules/Public/";
  static constexpr char VENTRIK_PRIVATE_MODULES_PATH[] =
      "Assets/Plugins/Ventrik/Foundation/APIModules/Private/";
  static constexpr char VENTRIK_THIRD_PARTY_MODULES_PATH[] =
      "Assets/Plugins/Ventrik/Foundation/APIModules/ThirdParty/";
  // Names a file, unlike the folders above, so it has no closing slash and nothing may be
  // appended.
  static constexpr char VENTRIK_NOTICES_PATH[] = "Assets/Plugins/Ventrik/Foundation/Notices.txt";

  static constexpr char VENTRIK_SETTINGS_ROOT_PATH[] = "Assets/Plugins/Ventrik/Settings/";
  static constexpr char VENTRIK_CACHE_PATH[] = "Assets/Plugins/Ventrik/Settings/Cache/Resources/";
  static constexpr char VENTRIK_SETTINGS_PATH[] = "Assets/Plugins/Ventrik/Settings/Resources/";
  static constexpr char VENTRIK_EDITOR_SETTINGS_PATH[] = "Assets/Plugins/Ventrik/Settings/Editor/";
  static constexpr char VENTRIK_EDITOR_SETTINGS_RESOURCES_PATH[] =
      "Assets/Plugins/Ventrik/Settings/Editor/Resources/";

  // These two lie beside the package's folder, not inside it.
  static constexpr char ENGINE_IOS_PLUGINS_PATH[] = "Assets/Plugins/IOS/";
  static constexpr char ENGINE_ANDROID_PLUGINS_PATH[] = "Assets/Plugins/Android/";

  static constexpr char VENTRIK_EDITOR_ICONS[] = "Assets/Plugins/Ventrik/Icons/";
  // Does not start at "Assets/" as the folders around it do, so it cannot stand in for one of
  // them.
  static constexpr char VENTRIK_EDITOR_FONTS[] = "Fonts/";
  static constexpr char VENTRIK_EDITOR_CONTENT[] = "Assets/Plugins/Ventrik/Foundation/EditorContent/";
  static constexpr char VENTRIK_EDITOR_GRAPHIC[] =
      "Assets/Plugins/Ventrik/Foundation/EditorContent/SAGraphic/";

  static constexpr char VENTRIK_SUPPORT_EMAIL[] = "support@example.com";
  static constexpr char VENTRIK_BUSINESS_EMAIL[] = "business@example.com";
  static constexpr char VENTRIK_WEBSITE_URL[] = "https://example.com/ventrik";

  // The closing slash lets an entry's name be appended directly. The three below repeat this root,
  // so a new name has to be put into all four.
  static constexpr char EDITOR_MENU_ROOT[] = "Ventrik/";
  static constexpr char EDITOR_SETTINGS_LIB_MENU_ROOT[] = "Ventrik/Settings/";
  static constexpr char EDITOR_CONSOLE_LIB_MENU_ROOT[] = "Ventrik/Console/";
  static constexpr char EDITOR_EVENT_MONITOR_LIB_MENU_ROOT[] = "Ventrik/Event Monitor/";
  static constexpr int PRODUCTIVITY_MENU_INDEX = 500;
  static constexpr int PRODUCTIVITY_NATIVE_UTILITY_MENU_INDEX = 600;
  static constexpr int FOUNDATION_MENU_INDEX = 1000;

  static Kelmar::PluginVersionHandler& FoundationVersion() {
    // This type serves only to hold the handler for PerGame. Building it reads no file; that waits
    // until the handler is first asked for its record.
    struct Statics {
      Kelmar::PluginVersionHandler s_foundationVersion{VENTRIK_FOUNDATION_PATH};
    };
    return engine::PerGame<Statics>().s_foundationVersion;
  }
};
