/*
 * Times how long SDL takes for the bare copies that a frame comes down to. SecondsFor has the
 * painter paint a draw list onto a Recording, a canvas that turns the calls into a list of
 * textures and places. It then plays that list once untimed and again under the clock. Colour and
 * ink are dropped on the way, so the time is what counts here, not the picture.
 */
#include "bench/BareCopies.h"

#include <SDL.h>

#include <map>

#include "bench/GameBench.h"
#include "platform/device/Owned.h"

namespace bench {
namespace {

using namespace device;

// Notes what the painter draws, so that it can be played back.
class Recording : public Canvas {
 public:
  explicit Recording(engine::Vec2 size)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_RGB888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {}

  Area Bounds() const override { return {0, 0, surface_->w, surface_->h}; }
  void Fill(const Area& area, const engine::Color&) override {
    copies_.push_back({nullptr, {area.left, area.top, area.Width(), area.Height()}});
  }
  void Copy(const RasterPtr& raster, int x, int y, const Ink&) override {
    // Without its clear rim, so that an opaque sprite can be copied as one.
    const Picture& picture = raster->picture;
    const SDL_Rect place{x + 1, y + 1, picture.width - 2, picture.height - 2};
    SDL_Texture*& texture = textures_[raster.get()];
    if (!texture) {
      texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  place.w, place.h);
      // Starting one row down and one pixel in, with the full picture width as pitch, skips the
      // rim: a picture of 66 by 34 fills a texture of 64 by 32.
      SDL_UpdateTexture(texture, nullptr, picture.Row(1) + 1, picture.width * sizeof(Pixel));
      // SDL copies fastest without blending, which gives the right pixels just where the opaque
      // run of each inner row spans the full width.
      const bool opaque =
          std::all_of(raster->spans.begin() + 1, raster->spans.end() - 1,
                      [&](const Raster::Span& span) { return span.opaqueEnd - span.opaqueBegin == place.w; });
      SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    copies_.push_back({texture, place});
  }
  void Warp(const RasterPtr& raster, const engine::Affine& map, const Ink& ink) override {
    const engine::Vec2 half{raster->picture.width / 2.f, raster->picture.height / 2.f};
    // Keeps the picture's own size and puts its centre where the map does: a centre mapped to 100,
    // 50 gives a 66 by 34 picture the corner 67, 33.
    const engine::Vec2 corner = map.Point(half) - half;
    Copy(raster, int(corner.x), int(corner.y), ink);
  }

  void Play() const {
    for (const auto& [texture, place] : copies_) {
      texture ? SDL_RenderCopy(renderer_.get(), texture, nullptr, &place)
              : SDL_RenderFillRect(renderer_.get(), &place);
    }
    // SDL may queue its drawing; the flush makes it happen within the time measured.
    SDL_RenderFlush(renderer_.get());
  }

 private:
  // The renderer draws into this surface, so the surface is declared first and freed last.
  Owned<SDL_Surface, SDL_FreeSurface> surface_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;  // It owns the textures.
  std::map<const Raster*, SDL_Texture*> textures_;
  std::vector<std::pair<SDL_Texture*, SDL_Rect>> copies_;
};

}  // namespace

double BareCopies::SecondsFor(const engine::DrawList& list) {
  Recording recording(list.screenSize);
  painter_.Paint(list, recording);
  recording.Play();  // The first time, SDL prepares each texture.
  return Seconds([&] { recording.Play(); });
}

}  // namespace bench
