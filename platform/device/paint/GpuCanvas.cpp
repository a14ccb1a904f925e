/*
 * Draws rasters through an SDL renderer as textured quads, with colours premultiplied by their
 * alpha. Copy goes through Warp, which asks TextureOf for the raster's texture; that is uploaded
 * on first use and kept for later frames. Present shows the frame and then drops the textures of
 * rasters that no longer exist.
 */
#include "platform/device/paint/GpuCanvas.h"

#include <SDL.h>

namespace device {
namespace {

// The result is source + target * (1 - source alpha). A source with alpha 0 is therefore purely
// added, which the glow pass in Warp relies on.
SDL_BlendMode PremultipliedOver() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color ToSdl(Pixel pixel) {
  return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)};
}
SDL_Rect ToSdl(const Area& area) { return {area.left, area.top, area.Width(), area.Height()}; }

}  // namespace

Area GpuCanvas::Bounds() const {
  Area bounds;
  SDL_GetRendererOutputSize(&renderer_, &bounds.right, &bounds.bottom);
  return bounds;
}

void GpuCanvas::Fill(const Area& area, const engine::Color& color) {
  const SDL_Color paint = ToSdl(Premultiplied(color));
  const SDL_Rect rect = ToSdl(area);
  // Warp leaves its clip set on the renderer, which would cut this fill.
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(&renderer_, PremultipliedOver());
  SDL_SetRenderDrawColor(&renderer_, paint.r, paint.g, paint.b, paint.a);
  SDL_RenderFillRect(&renderer_, &rect);
}

void GpuCanvas::Copy(const RasterPtr& raster, int x, int y, const Ink& ink) {
  Warp(raster, {.origin = {static_cast<float>(x), static_cast<float>(y)}}, ink);
}

void GpuCanvas::Warp(const RasterPtr& raster, const engine::Affine& map, const Ink& ink) {
  SDL_Texture* texture = TextureOf(raster);
  if (!texture) return;
  const SDL_Rect clip = ToSdl(ink.clip);
  SDL_RenderSetClipRect(&renderer_, &clip);

  const auto draw = [&](Pixel tint) {
    // Corners run top left, top right, bottom left, bottom right in the picture; the two triangles
    // share the edge from 1 to 2.
    constexpr int kTriangles[] = {0, 1, 2, 2, 1, 3};
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
      const float u = i % 2, v = i / 2;
      const engine::Vec2 point = map.Point({u * raster->picture.width, v * raster->picture.height});
      corners[i] = {{point.x, point.y}, ToSdl(tint), {u, v}};
    }
    SDL_RenderGeometry(&renderer_, texture, corners, 4, kTriangles, 6);
  };
  draw(Premultiplied(ink.tint));
  // Colour without alpha hides nothing, so it is added.
  if (ink.glow > 0) draw(Premultiplied(ink.tint.WithAlpha(ink.tint.a * ink.glow)) & 0xffffff);
}

void GpuCanvas::Present() {
  SDL_RenderPresent(&renderer_);
  std::erase_if(uploads_, [](const auto& entry) { return entry.second.raster.expired(); });
}

SDL_Texture* GpuCanvas::TextureOf(const RasterPtr& raster) {
  // The key is a bare address, which a new raster may reuse after an old one dies. The expired
  // pointer reveals that, and a fresh entry looks the same, so both lead to an upload.
  Upload& upload = uploads_[raster.get()];
  if (upload.raster.expired()) {
    const Picture& picture = raster->picture;
    upload = {raster};
    SDL_Texture* texture = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             picture.width, picture.height);
    if (!texture) return nullptr;
    upload.texture.reset(texture, SDL_DestroyTexture);
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * sizeof(Pixel));
    SDL_SetTextureBlendMode(texture, PremultipliedOver());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return upload.texture.get();
}

}  // namespace device
