/*
 * Wires buttons to the store, the deal, the rating prompt and the achievements. The components for
 * the last three sit on the button's own object, get the parts they need, and are called by the
 * button's press. The deal and the store fill one shared slot, and the deal's component holds the
 * store button's object so that the two can take turns.
 */
#include "app/widgets/StoreButtons.h"

#include "app/theme/Dialog.h"
#include "app/theme/Effects.h"
#include "app/widgets/RewardArt.h"
#include "rewards/offers/IAPOfferButton.h"
#include "rewards/progress/AchievementViews.h"
#include "rewards/reviews/ReviewDialogs.h"

namespace Dervanto {
namespace {

Button& SlotButton(Object& slot, std::string name, std::string text, std::string art, std::string subtitle) {
  Button& button = theme::TextButton(slot, std::move(name), std::move(text), Fill(), theme::Hue::Orange);
  theme::LabelOf(button).style.size = 27;
  AddPictureAndSubtitle(button, std::move(art), 46, std::move(subtitle));
  return button;
}

}  // namespace

Object& AddDealButton(Object& parent, const Where& where) {
  Object& slot = AddObject(parent, "DealSlot", where);
  Button& store = SlotButton(slot, "CoinStore", "STORE", "coins_3", "MORE COINS");
  // The store button starts inactive and the deal button active, so just one of the two shows in
  // the slot at first.
  theme::OpensDialog(store, "PurchaseDialog", "main_menu").object().SetActive(false);

  Button& button = SlotButton(slot, "Deal", "", "gift", "STARTER DEAL");
  theme::Sheen(button.object(), 4);
  // It has no deal group, so it sleeps while it is hidden and takes no old deadline for one that just ran
  // out.
  auto& deal = button.object().Add<IAPOfferButton>();
  deal.buttonLabel = theme::LabelOf(button);
  deal.buyGroup = store.object();
  deal.firstTimeBuyerDialog = Template::Named("FirstTimeBuyerDialog");
  button.OnPress(deal, &IAPOfferButton::OnClick);
  return slot;
}

void AddRateButton(Object& parent, const Where& where) {
  Button& button = theme::IconButton(parent, "RateButton", "star", where, theme::Hue::Blue);
  button.OnPress(button.object().Add<RateButton>(), &RateButton::OnRateButtonClick);
}

void OpensAchievements(Button& tile) {
  auto& opener = tile.object().Add<AdvancedAchievementButton>();
  opener.dialog = Template::Named("AchievementsDialog");
  opener.location = "main_menu";
  opener.badgeText = theme::Badge(tile.object(), "AchievementsBadge", At(-12, -12, 36, 36).From(kTopRight));
  // The badge's object is the label's parent, so whatever moves or scales it takes the number
  // along.
  opener.badgeTransform = opener.badgeText->object().parent();
  tile.sound.clear();  // The opener plays the click.
  tile.OnPress(opener, &AdvancedAchievementButton::OnClick);
}

}  // namespace Dervanto
