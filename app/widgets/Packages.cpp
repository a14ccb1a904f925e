/*
 * Builds the cells in which packages are sold, along with the sale sticker and the struck-out
 * amount, which are public as well. Both public cell builders go through BuildCell, with a cell
 * size and a picture size of their own. It hangs the pieces on the root and stores them in the
 * fields of an IAPPackageTableCell, which is added early so that there are fields to fill. The
 * amounts start empty, since no package is known while the cell is built.
 */
#include "app/widgets/Packages.h"

#include "app/theme/Effects.h"
#include "app/theme/Palette.h"
#include "app/widgets/RewardArt.h"
#include "rewards/store/PackageViews.h"

namespace Dervanto {
namespace {

using theme::Hue;

constexpr int kPackagePictures = 6;
constexpr Vec2 kRibbonSize{176, 30};

constexpr Box CellFace(std::uint32_t top, std::uint32_t bottom, Color border, float borderWidth) {
  return {.top = Color::Hex(top),
          .bottom = Color::Hex(bottom),
          .radius = 18,
          .border = border,
          .borderWidth = borderWidth,
          .shadow = 4};
}
constexpr Box kPlainFace = CellFace(0x6a3fe0, 0x2a1670, Color::Hex(0x9a80f5), 2);
constexpr Box kFeaturedFace = CellFace(0xe8479f, 0x5c1265, theme::kGold, 3);

Sprite Ribbon(std::string text, Hue hue) {
  const Rect all{-kRibbonSize.x / 2, -kRibbonSize.y / 2, kRibbonSize.x, kRibbonSize.y};
  return Composite{kRibbonSize,
                   {{Art{"ribbon"}, all, theme::Face(hue).top},
                    {TextLine{std::move(text), Font::Title, 18}, all, theme::kInk}}};
}

// The amounts over the price, as a block 204 wide and 146 high.
void AddCellFoot(Object& foot, IAPPackageTableCell& cell) {
  const Box shade{
      .top = theme::kNight.WithAlpha(0.25f), .bottom = theme::kNight.WithAlpha(0.6f), .radius = 13};
  theme::Picture(foot, "Shade", shade, Fill(6, 0, 6, 6));
  cell.oldAmount = AddOldAmount(foot, 18, At(0, 61, 150, 22));
  cell.payoutAmount = theme::Title(foot, "Amount", "", 35, At(0, 33, 180, 40));
  cell.payoutWorth = theme::Text(foot, "Worth", "", 17, At(0, 5, 188, 22));
  Button& buy = theme::TextButton(foot, "Buy", "BUY", At(0, -36, 176, 48), Hue::Gold);
  theme::LabelOf(buy).style.size = 28;
  cell.purchaseButton = buy.object().Add<PurchaseButton>();
}

void BuildCell(Object& root, Vec2 size, float pictureSize, float pictureY) {
  // The foot, the sticker and the ribbon are laid out for the grid cell and zoomed to fit: 204 /
  // 204 gives 1, and the strip cell's 250 / 204 about 1.23.
  const float zoom = size.x / kGridCellSize.x;
  Place(root, At(0, 0, size.x, size.y));
  auto& cell = root.Add<IAPPackageTableCell>();
  cell.backgroundImage = root.Add<Image>(kPlainFace);
  cell.featuredBackgroundSprite = kFeaturedFace;
  auto& button = root.Add<Button>();
  button.sound = "click";
  button.look.hoverGlow = 0.08f;
  // Both the cell as a whole and its Buy button carry a PurchaseButton, kept in separate fields.
  cell.cellButton = root.Add<PurchaseButton>();

  Object& light = AddObject(root, "Light", Fill(3));
  light.Add<Clip>();
  // The rays reach 35 past the picture on each side, and the Clip on their parent cuts off what
  // would leave the cell.
  const float raysSize = pictureSize + 70;
  AddRays(light, At(0, pictureY, raysSize, raysSize));
  cell.packageImage =
      theme::Picture(root, "Picture", Art{"coins"}, At(0, pictureY, pictureSize, pictureSize));
  for (int i = 1; i <= kPackagePictures; ++i) cell.packageSprites.push_back(Art{fmt::format("coins_{}", i)});
  theme::Sparkle(root, At(-0.42f * pictureSize, pictureY + 0.15f * pictureSize, 30 * zoom, 30 * zoom));

  // 73 is half of the foot's height of 146, so its lower edge meets the cell's at either zoom.
  AddCellFoot(AddObject(root, "Foot", At(0, 73 * zoom, kGridCellSize.x, 146).From(kBottom).Zoomed(zoom)),
              cell);
  cell.bonusText = AddSaleSticker(root, At(-36 * zoom, -50 * zoom, 60, 60).From(kTopRight).Zoomed(zoom));
  cell.promoHighlightImage = theme::Picture(root, "Ribbon", Ribbon("FEATURED", Hue::Gold),
                                            At(0, -1, kRibbonSize.x, kRibbonSize.y).From(kTop).Zoomed(zoom));
  cell.popularSprite = Ribbon("MOST POPULAR", Hue::Gold);
  cell.valueSprite = Ribbon("BEST VALUE", Hue::Teal);
}

}  // namespace

void BuildGridPackageCell(Object& root) { BuildCell(root, kGridCellSize, 102, 70); }

void BuildStripPackageCell(Object& root) { BuildCell(root, kStripCellSize, 210, 70); }

Label& AddSaleSticker(Object& parent, const Placement& where) {
  Object& sticker = theme::Icon(parent, "burst", where).object();
  sticker.name = "Sale";
  sticker.transform.rotation = -12;
  auto& label = sticker.Add<Label>();
  label.style.size = where.size.y * 0.3f;
  label.style.shadow = 1;
  return label;
}

Label& AddOldAmount(Object& parent, float size, const Placement& where) {
  Label& label = theme::Text(parent, "OldAmount", "", size, where);
  label.color = theme::kCream.WithAlpha(0.8f);
  const Box line{.top = theme::kAlert, .radius = theme::kRound};
  theme::Picture(label.object(), "Strike", line, At(0, 0, size * 4, size / 12)).object().transform.rotation =
      6;
  return label;
}

}  // namespace Dervanto
