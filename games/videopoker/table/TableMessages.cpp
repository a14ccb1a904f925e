// What the table says: the win's title and amount, and the banner that flashes between rounds.
#include "games/videopoker/table/VideoPokerScene.h"
#include "games/videopoker/views/ReadableOn.h"
#include "platform/engine/Clock.h"

namespace Dervanto {
namespace {

constexpr double kFlashSeconds = 2;
// Also tells Update which of the two texts the banner showed last.
constexpr char kGoodLuck[] = "Good Luck";

// Has to find the label while the banner is hidden, as Update sets the text before it shows the
// banner.
Label& LabelIn(const Object& banner) { return *banner.GetInChildren<Label>(Object::Search::All); }

}  // namespace

// Shows the banner for two seconds and hides it for two, changing its text each time that it comes
// back. Pay and SettleDoubleUp set the timer to kQuietAfterRound, which puts off the next change
// after a result.
void VideoPokerScene::Update() {
  if (state_ != GameState::initial && state_ != GameState::drawn) return;
  flashMessageTimer_ -= DeltaTime();
  if (flashMessageTimer_ > 0) return;
  flashMessageTimer_ = kFlashSeconds;
  if (flashingInfo->activeSelf()) {
    flashingInfo->SetActive(false);
  } else if (IsBetweenRounds()) {
    // Any text other than the greeting, such as one set by a bet button, is followed by the
    // greeting.
    SetFlashingText(LabelIn(*flashingInfo).text() == kGoodLuck ? BetText() : kGoodLuck);
    flashingInfo->SetActive(true);
  }
}

std::string VideoPokerScene::BetText() const {
  // Names the cost of the highest bet, whatever is chosen now: five coins on each of three hands
  // give "Play 15 Credits".
  return fmt::format("Play {} Credits", kMaxCoins * HandsPlayed());
}

void VideoPokerScene::SetFlashingText(std::string text) { LabelIn(*flashingInfo).SetText(std::move(text)); }

// Without a plate colour, as for a lost round, the title is white and the plate is hidden. The
// title's colour is fitted to the plate only if the scene has one.
void VideoPokerScene::ShowTitle(std::string_view title, std::optional<Color> plate) {
  winTitleLabel->SetText(std::string(title));
  winTitleLabel->color = plate && winBackground ? ReadableOn(*plate) : Color::White();
  winTitleLabel->object().SetActive(true);
  if (!winBackground) return;
  winBackground->object().SetActive(plate.has_value());
  if (plate) winBackground->color = *plate;
}

void VideoPokerScene::ShowCreditsWon(std::int64_t credits) {
  currentWinLabel->SetText(fmt::format("WIN {}", credits));
  currentWinLabel->object().SetActive(true);
}

void VideoPokerScene::HideMessages() {
  winTitleLabel->object().SetActive(false);
  currentWinLabel->object().SetActive(false);
  if (winBackground) winBackground->object().SetActive(false);
  for (const Handle<Object>& sign : {flashingInfo, dealerMarker, pickMarker}) {
    // These signs may be missing from a scene, while the two labels above must be there.
    if (sign) sign->SetActive(false);
  }
}

}  // namespace Dervanto
