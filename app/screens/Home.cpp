/*
 * Assembles the Home screen and registers the states that show it. InstallHome adds the backdrop,
 * the group with the logo and PLAY, the grid of menu tiles and a note, then a HUD from AddHud.
 * Most tiles open a dialog by name through AddDialogTile, while a few are given a behaviour of
 * their own. Placements given in pairs are for landscape first and portrait second.
 */
#include "app/screens/Home.h"

#include "app/screens/Hud.h"
#include "app/theme/Dialog.h"
#include "app/theme/Effects.h"
#include "app/widgets/Emblems.h"
#include "app/widgets/MenuTile.h"
#include "app/widgets/Social.h"
#include "app/widgets/StoreButtons.h"
#include "framework/core/PSGameState.h"
#include "framework/core/PSScene.h"
#include "games/videopoker/lobby/VideoPokerLobby.h"
#include "social/friends/FacebookButtons.h"

namespace Dervanto {
namespace {

void AddDialogTile(Object& menu, std::string name, std::string text, std::string art, theme::Hue hue,
                   std::string dialog) {
  theme::OpensDialog(AddTile(menu, std::move(name), std::move(text), std::move(art), hue), std::move(dialog),
                     "main_menu");
}

void AddSocialTiles(Object& menu) {
  using theme::Hue;
  AddDialogTile(menu, "FriendsButton", "FRIENDS", "friends", Hue::Teal, "FriendsDialog");
  OpensGifts(AddTile(menu, "GiftsTile", "GIFTS", "gift", Hue::Pink));

  Button& ask = AddTile(menu, "AskButton", "ASK FRIENDS", "coins", Hue::Orange);
  ask.sound.clear();  // Its behaviour plays the click.
  // This tile does not open a fixed dialog: its behaviour is given two templates, and the press
  // goes to its OnClick.
  auto& benefit = ask.object().Add<Roulette::FacebookBenefitButton>();
  benefit.anonymousDialog = Template::Named("FacebookLoginDialog");
  benefit.connectedDialog = Template::Named("RequestGiftsDialog");
  ask.OnPress(benefit, &Roulette::FacebookBenefitButton::OnClick);

  SharesGame(AddTile(menu, "InviteButton", "INVITE", "mail", Hue::Blue));
  AddDialogTile(menu, "WinnersButton", "WINNERS", "crown", Hue::Red, "JackpotWinnersDialog");
}

void AddMenu(Object& screen) {
  // The widths set the number of columns: three tiles take 3 * 152 + 2 * 16 = 488 of 492 in
  // landscape, four take 656 of 660 in portrait. The twelve tiles fill four rows of three or three
  // rows of four, so one more would start a new row in both. The height is given as 0 because the
  // grid fits it to the rows.
  Object& menu = AddObject(screen, "Menu",
                           {At(0, -34, 492, 0).From({0.78f, 0.5f}), At(0, 0, 660, 0).From({0.5f, 0.24f})});
  auto& grid = menu.Add<GridLayout>();
  grid.cellSize = {152, 134};
  grid.spacing = {16, 14};
  grid.fitHeight = true;

  AddDialogTile(menu, "ProfileButton", "PROFILE", "avatar", theme::Hue::Blue, "PlayerProfileDialog");
  OpensAchievements(AddTile(menu, "AchievementsButton", "ACHIEVEMENTS", "trophy", theme::Hue::Purple));
  // Adds five tiles in the midst of the others, so moving this call changes their order among the
  // menu's children.
  AddSocialTiles(menu);
  AddDialogTile(menu, "ShareButton", "SHARE", "share", theme::Hue::Purple, "ShareDialog");
  AddDialogTile(menu, "MoreGamesButton", "MORE GAMES", "dice", theme::Hue::Blue, "MoreGamesDialog");
  AddDialogTile(menu, "TipsButton", "TIPS", "info", theme::Hue::Violet, "TipsDialog");
  AddDialogTile(menu, "PlaySafeButton", "PLAY SAFE", "shield", theme::Hue::Violet, "ResponsiblePlayDialog");
  AddDialogTile(menu, "SupportButton", "SUPPORT", "chat", theme::Hue::Violet, "SupportDialog");
}

}  // namespace

void InstallHome(const Scene& scene) {
  Object& screen = scene.AddScreen("Home");
  screen.Add<MainMenuScene>();
  theme::Backdrop(screen);
  // The logo and the way in are one group, which keeps its share of a wider or a taller window.
  Object& entrance = AddObject(
      screen, "Entrance", {At(0, 50, 640, 380).From({0.29f, 0.5f}), At(0, 0, 640, 380).From({0.5f, 0.73f})});
  AddLogo(entrance, At(0, 0));

  Button& play = theme::MainButton(entrance, "CardRoomButton", "PLAY", At(0, -272, 420, 108));
  play.OnPress(play.object().Add<CardRoomButton>(), &CardRoomButton::OnVideoPokerMenu);
  theme::LabelOf(play).style.size = 56;
  theme::AddSubtitle(play, "ENTER THE CARD ROOM").style.size = 21;
  theme::Sheen(play.object());
  theme::Pulse(play);

  AddMenu(screen);
  // In landscape the note shares the entrance's anchor at 0.29 of the width and so stays beneath
  // it; in portrait it is centred at the bottom.
  theme::Caption(screen, "PlayMoneyNote", "Played for fun. Coins have no cash value.", 18,
                 {At(0, 40, 600, 26).From({0.29f, 0}), At(0, 28, 600, 26).From(kBottom)});

  const HudParts hud = AddHud(scene, "HomeHud", "HOME");
  // Both states get the same screen and HUD, so neither may assume that it is the only one to use
  // them.
  scene.AddState<MainState>(screen, hud.root);
  scene.AddState<MainMenuState>(screen, hud.root);
}

}  // namespace Dervanto
