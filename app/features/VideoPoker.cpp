/*
 * Installs the video poker game: variant templates, dialogs, the factory that makes cards, and a
 * table for each game state. The card art is provided before the factory and the tables are
 * created.
 */
#include "app/features/VideoPoker.h"

#include "app/dialogs/TableDialogs.h"
#include "app/screens/poker/CardArt.h"
#include "app/screens/poker/PokerTable.h"
#include "games/videopoker/lobby/VideoPokerLobby.h"
#include "games/videopoker/lobby/VideoPokerStates.h"
#include "games/videopoker/table/VideoPokerScene.h"
#include "games/videopoker/variants/Catalogue.h"
#include "games/videopoker/views/CardView.h"
#include "platform/ui/Ui.h"

namespace Dervanto {
namespace {

// Builds a table for the given number of hands and ties its screen and HUD to the state type.
// AddTable<TripleHandVideoPokerState>(scene, 3), for example, shows a three-hand table whenever
// that state is entered.
template <class State>
void AddTable(const Scene& scene, int hands) {
  const PokerTable table = AddPokerTable(scene, hands);
  scene.AddState<State>(table.screen, table.hud);
}

// The image comes without a sprite and is in place before the CardView is added.
void BuildCard(Object& root) {
  Place(root, At(0, 0, kCardSize.x, kCardSize.y)).Add<Image>();
  root.Add<CardView>();
}

}  // namespace

void InstallVideoPoker(const Scene& scene) {
  RegisterVariantTemplates();
  scene.AddCustomDialog("BetDenomSelectDialog", BuildBetDenomSelectDialog);
  RegisterTemplate("CustomizeDialog", BuildCustomizeDialog);

  Provide<CardSpriteSource>(std::make_shared<CardArt>());
  auto& factory = scene.managers.AddChild("CardFactory").Add<CardFactory>();
  factory.cardBackPath = "Cards/Backs";
  // Kept on the factory only; unlike the dialogs, it is not registered for opening by name.
  factory.cardTemplate = Template("Card", BuildCard);

  AddTable<VideoPokerState>(scene, 1);
  AddTable<TripleHandVideoPokerState>(scene, 3);
  AddTable<FiveHandVideoPokerState>(scene, 5);
  AddTable<TenHandVideoPokerState>(scene, 10);
  AddTable<TwentyHandVideoPokerState>(scene, 25);
  AddTable<FiftyHandVideoPokerState>(scene, 50);
  AddTable<OneHundredHandVideoPokerState>(scene, 100);
  RegisterWaitingRoundOpener(OpenWaitingTable);
  RegisterDoubleUpStake();
}

}  // namespace Dervanto
