#include "app/screens/Lobby.h"

#include "app/dialogs/social/MoreGames.h"
#include "app/screens/Hud.h"
#include "app/screens/Stretch.h"
#include "app/screens/keno/KenoTab.h"
#include "app/screens/poker/PokerTab.h"
#include "app/theme/Dialog.h"
#include "app/widgets/BonusButtons.h"
#include "app/widgets/GameControls.h"
#include "app/widgets/Social.h"
#include "app/widgets/StoreButtons.h"
#include "framework/ui/Buttons.h"
#include "framework/ui/Hud.h"
#include "framework/ui/StaysClear.h"
#include "games/videopoker/lobby/VideoPokerLobby.h"
#include "games/videopoker/lobby/VideoPokerStates.h"

namespace Dervanto {
namespace {

// The bottom bar: one row in landscape, two in portrait. A payer has no video button, and its row closes up:
// in landscape the hourly bonus takes the room, in portrait the bet and the store share the upper row.
struct BarPlaces {
  Where bet, daily, hourly, video, deal;
};
constexpr BarPlaces kWithVideo{
    .bet = AcrossScreen(At(-531, 0, 170, 68), At(-248, 50, 192, 76)),
    .daily = AcrossScreen(At(-320, 0, 208, 68), At(-236, -48, 216, 88)),
    .hourly = AcrossScreen(At(0, 0, 340, 78), At(116, -48, 456, 88)),
    .video = AcrossScreen(At(310, 0, 190, 68), At(-22, 50, 232, 76)),
    .deal = AcrossScreen(At(521, 0, 190, 68), At(226, 50, 236, 76)),
};
constexpr BarPlaces kWithoutVideo{
    .bet = AcrossScreen(At(-531, 0, 170, 68), At(-194, 50, 300, 76)),
    .daily = AcrossScreen(At(-296, 0, 208, 68), At(-236, -48, 216, 88)),
    .hourly = AcrossScreen(At(117, 0, 526, 78), At(116, -48, 456, 88)),
    .video = kWithVideo.video,
    .deal = AcrossScreen(At(521, 0, 190, 68), At(158, 50, 372, 76)),
};

// In the top bar in landscape, and in a row of their own below it in portrait.
constexpr Where kKenoPagePlace{Fill(24, 152, 24, 118), Fill(16, 272, 16, 222)};
constexpr Where kPokerPagePlace{Fill(24, 152, 24, 118), Fill(16, 210, 16, 222)};
constexpr Where kProfilePlace{At(236, -34, 236, 56).From(kTopLeft), At(134, -106, 236, 56).From(kTopLeft)};
constexpr Where kPromoPlace{At(456, -34, 152, 52).From(kTopLeft), At(296, -108, 52, 52).From(kTopLeft)};
constexpr Where kGiftsPlace{At(-412, -34, 52, 52).From(kTopRight), At(-44, -106, 56, 56).From(kTopRight)};
constexpr Where kRatePlace{At(-474, -34, 52, 52).From(kTopRight), At(-108, -106, 56, 56).From(kTopRight)};
constexpr Where kCreditsPlace{At(570, -113, 204, 48).From(kTopLeft), At(-258, -106, 224, 46).From(kTopRight)};

void AddProfile(Object& hud) {
  Object& profile = AddObject(hud, "Profile", kProfilePlace);
  theme::OpensDialog(profile.Add<Button>(), "PlayerProfileDialog", "main_menu");
  AddAvatar(profile, At(28, 0, 54, 54).From(kLeft));
  ShowsDisplayName(theme::Text(profile, "DisplayName", "Guest", 21, At(30, 12, 168, 26), Align::Left));

  auto& xp = profile.Add<HudXpDisplay>();
  xp.ResourceName = "xp";
  xp.XpProgressBar = theme::ProgressBar(profile, "XpBar", 100, At(5, -13, 118, 12));
  theme::Text(profile, "LevelPrefix", "LV", 17, At(82, -13, 22, 20)).color = theme::kGold;
  xp.LevelLabel = theme::Text(profile, "Level", "1", 17, At(107, -13, 24, 20), Align::Left);
  xp.LevelLabel->color = theme::kGold;
  hud.Get<PSHud>()->ResourceDisplays.push_back(xp);
}

Object& AddLobbyHud(const Scene& scene) {
  const HudParts hud = AddHud(scene, "LobbyHud", "TARSIVO");
  Button& home = theme::TextButton(hud.bar, "HomeButton", "HOME", At(58, 1, 92, 46).From(kLeft));
  home.OnPress(home.object().Add<MenuBackButton>(), &MenuBackButton::OnMenu);
  AddProfile(hud.root);
  AddPromoCard(hud.root, kPromoPlace);
  AddRateButton(hud.root, kRatePlace);
  OpensGifts(theme::IconButton(hud.root, "GiftsButton", "gift", kGiftsPlace));
  return hud.root;
}

// The lobby opens on the tab of the game last played, also when a restart went straight to a table that
// waited and the lobby was never seen, so that GAMES leads back among that table's games.
void FollowTheGames(Toggle& kenoTab, Toggle& pokerTab) {
  const auto turnOn = [](Toggle& tab) {
    return [tab = Handle<Toggle>(tab)](bool entered) {
      if (entered && tab) tab->SetOn(true);
    };
  };
  using Hub = EngineNotifications;
  for (Event<void(bool)>* table :
       {&Hub::VideoPokerState(), &Hub::TripleHandVideoPokerState(), &Hub::FiveHandVideoPokerState(),
        &Hub::TenHandVideoPokerState(), &Hub::TwentyHandVideoPokerState(), &Hub::FiftyHandVideoPokerState(),
        &Hub::OneHundredHandVideoPokerState()})
    table->Subscribe(pokerTab, turnOn(pokerTab));
  Hub::KenoState().Subscribe(kenoTab, turnOn(kenoTab));
}

struct Pages {
  Object& keno;
  Object& poker;
};

Pages AddTabs(Object& screen) {
  auto& tabs = screen.Add<ToggleGroup>();
  Toggle& kenoTab =
      theme::Tab(screen, "KenoTab", "KENO", tabs,
                 {At(124, -113, 200, 54).From(kTopLeft), Across(At(-175, -170, 338, 56).From(kTop), 720)});
  Toggle& pokerTab =
      theme::Tab(screen, "PokerTab", "VIDEO POKER", tabs,
                 {At(346, -113, 220, 54).From(kTopLeft), Across(At(175, -170, 338, 56).From(kTop), 720)});

  Object& keno = AddObject(screen, "Keno");
  Object& kenoPage = AddObject(keno, "KenoPage", kKenoPagePlace);
  Object& kenoToolbar = AddObject(keno, "KenoToolbar",
                                  {At(-224, -113, 400, 54).From(kTopRight), At(0, -236, 400, 54).From(kTop)});
  BuildKenoTab(kenoPage, kenoToolbar);

  Object& poker = AddObject(screen, "PokerPage", kPokerPagePlace);
  BuildPokerTab(poker);
  poker.SetActive(false);

  kenoTab.SetOn(true);
  kenoTab.onValueChanged.Listen(keno, &Object::SetActive);
  pokerTab.onValueChanged.Listen(poker, &Object::SetActive);
  FollowTheGames(kenoTab, pokerTab);
  return {kenoPage, poker};
}

std::vector<Handle<Object>> AddBonusBar(Object& screen) {
  Object& bar = theme::BottomBar(screen);
  // Placed by the bar alone, which knows whether the video button shows.
  constexpr Placement kUnplaced = At(0, 0);
  const Handle<Object> bet = AddLobbyBetButton(bar, kUnplaced).object();
  const Handle<Object> daily = AddDailyBonus(bar, kUnplaced);
  const Handle<Object> hourly = AddHourlyBonus(bar, kUnplaced);
  const Handle<Object> video = AddWatchVideo(bar, kUnplaced);
  const Handle<Object> deal = AddDealButton(bar, kUnplaced);
  bar.Add<ShowingWatcher>(video, [=](bool landscape, bool withVideo) {
    const BarPlaces& places = withVideo ? kWithVideo : kWithoutVideo;
    for (const auto& [object, where] : {std::pair{bet, places.bet},
                                        {daily, places.daily},
                                        {hourly, places.hourly},
                                        {video, places.video},
                                        {deal, places.deal}}) {
      if (object) Place(*object, landscape ? where.landscape : where.portrait);
    }
  });
  return {bet, daily, hourly, video, deal};
}

// The tiles fill the page down to the bonus bar, so each page gives up a band above the bar where a toast
// can stand without hiding a tile or a bonus, in every shape of window. The tiles' text keeps its size: only
// the tiles grow shorter.
void LeaveRoomForToast(const Pages& pages, const std::vector<Handle<Object>>& bar) {
  using Edge = LeavesRoomForToast::Edge;
  constexpr LeavesRoomForToast::Edges kAboveTheBar{.landscape = Edge::kBottom, .portrait = Edge::kBottom};
  pages.keno.Add<LeavesRoomForToast>(kKenoPagePlace, kAboveTheBar, bar);
  pages.poker.Add<LeavesRoomForToast>(kPokerPagePlace, kAboveTheBar, bar);
}

}  // namespace

void InstallLobby(const Scene& scene) {
  Object& screen = scene.AddScreen("Lobby");
  screen.Add<VideoPokerMenuScene>().selectSound = screen.Add<AudioSource>("select");
  theme::Backdrop(screen);
  const Pages pages = AddTabs(screen);
  LeaveRoomForToast(pages, AddBonusBar(screen));

  Object& hud = AddLobbyHud(scene);
  Object& credits = theme::Well(screen, "CreditsBox", kCreditsPlace);
  AddCreditsDisplay(credits, hud, Fill(14, 9, 14, 9), Align::Center);

  auto& state = scene.AddState<VideoPokerMenuState>(screen, hud);
  scene.gameManager.Get<PSGameStateManager>()->defaultGameState = state;
}

}  // namespace Dervanto
