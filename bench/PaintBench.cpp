// Frames of made-up scenes that each lean on one part of the interface and the painter.
#include <cmath>

#include "bench/GameBench.h"
#include "platform/ui/Ui.h"

namespace {

using namespace engine;
using bench::Paint;

const Box kFace{Color::Hex(0x6a52c8), Color::Hex(0x2a1a68), false, 8, Color::Hex(0xffd257), 2, 0.2f, 3};

Object& AddImage(Object& parent, Sprite sprite, const Where& where, Color tint = Color::White()) {
  return AddObject(parent, "Image", where).Add<Image>(std::move(sprite), tint).object();
}

Label& AddLabel(Object& parent, std::string text, const Where& where) {
  auto& label = AddObject(parent, "Label", where).Add<Label>();
  label.SetText(std::move(text));
  return label;
}

void AddBackdrop() { AddImage(Root(), Box{Color::Hex(0x3a2388), Color::Hex(0x0c0724), true}, Fill()); }

// 600 sprites, laid out every frame, and 100 labels, one of which changes in each.
void SpritesAndLabels(benchmark::State& state, Paint paint) {
  std::vector<Handle<Label>> labels;
  bench::Game game;
  game.Start([&] {
    AddBackdrop();
    auto& grid = AddObject(Root(), "Grid").Add<GridLayout>();
    grid.cellSize = {40, 34};
    grid.spacing = {2, 2};
    for (int i = 0; i < 600; ++i) {
      Object& cell = AddImage(grid.object(), i % 2 ? Sprite(kFace) : Sprite(Art{"coin"}), At(0, 0));
      // Cells 1, 7, 13 and so on up to 595 get a label, 100 in all. These are odd, so each label
      // lies on a kFace box.
      if (i % 6 == 1) labels.push_back(AddLabel(cell, std::to_string(i), Fill()));
    }
  });
  int count = 0;
  game.TimeFrames(state, paint, [&] {
    ++count;
    // count is 1 at the first frame, so the labels take turns from index 1, and each is changed
    // again 100 frames later, to a different number.
    labels[count % labels.size()]->SetText(std::to_string(count));
  });
}
BENCHMARK_CAPTURE(SpritesAndLabels, DrawList, Paint::No)->Apply(bench::FrameByFrame);
BENCHMARK_CAPTURE(SpritesAndLabels, Painted, Paint::Yes)->Apply(bench::FrameByFrame);

// A dialog of the largest size that zooms over a dimmed screen, with a ten-wedge wheel turning on it.
void ZoomingWheelDialog(benchmark::State& state) {
  Handle<Object> dialog, wheel;
  bench::Game game;
  game.Start([&] {
    AddBackdrop();
    AddImage(Root(), {}, Fill(), Color::Black().WithAlpha(0.7f));
    dialog = AddImage(Root(), kFace, At(0, 0, 680, 680));
    wheel = AddImage(*dialog, Art{"wheel_rim"}, At(0, 0, 520, 520));
    for (int i = 0; i < 10; ++i) {
      // Ten wedges of 36 degrees close the circle, and the tint runs from blue at i = 0 to orange
      // at i = 9.
      Object& wedge = AddImage(*wheel, Wedge{36, Color::Black(), 2}, Fill(20), {i / 9.f, 0.5f, 1 - i / 9.f});
      wedge.transform.rotation = 36 * i;
      AddLabel(wedge, "5000", At(0, 170, 100, 40));
    }
  });
  game.TimeFrames(state, Paint::Yes, [&] {
    // The sine keeps the scale between 0.8 and 1, so the dialog is at most 680 high on a screen of
    // 720.
    dialog->SetScale(0.9f + 0.1f * std::sin(static_cast<float>(Time())));
    wheel->transform.rotation += 7;
  });
}
BENCHMARK(ZoomingWheelDialog)->Apply(bench::FrameByFrame);

// 500 small cards, all of them being turned over.
void FlippingCards(benchmark::State& state) {
  std::vector<Handle<Object>> cards;
  bench::Game game;
  game.Start([&] {
    AddBackdrop();
    for (int i = 0; i < 500; ++i) {
      const Composite face{{32, 44},
                           {{Box{.radius = 4}, {-16, -22, 32, 44}},
                            {TextLine{std::to_string(i % 52)}, {-16, 0, 32, 22}, Color::Black()},
                            {Art{"suit_spade"}, {-9, -20, 18, 18}, Color::Black()}}};
      // There are 36 cards in a row, 35 apart, and the rows are 48 apart. Integer division puts
      // card 40 in column 4 of row 1, at 4 * 35 - 612 = -472 and 48 - 312 = -264. At 32 by 44 the
      // cards do not overlap.
      cards.push_back(AddImage(Root(), face, At(i % 36 * 35 - 612, i / 36 * 48 - 312, 32, 44)));
    }
  });
  game.TimeFrames(state, Paint::Yes, [&] {
    // The absolute value keeps the width between 0 and 1, where a bare cosine would turn negative
    // for half of each cycle.
    for (const auto& card : cards) card->transform.scale.x = std::abs(std::cos(static_cast<float>(Time())));
  });
}
BENCHMARK(FlippingCards)->Apply(bench::FrameByFrame);

}  // namespace
