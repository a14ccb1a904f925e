// The rules by which an asset is shown. For none, each gives an empty text or false.
#pragma once

#include <string>

#include "social/marketplace/Records.h"

namespace Dervanto {

class OpenSeaUtility {
 public:
  // Collections whose animations are web pages, and those of them that take input.
  static constexpr const char* HTMLAssets[] = {"27-Bit Digital",   "AlgoRhythms",  "Alt Man",
                                               "Chromie Squiggle", "CyberKong VX", "DystoPunk VX",
                                               "MoonCat",          "Paper Armada", "Stipple Sunsets"};
  static constexpr const char* HTMLInputs[] = {"Chromie Squiggle"};

  // Its own name, or else its contract's.
  static std::string GetNameForAsset(const OpenSeaAsset* asset);
  // Its animation, unless it has none or that is a web page; then its picture.
  static std::string GetURLForAsset(const OpenSeaAsset* asset);
  static bool IsHTMLAsset(const OpenSeaAsset* asset);
  static bool HTMLAssetUsesInput(const OpenSeaAsset* asset);
  static bool IsHiddenAsset(const OpenSeaAsset* asset);
};

}  // namespace Dervanto
