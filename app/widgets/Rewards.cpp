/*
 * Pairs a name with a function that builds the piece on a given root: a coin with its pick-up
 * component, or an empty title.
 */
#include "app/widgets/Rewards.h"

#include "app/theme/Theme.h"
#include "framework/ui/PickUps.h"

namespace Dervanto {

Template CoinPickUpTemplate() {
  return {"CoinPickUp", [](Object& root) {
            Place(root, At(0, 0, 48, 48)).Add<Image>(Art{"coin"});
            root.Add<PSBonusResource>();
          }};
}

Template FlyOffTextTemplate() {
  return {"FlyOffText", [](Object& root) { theme::Title(root, "Text", "", 36, At(0, 0, 280, 48)); }};
}

}  // namespace Dervanto
