// The monkey's pointer and keyboard, and its choice of what to press.
#include <cmath>

#include "framework/ui/PSDialog.h"
#include "platform/engine/Host.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"
#include "tools/driver/Inspect.h"
#include "tools/monkey/Monkey.h"

namespace tools {
namespace {

using namespace engine;

constexpr std::string_view kTexts[] = {"a",
                                       "Lucky 7",
                                       "player@example.com",
                                       "%s {} {0} \\ \" <b>",
                                       "ÄÖü 牌 🂡",
                                       "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr std::string_view kKeys[] = {"backspace", "backspace", "enter", "escape", "paste"};
constexpr int kMostNotches = 40;

// Left to chance, it would leave a game before it had finished a round.
double Appeal(std::string_view name) {
  if (name == "DealButton" || name == "StartButton" || name == "DoubleUp") return 20;
  if (name.starts_with("QuickPick") || name == "PokerTab" || name == "CardRoomButton") return 4;
  if (name == "Settings" || name == "BuyCoins" || name == "BuyCredits")
    return 0.05;  // Every screen has them.
  return name == "MenuButton" ? 0.5 : 1;
}

// Eighty keno numbers have the say of one button; each hand count has its own.
std::string KindOf(const Object& control) {
  const std::string kind = WithoutDigits(control.name);
  return kind.empty() || kind.starts_with("keno") ? control.name : kind;
}

}  // namespace

Vec2 Monkey::ChooseControl() {
  Object* dialog = TopDialog();
  const auto* content = dialog ? dialog->Get<Dervanto::PSDialog>() : nullptr;
  const bool modal = dialog && (!content || content->isModal);
  const std::string place = modal ? dialog->name : WithoutDigits(playground_.driver().Screen());

  std::map<std::string, std::vector<Object*>> kinds;
  for (Object* control : ControlsWithin(modal ? *dialog : Root())) {
    kinds[KindOf(*control)].push_back(control);
  }
  std::vector<std::string> names;
  std::vector<double> weights;
  for (const auto& [name, controls] : kinds) {
    names.push_back(name);
    const auto [taste, isNew] = tastes_.try_emplace(name, 1);
    if (isNew && dice_.OneIn(3)) taste->second = dice_.OneIn(3) ? 10 : 0.05;
    weights.push_back(Appeal(name) * taste->second / std::sqrt(1.0 + coverage_.presses[place + "/" + name]));
  }

  for (std::size_t left = names.size(); left > 0; --left) {
    const std::size_t kind = dice_.Weighted(weights);
    weights[kind] = 0;
    const Object& control = *dice_.Pick(kinds[names[kind]]);
    if (!ObstacleToPress(control).empty() && !WheelTo(control)) continue;
    ++coverage_.presses[place + "/" + names[kind]];
    Do("# {}", control.Path());
    return PixelRect(control).Center();
  }
  // Something is on its way in or out.
  Do("idle 0.3");
  return Anywhere();
}

// No frame runs, so the caller's objects stay as they are.
bool Monkey::WheelTo(const Object& control) {
  const auto* list = control.GetInParents<ScrollView>();
  if (!list || !VisibleBounds(control).IsEmpty() || !ObstacleToPress(list->object()).empty()) return false;
  const Vec2 pixel = PixelRect(list->object()).Center();
  const int notch = control.WorldPosition().y < list->object().WorldBounds().Center().y ? -1 : 1;
  for (int turns = 0; turns < kMostNotches && VisibleBounds(control).IsEmpty(); ++turns) {
    Do("wheel {:.0f} {:.0f} {}", pixel.x, pixel.y, notch);
  }
  return ObstacleToPress(control).empty();
}

Vec2 Monkey::Anywhere() {
  const auto along = [&](float side) { return static_cast<float>(dice_.Real(-0.02, 1.02) * side); };
  return {along(ScreenSize().x), along(ScreenSize().y)};
}

void Monkey::Pointer(std::string_view event, Vec2 pixel) { Do("{} {:.0f} {:.0f}", event, pixel.x, pixel.y); }

void Monkey::Click(Vec2 pixel) {
  Pointer("down", pixel);
  Pointer("up", pixel);
}

void Monkey::Tap() {
  Click(ChooseControl());
  if (dice_.OneIn(2)) Do("idle {:.1f}", dice_.Real(0.1, 0.7));
}

void Monkey::DoubleTap() {
  const Vec2 pixel = ChooseControl();
  for (int taps = dice_.OneIn(4) ? 4 : 2; taps > 0; --taps) Click(pixel);
}

// On the right button this plays round after round, which is how the rare wins come up.
void Monkey::KeepTapping() {
  const Vec2 pixel = ChooseControl();
  const double pause = dice_.Real(0.1, 3);
  for (int taps = dice_.Int(3, 12); taps > 0; --taps) {
    Click(pixel);
    Do("idle {:.1f}", pause);
  }
}

void Monkey::TapAnywhere() { Click(Anywhere()); }

// The second press is aimed before the first has had its effect.
void Monkey::TapTwoAtOnce() {
  for (const Vec2 pixel : {ChooseControl(), ChooseControl()}) Click(pixel);
}

void Monkey::Hold() {
  const Vec2 pixel = ChooseControl();
  Pointer("down", pixel);
  Do("idle {:.1f}", dice_.Real(0.3, 3));
  if (dice_.OneIn(8)) dice_.OneIn(2) ? Resize() : Pause();
  Pointer("up", pixel);
}

void Monkey::Drag() {
  const Vec2 from = dice_.OneIn(2) ? ChooseControl() : Anywhere();
  const Vec2 to = Anywhere();
  Pointer("down", from);
  const int moves = dice_.Int(1, 6);
  for (int move = 1; move <= moves; ++move) Pointer("move", Lerp(from, to, 1.f * move / moves));
  if (dice_.OneIn(12)) dice_.OneIn(2) ? Resize() : Pause();
  Pointer("up", to);
}

void Monkey::TurnWheel() {
  const Vec2 pixel = dice_.OneIn(3) ? Anywhere() : ChooseControl();
  Pointer("move", pixel);
  Do("wheel {:.0f} {:.0f} {}", pixel.x, pixel.y, dice_.Int(-14, 8));
}

void Monkey::Type() {
  if (dice_.OneIn(3)) return Do("key {}", dice_.Pick(kKeys));
  if (dice_.OneIn(2)) return Do("type {}", dice_.Pick(kTexts));
  // The one word that a dialog asks for.
  Do("type suspend");
  Do("key enter");
}

}  // namespace tools
