/*
 * Paints lists of draw items into pictures in memory and checks single pixels, or the box of
 * whatever is not black. The fixture's Paint gives a whole frame, against which the patches of
 * PatchCanvas are compared; the raster cache and the PNG codec are tested on their own. World
 * coordinates start at the screen's centre with y upwards, while rows count down from the top: on
 * this screen of 400 by 200, the point (x, y) is at column 200 + x and row 100 - y.
 */
#include "platform/device/paint/Painter.h"

#include <limits>
#include <random>

#include "platform/device/SdlImageCodec.h"
#include "platform/device/paint/PatchCanvas.h"
#include "platform/device/storage/DiskFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using device::Area;
using device::Picture;
using device::Pixel;

// Pixels are alpha, red, green and blue, from the highest byte to the lowest.
constexpr Pixel kBlack = 0xff000000, kWhite = 0xffffffff, kRed = 0xffff0000, kBlue = 0xff0000ff;
constexpr Vec2 kScreen{400, 200};

DrawItem Item(Sprite sprite, Vec2 size, const Affine& toWorld = {}, Color color = Color::White()) {
  return {std::move(sprite), size, toWorld, 1, color, 0, Rect::Around({}, kScreen)};
}

// The box around whatever is not black.
Area Inked(const Picture& picture) {
  // Starts inside out, so a picture that is all black gives an empty area. Right and bottom lie
  // one past the last pixel.
  Area area{picture.width, picture.height, 0, 0};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.Row(y)[x] == kBlack) continue;
      area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1), y + 1};
    }
  }
  return area;
}

class PainterTest : public testing::EngineTest {
 protected:
  const Picture& Paint(std::vector<DrawItem> items) {
    return screen.Paint({kScreen, Color::Black(), std::move(items)});
  }

  // Red above blue.
  const Box flag{Color::Hex(0xff0000), Color::Hex(0x0000ff)};
  device::DiskFolder assets = device::FindAssets();
  device::Screenshots screen{assets};
};

TEST_F(PainterTest, AStillSpriteIsSnappedToWholePixelsAndClipped) {
  for (const Sprite& sprite : {Sprite(), Sprite(Box{})}) {
    DrawItem item = Item(sprite, {41, 20}, {.origin = {10.3f, 30.2f}});
    // An edge between pixels would be blended with the black and leave fewer than 820 pure white
    // ones.
    EXPECT_EQ(std::ranges::count(Paint({item}).pixels, kWhite), 41 * 20);
    item.clip = {0, 0, 20, 25};
    const Area area = Inked(Paint({item}));
    // The item's rows 59.8 to 79.8 snap to 60 to 80, and its columns to 190 to 231. The clip spans
    // columns 200 to 220 and rows 75 to 100, which leaves the overlap expected here.
    EXPECT_EQ(std::tuple(area.left, area.top, area.right, area.bottom), std::tuple(200, 75, 220, 80));
  }
}

TEST_F(PainterTest, PatchesAddUpToTheWholeFrameAndAreNoLargerThanTheChange) {
  device::Painter painter(assets);
  device::PatchCanvas canvas;
  Picture patched(int(kScreen.x), int(kScreen.y));
  std::vector<DrawItem> items;
  const auto patch = [&] {
    canvas.Begin(patched.View());
    painter.Paint({kScreen, Color::Black(), items}, canvas);
    int pixels = 0;
    // Summed area by area, so overlapping patches would count twice and fail the exact counts
    // below.
    for (const Area& area : canvas.End()) pixels += area.Width() * area.Height();
    return pixels;
  };

  // Text and shadows reach outside their rectangles.
  const Sprite sprites[] = {{}, flag, Box{.shadow = 9}, Art{"coin"}, TextLine{"Far too wide"}};
  // The seed is fixed, so that a failing frame comes back on the next run.
  std::mt19937 random(1);
  const auto any = [&](std::size_t count) { return int(random() % count); };
  for (int frame = 0; frame < 300; ++frame) {
    // Every tenth frame makes up to 30 changes, the others up to 3.
    for (int changes = 1 + any(frame % 10 ? 3 : 30); changes > 0; --changes) {
      // Places reach past the screen's edges, and at least about half of the items are not turned
      // at all, which mixes snapped items with turned ones.
      const Affine place = Affine::Of({any(440) - 220.f, any(240) - 120.f}, any(2) * any(360), {1, 1});
      items.insert(items.begin() + any(items.size() + 1),
                   Item(sprites[any(5)], {14, 12}, place, {1, 1, 1, 0.8f}));
      if (items.size() > 80) items.erase(items.begin() + any(items.size()));
      // Changes nothing but the order of painting, which shows only where the two items or others
      // between them overlap.
      if (any(4) == 0) std::swap(items[any(items.size())], items[any(items.size())]);
    }
    patch();
    // A filter that starts its row elsewhere rounds differently.
    const auto alike = [](Pixel a, Pixel b) {
      // Compares blue, green and red, each within 4 steps; alpha is left out.
      return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(int(a >> shift & 255) - int(b >> shift & 255)) <= 4;
      });
    };
    ASSERT_TRUE(std::ranges::equal(patched.pixels, Paint(items).pixels, alike)) << "frame " << frame;
  }

  EXPECT_EQ(patch(), 0);
  // Goes in near the front, which shifts the later items in the list. Those must not count as
  // changed: only the two new squares do, at 100 pixels each.
  items.insert(items.begin() + 5, Item({}, {10, 10}, {.origin = {-150, 0}}));
  items.push_back(Item({}, {10, 10}, {.origin = {150, 0}}));
  EXPECT_EQ(patch(), 200);
  // Without a remembered frame to compare with, all of the screen is painted again.
  canvas.Forget();
  EXPECT_EQ(patch(), 400 * 200);
}

TEST_F(PainterTest, TintAlphaAndGlowBlendAlikeStillOrMoving) {
  // At 0.9 the box is resized rather than drawn at its own size, and must still blend to the same
  // colours.
  for (const float scale : {1.f, 0.9f}) {
    DrawItem item = Item(Box{}, {50, 50}, Affine::Of({}, 0, {scale, scale}), {1, 0.5f, 0, 0.5f});
    const DrawItem ground = Item({}, kScreen, {}, Color::Hex(0xc00040));
    const auto expect = [&](int red, int green, int blue) {
      const Pixel pixel = Paint({ground, item}).Row(100)[200];
      EXPECT_NEAR(pixel >> 16 & 255, red, 2);
      EXPECT_NEAR(pixel >> 8 & 255, green, 2);
      EXPECT_NEAR(pixel & 255, blue, 2);
    };
    // Half of the tint over half of the ground: red 127.5 + 96, green 63.75 + 0 and blue 0 + 32.
    expect(223, 64, 32);
    item.glow = 0.5f;
    // The glow adds half of the box's share once more: green 64 + 32 = 96, while red would pass
    // 255 and stops there.
    expect(255, 96, 32);
  }
}

TEST_F(PainterTest, APositiveAngleTurnsTheTopToTheLeft) {
  // Two units wide and high, stretched to the item's 40 by 80; the part that starts at y 0 is the
  // upper one.
  const Composite halves{{2, 2}, {{{}, {-1, 0, 2, 1}, flag.top}, {{}, {-1, -1, 2, 1}, flag.bottom}}};
  EXPECT_EQ(Paint({Item(halves, {40, 80})}).Row(80)[200], kRed);
  const Picture& turned = Paint({Item(halves, {40, 80}, Affine::Of({}, 90, {1, 1}))});
  EXPECT_EQ(turned.Row(100)[165], kRed);
  EXPECT_EQ(turned.Row(100)[235], kBlue);
  // Upright, the item covered rows 60 to 140; lying down it covers only 80 to 120, so row 75 is
  // bare.
  EXPECT_EQ(turned.Row(75)[200], kBlack);
}

TEST_F(PainterTest, WedgesCloseTheCircleWithoutSeams) {
  std::vector<DrawItem> wedges;
  for (int i = 0; i < 10; ++i)
    wedges.push_back(Item(Wedge{36}, {180, 180}, Affine::Of({}, 36.f * i, {1, 1})));
  const Picture& wheel = Paint(wedges);
  // This stretch of row 50 is at most about 78 from the centre, well within the radius of 90. Two
  // edges that each cover half a pixel would blend to three quarters of white, about 191, and show
  // as a seam.
  for (int x = 140; x < 260; ++x) EXPECT_GT(wheel.Row(50)[x] & 255, 235u) << x;
  EXPECT_NEAR(Inked(wheel).Width(), 180, 2);
}

TEST_F(PainterTest, TextIsAsWideAsMeasuredWithItsCapitalsCentred) {
  device::Fonts fonts(assets);
  for (const Font font : {Font::Body, Font::Title}) {
    for (const float size : {9.3f, 13.6f, 24.f, 31.25f}) {
      const std::string text = "HIT THE TEN 11 IN";
      const Area ink = Inked(Paint({Item(TextLine{text, font, size, Align::Right}, {380, 50})}));
      // Letters keep a little space at their sides, which grows with the size: about 3 pixels at
      // 24.
      const float bearings = 1 + size * 0.09f;
      EXPECT_NEAR(ink.right, 390, bearings) << size;
      // The item's right edge is at 200 + 190 = 390, and Width is measured for a size of 1.
      EXPECT_NEAR(ink.left, 390 - fonts.Width(font, text) * size, bearings) << size;
      EXPECT_NEAR(ink.top + ink.bottom, 200, 2) << size;
    }
    // A tall letter must not push the others down.
    const int plain = Inked(Paint({Item(TextLine{"HH", font, 60}, {380, 80})})).bottom;
    EXPECT_EQ(Inked(Paint({Item(TextLine{"HÊ", font, 60}, {380, 80})})).bottom, plain);
  }
}

TEST_F(PainterTest, ArtIsStretchedAndMissingArtWarnsOnce) {
  const Area coin = Inked(Paint({Item(Art{"coin"}, {300, 60})}));
  // A coin kept round would be no wider than the item's 60 of height.
  EXPECT_GT(coin.Width(), 250);
  EXPECT_LE(coin.Height(), 60);
  // Two sizes of the same missing art, so that the second is not just the first one's raster used
  // again.
  EXPECT_TRUE(Inked(Paint({Item(Art{"no_such"}, {30, 30}), Item(Art{"no_such"}, {50, 50})})).IsEmpty());
  EXPECT_EQ(log.Count("art/no_such.svg"), 1);
}

TEST_F(PainterTest, AbsurdItemsBreakNothing) {
  // Among them a wedge of more than a full turn, bytes that are not UTF-8, a bitmap with 3 bytes
  // where 9 by 9 pixels need 324, and a composite without a size.
  const Sprite sprites[] = {{},
                            flag,
                            Wedge{400},
                            TextLine{std::string(100'000, 'W')},
                            TextLine{"\xff\xc3", Font::Title},
                            Sprite(Bitmap{9, 9, {1, 2, 3}}),
                            Composite{}};
  const float numbers[] = {0, -3, 1e-6f, 0.01f, 1e5f, 1e30f, std::numeric_limits<float>::quiet_NaN()};
  for (const Sprite& sprite : sprites) {
    for (const float n : numbers) {
      // Each number serves as a width, as a scale under a turn and as a position.
      Paint({Item(sprite, {n, 10}), Item(sprite, {10, 10}, Affine::Of({}, 30, {n, 1})),
             Item(sprite, {10, 10}, {.origin = {n, n}})});
    }
  }
  // After all that, the painter still has to fill a plain screen up to its corner.
  EXPECT_EQ(Paint({Item({}, kScreen)}).Row(0)[0], kWhite);
}

TEST_F(PainterTest, TheCacheKeepsWhatIsInUseAndDropsTheRest) {
  device::RasterCache cache(assets);
  const device::Canvas::RasterPtr steady = cache.Get(flag, {100, 100, 1});
  for (int frame = 0; frame < 100; ++frame) {
    // Asked for in every frame before the trim, so it counts as in use and must stay the same
    // raster.
    EXPECT_EQ(cache.Get(flag, {100, 100, 1}), steady);
    // A new width each time: at four bytes a pixel, all hundred would take about 6 million bytes,
    // twenty times the limit.
    cache.Get(flag, {101 + frame, 100, 1});
    cache.Trim(300'000);
    EXPECT_LE(cache.Bytes(), 300'000u);
  }
}

TEST(ImageCodecTest, APngComesBackAsItWasAndOtherBytesAreRefused) {
  device::SdlImageCodec codec;
  // The last two pixels are half and fully transparent, and their colours must come back unchanged
  // too.
  const Bitmap bitmap{3, 1, {255, 0, 0, 255, 0, 9, 0, 128, 1, 2, 3, 0}};
  const std::string png = codec.EncodePng(bitmap);
  EXPECT_EQ(codec.Decode(png).value().pixels, bitmap.pixels);

  // One column more than 4096 by 4096: it can be encoded, but decoding must refuse it.
  const std::string huge = codec.EncodePng({4097, 4096, std::vector<std::uint8_t>(4097 * 4096 * 4)});
  // The cut at 40 bytes keeps the PNG's signature and header, so a check of the first bytes alone
  // would let it through.
  for (const std::string& bytes : {huge, png.substr(0, 40), std::string(), std::string("\xff\xd8\xff"),
                                   std::string("<svg width='9' height='9'></svg>")}) {
    EXPECT_FALSE(codec.Decode(bytes));
  }
}

}  // namespace
