// Draws with a graphics card, through SDL's renderer.
#pragma once

#include <unordered_map>

#include "platform/device/paint/Canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace device {

class GpuCanvas : public Canvas {
 public:
  // The renderer must outlive it, and know custom blend modes.
  explicit GpuCanvas(SDL_Renderer& renderer) : renderer_(renderer) {}

  Area Bounds() const override;
  void Fill(const Area& area, const engine::Color& color) override;
  void Copy(const RasterPtr& raster, int x, int y, const Ink& ink) override;
  void Warp(const RasterPtr& raster, const engine::Affine& map, const Ink& ink) override;

  // Shows the frame, and frees the textures of rasters that are gone.
  void Present();

 private:
  struct Upload {
    std::weak_ptr<const Raster> raster;
    std::shared_ptr<SDL_Texture> texture;
  };

  SDL_Texture* TextureOf(const RasterPtr& raster);

  SDL_Renderer& renderer_;
  std::unordered_map<const Raster*, Upload> uploads_;
};

}  // namespace device
