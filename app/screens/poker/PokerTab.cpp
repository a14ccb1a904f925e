#include "app/screens/poker/PokerTab.h"

#include <array>

#include "app/screens/poker/CardArt.h"
#include "app/theme/Dialog.h"
#include "games/videopoker/lobby/VideoPokerLobby.h"
#include "games/videopoker/variants/Catalogue.h"

namespace Dervanto {
namespace {

using theme::Hue;

constexpr std::array kHandCounts{1, 3, 5, 10, 25, 50, 100};
constexpr float kHeadingHeight = 34;
constexpr float kTileHeight = 134;
constexpr float kLeastTileWidth = 190;
constexpr float kGap = 10;

using CardPair = std::array<const char*, 2>;

struct FamilyLook {
  Hue hue;
  CardPair emblem;
};

// In the order of VariantFamily.
constexpr std::array<FamilyLook, kVariantFamilies.size()> kFamilyLooks{{{Hue::Blue, {"sj", "hj"}},
                                                                        {Hue::Orange, {"sa", "da"}},
                                                                        {Hue::Red, {"c4", "ha"}},
                                                                        {Hue::Teal, {"sa", "hk"}},
                                                                        {Hue::Purple, {"s2", "h2"}},
                                                                        {Hue::Pink, {"sk", "jr"}}}};

// The variants that their family's emblem would misdescribe.
constexpr std::pair<std::string_view, CardPair> kOwnEmblems[] = {
    {"AllAmerican", {"h9", "ht"}},        {"BonusPokerDeluxe", {"c7", "d7"}},
    {"TensOrBetter", {"st", "ht"}},       {"TwoWaysRoyal", {"d2", "d6"}},
    {"AcesAndEights", {"sa", "h8"}},      {"BlackJackBonus", {"ha", "sj"}},
    {"DoubleJokersWild", {"jr", "jr"}},   {"JokersWildAcesOrBetter", {"sa", "jr"}},
    {"DeucesAndJokerPoker", {"h2", "jr"}}};

const FamilyLook& LookOf(const VariantInfo& variant) {
  return kFamilyLooks[static_cast<int>(variant.family)];
}

void AddHandCounts(Object& page) {
  Object& row = AddObject(page, "HandCounts", TopStrip(50));
  auto& setting = row.Add<HandCountSetting>();
  auto& group = row.Add<ToggleGroup>();
  theme::Caption(row, "Caption", "HANDS", 22, At(38, 0, 72, 30).From(kLeft), Align::Left);
  float index = 0;
  for (const int count : kHandCounts) {
    const std::string digits = std::to_string(count);
    const Where where{At(130 + 92 * index, 0, 84, 46).From(kLeft),
                      At(112 + 70 * index, 0, 64, 46).From(kLeft)};
    Toggle& toggle = theme::Tab(row, digits, digits, group, where);
    toggle.SetOnWithoutNotify(count == 1);
    toggle.onValueChanged.Listen(setting, [&setting, count](bool on) {
      if (on) setting.OnHandCountSelect(count);
    });
    ++index;
  }
  const Where style{At(-70, 0, 140, 46).From(kRight), At(-52, 0, 104, 46).From(kRight)};
  theme::OpensDialog(theme::TextButton(row, "StyleButton", "STYLE", style), "CustomizeDialog", "main_menu");
}

// Two overlapping cards, as one picture.
Sprite Emblem(const VariantInfo& variant) {
  CardPair cards = LookOf(variant).emblem;
  for (const auto& [className, own] : kOwnEmblems) {
    if (className == variant.className) cards = own;
  }
  const bool hasWilds = variant.family == VariantFamily::DeucesWild || variant.family == VariantFamily::Joker;

  Composite emblem{{250, 240}, {}};
  Vec2 center{-46, 12};
  for (const char* text : cards) {
    const Card card = Card::Parse(text).value();
    const bool wild = hasWilds && card.rank <= Card::Rank::Two;
    const Box shadow{.top = Color::Black().WithAlpha(0.3f), .radius = 16};
    emblem.layers.push_back({shadow, Rect::Around(center + Vec2{-3, -4}, kCardSize + Vec2{2, 2})});
    emblem.layers.push_back({CardFace(card.suit, card.rank, wild), Rect::Around(center, kCardSize)});
    center = {44, -8};
  }
  return emblem;
}

void AddTile(Object& content, const VariantInfo& variant, VideoPokerMainMenuUI& picker) {
  Box face = theme::Face(LookOf(variant).hue, 16);
  face.border = theme::kGold;
  face.borderWidth = 2;
  face.gloss = 0.08f;
  Button& button = theme::PlainButton(content, std::string(variant.templateName), face,
                                      At(0, 0, kLeastTileWidth, kTileHeight));
  Object& tile = button.object();
  button.sound.clear();
  button.OnPress(picker, [&picker, &tile] { picker.OnPlay(tile); });

  theme::Picture(tile, "Emblem", Emblem(variant), At(-41, 39, 66, 63).From(kBottomRight));
  Label& title =
      theme::Title(tile, "Title", std::string(variant.title), 23, Fill(12, 7, 10, 73), Align::Left);
  title.color = Color::White();
  title.style.wrap = true;
  theme::Paragraph(tile, "Tagline", std::string(variant.tagline), 17, Fill(12, 65, 76, 7), Align::Left)
      .style.shadow = 1;
}

// The list holds headings, each on a line of its own, and tiles, which share the width of their rows.
void ArrangeList(Object& content, float viewWidth) {
  const float width = viewWidth - kGap;  // The scroll bar is at the right.
  const int columns = std::max(1, static_cast<int>((width + kGap) / (kLeastTileWidth + kGap)));
  const float pitch = (width + kGap) / static_cast<float>(columns);
  float bottom = 0;
  int column = 0;
  for (Object* child : content.Children()) {
    const bool isTile = child->Get<Button>() != nullptr;
    if (!isTile) column = 0;
    if (column == 0) bottom += isTile ? kTileHeight + kGap : kHeadingHeight;
    const Placement where = isTile ? At(pitch * (static_cast<float>(column) + 0.5f) - kGap / 2,
                                        kGap + kTileHeight / 2 - bottom, pitch - kGap, kTileHeight)
                                   : At(width / 2, kHeadingHeight / 2 - bottom, width - 4, kHeadingHeight);
    Place(*child, where.From(kTopLeft));
    if (isTile) column = (column + 1) % columns;
  }
  content.transform.sizeDelta.y = bottom;
}

void AddVariants(Object& page) {
  auto& picker = page.Add<VideoPokerMainMenuUI>();
  picker.selectSound = page.Add<AudioSource>("select");

  ScrollView& list = theme::List(page, "Variants", {kLeastTileWidth, kTileHeight}, Fill(0, 56, 0, 0));
  Object& content = *list.content;
  content.Get<GridLayout>()->SetEnabled(false);
  for (const VariantFamily family : kVariantFamilies) {
    theme::Title(content, "Family", std::string(FamilyTitle(family)), 24, Fill(), Align::Left);
    for (const VariantInfo& variant : AllVariants()) {
      if (variant.family == family) AddTile(content, variant, picker);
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
