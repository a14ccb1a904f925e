// The two event hubs, through which a control announces something without knowing who reacts.
//
// Each row of a hub gives an accessor, to subscribe and unsubscribe with (see Event.h), and a raise
// operation:
//
//   EngineNotifications::ResourceChanged().Subscribe(*this, &HUD::OnResourceChanged);
//   GameNotifications::RaiseSpinEvent();
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "framework/core/Event.h"

namespace Dervanto {

using ItemIds = std::set<std::string>;
using ItemRewards = std::map<std::string, int>;

using ItemIdHandler = void(const std::string& itemId);
using ItemIdsHandler = void(const ItemIds& itemIds);
using ItemIdEventHandler = void(const std::string& id, const std::string& eventId);
using IdEventRewardsHandler = void(const std::string& id, const std::string& eventId,
                                   const ItemRewards& rewards);

// clang-format off
#define HUB_EVENT(Name, RaiseName, Handler, parameters, arguments)   \
 private:                                                            \
  Event<Handler> Name##_;                                            \
 public:                                                             \
  static Event<Handler>& Name() { return PerGame<Hub>().Name##_; }   \
  static void RaiseName parameters { Name().Raise arguments; }
// An event that carries nothing: both lists are empty parentheses. PLAIN_EVENT(SpinEventHandler,
// RaiseSpinEvent, SpinEvent) yields the private field SpinEventHandler_, the accessor
// SpinEventHandler() and the operation RaiseSpinEvent(), which calls Raise() on that field in the
// current game's hub. The lists keep their own parentheses because the commas within them would
// otherwise split them into further macro arguments. A row leaves the class in its public section,
// whatever section it began in.
#define PLAIN_EVENT(Name, RaiseName, Handler) HUB_EVENT(Name, RaiseName, Handler, (), ())
// An event with one string. It needs the alias Text, which each hub declares ahead of its rows,
// and a handler signature that takes a const std::string&. The string travels by reference through
// the raise to the subscribers, so one that needs it after its call returns must copy it: a
// literal given to the raise lives only as a temporary until the raise is over.
#define TEXT_EVENT(Name, RaiseName, Handler) HUB_EVENT(Name, RaiseName, Handler, (Text text), (text))
// An event with one bool, whose signature is fixed here, so that a row names no handler type.
// FLAG_EVENT(KenoState, RaiseKenoState) gives RaiseKenoState(bool on). True and false reach the
// same subscribers, which must look at the argument. The hub doesn't remember the last value:
// whoever subscribes after a raise learns nothing of it until the next one.
#define FLAG_EVENT(Name, RaiseName) HUB_EVENT(Name, RaiseName, void(bool), (bool on), (on))

// Events of the framework: inventory changes, sounds, dialog requests and game states.
class EngineNotifications {
  using Hub = EngineNotifications;
  using Text = const std::string&;

 public:
  using SoundHandler = void(Text soundName);
  // `amount` is the item's count after the change.
  using ResourceChangedHandler = void(Text inventoryName, Text itemName, std::int64_t amount, std::int64_t delta);
  using DialogIdHandler = void(Text dialogId);
  using PurchaseHandler = void();
  using PurchaseCompletePopupHandler = void();
  using FreeSpinsCompletePopupHandler = void(int winTotal);
  using SettingsHandler = void();
  using MenuHandler = void();
  using PaytableHandler = void();
  using ZoomHandler = void(float scale, float minScale, float maxScale);
  using PanelSnappedHandler = void(Object* panel, Object* item);
  using PlacementDoneHandler = void(Object* item, bool result);
  using TaskIdHandler = void(Text taskId);
  using QuestVisibleHandler = void(Text quest, bool visible);

  // The accessor and the raise operation are named separately and don't always match:
  // UIOpenPurchaseCompleteDialog is raised by RaiseUIPurchaseCompleteDialog. For ResourceChanged,
  // `amount` is the figure to rely on, as `delta` depends on the operation. From 100 coins,
  // Inventory's Add of 50 raises (150, 50), a SetValue to 30 then raises (30, 30), and a Remove of
  // those 30 raises (0, 0). Summing the deltas would therefore not give the balance.
  TEXT_EVENT(Sound, RaiseSound, SoundHandler)
  HUB_EVENT(ResourceChanged, RaiseResourceChanged, ResourceChangedHandler,
            (Text inventoryName, Text itemName, std::int64_t amount, std::int64_t delta),
            (inventoryName, itemName, amount, delta))
  FLAG_EVENT(UIFrozen, RaiseUIFrozen)
  TEXT_EVENT(UIOpenDialog, RaiseUIOpenDialog, DialogIdHandler)
  PLAIN_EVENT(UIOpenPurchaseDialog, RaiseUIOpenPurchaseDialog, PurchaseHandler)
  PLAIN_EVENT(UIOpenPurchaseCompleteDialog, RaiseUIPurchaseCompleteDialog, PurchaseCompletePopupHandler)
  HUB_EVENT(UIOpenFreeSpinsCompleteDialog, RaiseUIFreeSpinsCompleteDialog, FreeSpinsCompletePopupHandler,
            (int winTotal), (winTotal))
  PLAIN_EVENT(UIOpenSettingsDialog, RaiseUIOpenSettingsDialog, SettingsHandler)
  PLAIN_EVENT(UIOpenMenuDialog, RaiseUIOpenMenuDialog, MenuHandler)
  PLAIN_EVENT(UIOpenPaytableDialog, RaiseUIOpenPaytableDialog, PaytableHandler)
  HUB_EVENT(Zoom, RaiseZoom, ZoomHandler, (float scale, float minScale, float maxScale), (scale, minScale, maxScale))
  TEXT_EVENT(FastFinish, RaiseFastFinish, ItemIdHandler)
  HUB_EVENT(PanelSnapped, RaisePanelSnapped, PanelSnappedHandler, (Object* panel, Object* item), (panel, item))
  TEXT_EVENT(EntityMove, RaiseEntityMove, ItemIdHandler)
  HUB_EVENT(PlacementDone, RaisePlacementDone, PlacementDoneHandler, (Object* item, bool result), (item, result))
  TEXT_EVENT(EntitySell, RaiseEntitySell, ItemIdHandler)

  // A game state raises its event with true when it is entered and with false when it is left.
  FLAG_EVENT(GameLoadingState, RaiseGameLoadingState)
  FLAG_EVENT(PlayState, RaisePlayState)
  FLAG_EVENT(MainState, RaiseMainState)
  FLAG_EVENT(SlotsMenuState, RaiseSlotsMenuState)
  FLAG_EVENT(SlotsState, RaiseSlotsState)
  FLAG_EVENT(VideoPokerState, RaiseVideoPokerState)
  FLAG_EVENT(TripleHandVideoPokerState, RaiseTripleHandVideoPokerState)
  FLAG_EVENT(FiveHandVideoPokerState, RaiseFiveHandVideoPokerState)
  FLAG_EVENT(TenHandVideoPokerState, RaiseTenHandVideoPokerState)
  FLAG_EVENT(TwentyHandVideoPokerState, RaiseTwentyHandVideoPokerState)
  FLAG_EVENT(FiftyHandVideoPokerState, RaiseFiftyHandVideoPokerState)
  FLAG_EVENT(OneHundredHandVideoPokerState, RaiseOneHundredHandVideoPokerState)
  FLAG_EVENT(VideoPokerMenuState, RaiseVideoPokerMenuState)
  FLAG_EVENT(MainMenuState, RaiseMainMenuState)
  FLAG_EVENT(KenoState, RaiseKenoState)
  FLAG_EVENT(HighOrLowState, RaiseHighOrLowState)
  FLAG_EVENT(FreePlayState, RaiseFreePlayState)
  FLAG_EVENT(BlackjackState, RaiseBlackjackState)
  FLAG_EVENT(RouletteState, RaiseRouletteState)
  FLAG_EVENT(VintageSlotsState, RaiseVintageSlotsState)

  TEXT_EVENT(QuestHelp, RaiseQuestHelp, TaskIdHandler)
  HUB_EVENT(QuestVisible, RaiseQuestVisible, QuestVisibleHandler, (Text quest, bool visible), (quest, visible))
  PLAIN_EVENT(QuestHooks, RaiseQuestHooks, void())
};

// Events of the games' controls.
class GameNotifications {
  using Hub = GameNotifications;
  using Text = const std::string&;

 public:
  using SpinEvent = void();
  using AutoSpinEvent = void();
  using AdminMenuEvent = void();
  using OpenPurchaseMenuEvent = void();
  using DoubleUpEvent = void();
  using RaiseBetEvent = void();
  using LowerBetEvent = void();
  using CompleteFreeSpinsEvent = void();
  using MenuEvent = void();
  using VideoPokerChangeBetEvent = void();
  using VideoPokerMenuEvent = void();
  using VideoPokerDoubleUpEvent = void();
  using VideoPokerBet1Event = void();
  using VideoPokerBet5Event = void();
  using VideoPokerDealEvent = void();
  using EraseEvent = void();
  using QuikPickEvent = void();
  using BetMaxEvent = void();
  using HotColdMenuEvent = void();
  using NewPlayerDealEvent = void();
  using DoubleUpCloseEvent = void(std::int64_t result);
  using SetFreeSpinsEvent = void(int freeSpinsCount);

  // Many accessors below end in Handler because the shorter name is already taken by the
  // signature's alias, and a class can't use one name for both a type and a method. Beware of
  // RaiseBetEvent: it is the signature of the event for raising a bet, not an operation. That
  // event is raised with RaiseRaiseBetEvent and subscribed to through RaiseBetEventHandler. Sets
  // and maps are passed by reference, like the texts, and hold good only during the call.
  TEXT_EVENT(ClearDebris, RaiseClearDebris, ItemIdHandler)
  TEXT_EVENT(EntityTend, RaiseEntityTend, ItemIdHandler)
  TEXT_EVENT(EntityUpgrade, RaiseEntityUpgrade, ItemIdHandler)
  HUB_EVENT(RuinExplore, RaiseRuinExplore, IdEventRewardsHandler,
            (Text itemId, Text eventId, const ItemRewards& rewards), (itemId, eventId, rewards))
  HUB_EVENT(LandExpansion, RaiseLandExpansion, ItemIdEventHandler, (Text id, Text eventId), (id, eventId))
  HUB_EVENT(LandExpansionHighlight, RaiseLandExpansionHighlight, ItemIdsHandler, (const ItemIds& ids), (ids))
  HUB_EVENT(LandExpansionDegloom, RaiseLandExpansionDegloom, ItemIdsHandler, (const ItemIds& ids), (ids))

  PLAIN_EVENT(SpinEventHandler, RaiseSpinEvent, SpinEvent)
  PLAIN_EVENT(AutoSpinEventHandler, RaiseAutoSpinEvent, AutoSpinEvent)
  PLAIN_EVENT(AdminMenuEventHandler, RaiseOpenAdminMenuEvent, AdminMenuEvent)
  PLAIN_EVENT(OpenPurchaseMenuEventHandler, RaiseOpenPurchaseMenuEvent, OpenPurchaseMenuEvent)
  PLAIN_EVENT(DoubleUpEventHandler, RaiseOpenDoubleUpEvent, DoubleUpEvent)
  HUB_EVENT(DoubleUpCloseEventHandler, RaiseDoubleUpCloseEvent, DoubleUpCloseEvent, (std::int64_t result), (result))
  PLAIN_EVENT(RaiseBetEventHandler, RaiseRaiseBetEvent, RaiseBetEvent)
  PLAIN_EVENT(LowerBetEventHandler, RaiseLowerBetEvent, LowerBetEvent)
  HUB_EVENT(SetFreeSpinsEventHandler, RaiseSetFreeSpinsEvent, SetFreeSpinsEvent, (int count), (count))
  PLAIN_EVENT(CompleteFreeSpinsEventHandler, RaiseCompleteFreeSpinsEvent, CompleteFreeSpinsEvent)
  PLAIN_EVENT(MenuEventHandler, RaiseMenuEvent, MenuEvent)
  PLAIN_EVENT(VideoPokerChangeBetHandler, RaiseVideoPokerChangeBetEvent, VideoPokerChangeBetEvent)
  PLAIN_EVENT(VideoPokerMenuEventHandler, RaiseVideoPokerMenuEvent, VideoPokerMenuEvent)
  PLAIN_EVENT(VideoPokerDoubleUpEventHandler, RaiseVideoPokerDoubleUpEvent, VideoPokerDoubleUpEvent)
  PLAIN_EVENT(VideoPokerBet1EventHandler, RaiseVideoPokerBet1Event, VideoPokerBet1Event)
  PLAIN_EVENT(VideoPokerBet5EventHandler, RaiseVideoPokerBet5Event, VideoPokerBet5Event)
  PLAIN_EVENT(VideoPokerDealEventHandler, RaiseVideoPokerDealEvent, VideoPokerDealEvent)
  PLAIN_EVENT(EraseEventHandler, RaiseEraseEvent, EraseEvent)
  PLAIN_EVENT(QuikPickEventHandler, RaiseQuikPickEvent, QuikPickEvent)
  PLAIN_EVENT(BetMaxEventHandler, RaiseBetMaxEvent, BetMaxEvent)
  PLAIN_EVENT(HotColdMenuEventHandler, RaiseHotColdMenuEvent, HotColdMenuEvent)
  PLAIN_EVENT(NewPlayerDealEventHandler, RaiseNewPlayerDealEvent, NewPlayerDealEvent)

  // Not a list but one callback, assigned directly.
  static std::function<ItemIdHandler>& InventorySell() { return PerGame<Hub>().inventorySell_; }
  // Does nothing while no callback is assigned; without the test, calling an empty std::function
  // would throw std::bad_function_call. An assignment replaces the callback before it, and
  // assigning nullptr removes it. Unlike an Event's subscriber, the callback has no owner whose
  // end is noticed, so one that refers to an object must be removed before that object goes.
  static void RaiseInventorySell(Text itemId) {
    if (InventorySell()) InventorySell()(itemId);
  }

 private:
  // Written out by hand, since the rows can only declare an Event. It needs a private label of its
  // own, as the last row leaves the class public. Living in the hub, it is kept per game like the
  // events.
  std::function<ItemIdHandler> inventorySell_;
};
// clang-format on

#undef FLAG_EVENT
#undef TEXT_EVENT
#undef PLAIN_EVENT
#undef HUB_EVENT

}  // namespace Dervanto
