// The targets that need no game around their readers, and so try thousands of inputs a second.
#include <algorithm>
#include <bit>
#include <cmath>

#include "app/sandbox/SandboxNotifications.h"
#include "app/sandbox/SandboxPurchasing.h"
#include "framework/core/Deployment.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"
#include "games/keno/rules/HitHistory.h"
#include "games/keno/rules/SavedPicks.h"
#include "platform/engine/Text.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Placement.h"
#include "rewards/progress/ProgressTables.h"
#include "rewards/store/Catalog.h"
#include "social/network/GraphRecords.h"
#include "tools/fuzz/Rig.h"
#include "tools/fuzz/Targets.h"

namespace tools::fuzz {
namespace {

using namespace Dervanto;

// One key for all the readers, so that a single stored text is tried as each kind of value.
constexpr char kKey[] = "keno_hit_history";

// Malformed bytes don't survive decoding and encoding again, so only well-formed text comes back
// equal.
bool IsUtf8(const std::string& text) { return EncodeUtf8(DecodeUtf8(text)) == text; }

// Reads the list under kKey, stores it under "copy" and compares the two. The text itself need not
// come back, only the values read from it, since damaged text may still give a list.
template <class T>
void RequireRoundTrip(std::vector<T> (*get)(std::string_view),
                      bool (*set)(std::string_view, const std::vector<T>&)) {
  const std::vector<T> list = get(kKey);
  if (list.empty()) return;
  Require(set("copy", list), "a list that was read can be stored");
  // By their bits, since a NaN equals nothing.
  const auto same = [](const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>) {
      // Bits also tell 0.0 from -0.0, which == would take for equal.
      return std::bit_cast<int>(a) == std::bit_cast<int>(b);
    } else {
      return a == b;
    }
  };
  Require(std::ranges::equal(get("copy"), list, same), "a stored list reads back the same");
}

// Puts the text under one key and reads it as every type in turn. The round trips write only to
// "copy", so the text under kKey must be unchanged at the end.
void ReadStoredText(const std::string& text) {
  Prefs().SetString(kKey, text);
  RequireRoundTrip(PrefsX::GetIntArray, PrefsX::SetIntArray);
  RequireRoundTrip(PrefsX::GetFloatArray, PrefsX::SetFloatArray);
  RequireRoundTrip(PrefsX::GetBoolArray, PrefsX::SetBoolArray);
  RequireRoundTrip(PrefsX::GetStringArray, PrefsX::SetStringArray);

  const Color color = PrefsX::GetColor(kKey);
  Require(std::ranges::all_of(std::array{color.r, color.g, color.b, color.a},
                              [](float part) { return std::isfinite(part); }),
          "a colour is finite");
  Require(SecondsUntilStoredTime(kKey) >= 0, "a timer has no less than nothing left");
  for (const auto time : {StoredTime(kKey), ParseIsoTime(text)}) {
    if (!time) continue;
    // The format has no fraction of a second, so the remainder is taken off before comparing:
    // 12:00:05.75 is written, and read back, as 12:00:05.
    Require(ParseIsoTime(FormatDate(*time, "yyyy-MM-ddTHH:mm:ssZ")) == *time - *time % kTicksPerSecond,
            "a time reads back to the second");
  }
  Require(Prefs().GetString(kKey) == text, "reading changes nothing");

  HitHistory history;
  history.RetreiveHitHistory();
  Require(history.CountsAscending().size() == kKenoNumbers, "the history counts each number");
  // Picks that can't be loaded count as an empty set, which passes with 0.
  Require(SavedPicks(kKey).Load().value_or(KenoNumberSet{}).count() <= kKenoMaxPicks, "picks fit a card");
}

// Checks the layout that the label chose for the box, without drawing it. The slack allows for
// rounding in the float sums.
void CheckSetting(const Label& label, Vec2 box) {
  constexpr float kSlack = 0.01f;
  const Label::Setting& setting = label.SettingFor(box);
  Require(setting.fontSize <= label.style.size, "text never grows");
  for (const Label::Line& line : setting.lines) {
    const std::string& text = std::get<TextLine>(line.sprite.data().content).text;
    Require(IsUtf8(text), "a line is UTF-8");
    // Taken as unsigned, since the bytes of a multi-byte character would be negative as signed
    // chars and pass for control characters.
    Require(std::ranges::none_of(text, [](unsigned char c) { return c < ' '; }),
            "a line has no control characters");
    Require(std::abs(line.center.x) + line.size.x / 2 <= box.x / 2 + kSlack,
            "a line is within the box's width");
    Require(std::abs(line.center.y) + setting.fontSize / 2 <= box.y / 2 + kSlack,
            "a line is within the box's height");
  }
}

}  // namespace

void StoredForms(std::string_view input) {
  Rig rig;
  const Engine engine(rig.AsHost());
  const std::string text(input), encoded = EncodeBase64(input);
  Require(DecodeBase64(encoded) == text, "Base64 reads back");
  // The input sits between two known entries, so a byte in it that was taken for a separator or a
  // length would show in "a" or "z". Malformed UTF-8 is expected back in its repaired form. A list
  // that the setter refuses is not compared.
  if (PrefsX::SetStringArray("copy", {"a", text, "z"})) {
    Require(
        PrefsX::GetStringArray("copy") == std::vector<std::string>{"a", EncodeUtf8(DecodeUtf8(text)), "z"},
        "no entry disturbs its neighbours");
  }
  ReadStoredText(text);
  // Mutations seldom survive Base64, so the input also stands for the block inside it.
  ReadStoredText(encoded);
  rig.Check();
}

void JsonReaders(std::string_view input) {
  Rig rig;
  for (const char* file :
       {"catalog.json", "levels.json", "vip_tiers.json", "achievements.json", "deployment.json"}) {
    // Written to the folder's own memory, where it hides the real asset of the same name.
    rig.assets.Write(file, input);
  }
  rig.data.Write("notifications.json", input);
  const Engine engine(rig.AsHost());

  for (const auto& product :
       sandbox::SandboxPurchasing().LoadCatalog().value_or(std::vector<CatalogProduct>())) {
    // The results of this reader and those below are dropped: what counts is that they return, and
    // that nothing is logged as an exception by the final check.
    ReadPayoutData(product);
  }
  ReadLevels();
  ReadAchievements();
  ReadVipTiers(Root().AddChild("Vip").Add<VIPController>());
  DeploymentCrossPromotions();

  sandbox::SandboxNotifications notifications;
  notifications.Send({}, "");
  notifications.Poll();

  ParseGraphRecord(input);
  for (const GraphRecord& record : ParseGraphList(input).value_or(std::vector<GraphRecord>())) {
    const std::string& id = record.at("id");
    // Percent-encoding leaves dots alone, so an id of ".." would pass the comparison; the search
    // for a dot rules it out.
    Require(!id.empty() && PercentEncode(id) == id && id.find('.') == id.npos, "an id is safe in any path");
  }
  rig.Check();
}

// The first three bytes choose the style and the box.
void LabelText(std::string_view input) {
  if (input.size() < 3) return;
  // Through unsigned char, so that a byte counts from 0 to 255 and never gives a negative size.
  const auto choice = [&](int index) { return static_cast<unsigned char>(input[index]); };
  // Widths run from 24 to 24 + 3 * 255 = 789, heights from 10 to 265.
  const Vec2 box{24.f + 3 * choice(1), 10.f + choice(2)};

  Rig rig;
  Host host = rig.AsHost();
  host.screenSize = {160, 90};
  Driver driver(host, rig.host.clock, [] {});
  Object& object = Root().AddChild("Label");
  Place(object, At(0, 0, box.x, box.y));
  Label& label = object.Add<Label>();
  // The low four bits are switches and the high four give the size, from 8 to 68. A first byte of
  // 0x2B sets bits 1, 2 and 8: Title, left, middle, wrapped, at 8 + 4 * 2 = 16.
  label.style = {.font = choice(0) & 1 ? Font::Title : Font::Body,
                 .size = 8.f + 4 * (choice(0) >> 4),
                 .align = choice(0) & 2 ? Align::Left : Align::Center,
                 .vertical = choice(0) & 4 ? Label::Vertical::Top : Label::Vertical::Middle,
                 .wrap = (choice(0) & 8) != 0};
  label.SetText(std::string(input.substr(3)));
  // The layout is checked before painting, and the last check then catches an exception logged
  // while painting.
  CheckSetting(label, box);
  driver.Paint();
  rig.Check();
}

}  // namespace tools::fuzz
