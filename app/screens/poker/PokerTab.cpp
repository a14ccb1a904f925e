#include "app/screens/poker/PokerTab.h"

#include <array>

#include "app/screens/Stretch.h"
#include "app/screens/poker/VariantTile.h"
#include "app/theme/Dialog.h"
#include "games/videopoker/lobby/VideoPokerLobby.h"
#include "games/videopoker/variants/Catalogue.h"
#include "platform/engine/Host.h"

namespace Dervanto {
namespace {

constexpr std::array kHandCounts{1, 3, 5, 10, 25, 50, 100};
constexpr float kHeadingHeight = 42;
constexpr float kGap = 14;

void AddHandCounts(Object& page) {
  // In landscape there is room for them beside the lobby's tabs, above the page.
  Object& row = AddObject(page, "HandCounts", {At(-284, 39, 568, 50).From(kTopRight), TopStrip(50)});
  auto& setting = row.Add<HandCountSetting>();
  auto& group = row.Add<ToggleGroup>();
  theme::Caption(row, "Caption", "HANDS", 20, At(36, 0, 68, 30).From(kLeft), Align::Left);
  float index = 0;
  for (const int count : kHandCounts) {
    const std::string digits = std::to_string(count);
    const Where where{At(96 + 56 * index, 0, 52, 48).From(kLeft),
                      Across(At(112 + 70 * index, 0, 64, 46).From(kLeft), 688)};
    Toggle& toggle = theme::Tab(row, digits, digits, group, where);
    toggle.SetOnWithoutNotify(count == 1);
    toggle.onValueChanged.Listen(setting, [&setting, count](bool on) {
      if (on) setting.OnHandCountSelect(count);
    });
    ++index;
  }
  const Where style{At(-48, 0, 96, 48).From(kRight), At(-52, 0, 104, 46).From(kRight)};
  theme::OpensDialog(theme::TextButton(row, "StyleButton", "STYLE", style), "CustomizeDialog", "main_menu");
}

// The family's name, between two gold rules.
void AddHeading(Object& content, VariantFamily family) {
  Object& heading = AddObject(content, "Heading");
  const std::string title(FamilyTitle(family));
  theme::Title(heading, "Family", title, 26, At(0, 2, 300, 36));
  const float clearance = 30 + 7 * static_cast<float>(title.size());
  for (const float side : {-1.f, 1.f}) {
    const Placement half{.anchorMin = {0.25f + side / 4, 0.5f},
                         .anchorMax = {0.75f + side / 4, 0.5f},
                         .position = {side * clearance / 2, 2},
                         .size = {-clearance, 2}};
    theme::Picture(heading, "Rule", Box{.top = theme::kGold.WithAlpha(0.4f)}, half);
    theme::Icon(heading, "suit_diamond", At(side * clearance, 2, 16, 16)).color = theme::kGold;
  }
}

// The list holds headings, each on a line of its own, and tiles, which share the width of their rows. A short
// row is centred under its heading.
void ArrangeList(Object& content, float viewWidth) {
  const Vec2 tile = ScreenIsLandscape() ? kLandscapeVariantTile : kPortraitVariantTile;
  const float width = viewWidth - kGap;  // The scroll bar is at the right.
  const int columns = std::max(1, static_cast<int>((width + kGap) / (tile.x + kGap)));
  const float pitch = (width + kGap) / static_cast<float>(columns);
  const auto isTile = [&content](int i) {
    return i < content.ChildCount() && content.Child(i).Get<Button>();
  };

  float top = 0;
  for (int first = 0; first < content.ChildCount();) {
    const Vec2 size = isTile(first) ? Vec2{pitch - kGap, tile.y} : Vec2{width - 4, kHeadingHeight};
    int count = 1;
    while (count < columns && isTile(first) && isTile(first + count)) ++count;
    for (int i = 0; i < count; ++i) {
      const float x = width / 2 + pitch * static_cast<float>(2 * i - count + 1) / 2;
      Place(content.Child(first + i), At(x, -top - size.y / 2, size.x, size.y).From(kTopLeft));
    }
    top += size.y + (isTile(first) ? kGap : 0);
    first += count;
  }
  content.transform.sizeDelta.y = top;
}

void AddVariants(Object& page) {
  auto& picker = page.Add<VideoPokerMainMenuUI>();
  picker.selectSound = page.Add<AudioSource>("select");

  // It runs on under the page's margin, so that the tiles slide out of sight at the bar's edge.
  ScrollView& list = theme::List(page, "Variants", kLandscapeVariantTile,
                                 {Fill(0, -4, -kGap, -14), Fill(0, 56, -kGap, -10)});
  Object& content = *list.content;
  content.Get<GridLayout>()->SetEnabled(false);
  for (const VariantFamily family : kVariantFamilies) {
    AddHeading(content, family);
    for (const VariantInfo& variant : AllVariants()) {
      if (variant.family != family) continue;
      Button& tile = AddVariantTile(content, variant);
      tile.sound.clear();  // The picker plays its own.
      tile.OnPress(picker, [&picker, &tile] { picker.OnPlay(tile.object()); });
    }
  }
  list.object().Add<SizeWatcher>([&content](Vec2 size) { ArrangeList(content, size.x); });
}

}  // namespace

void BuildPokerTab(Object& page) {
  AddHandCounts(page);
  AddVariants(page);
}

}  // namespace Dervanto
