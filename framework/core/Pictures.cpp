/*
 * Turns bytes into sprites and sprites into PNG files through the ImageCodec service, and treats a
 * missing codec like input that can't be used.
 */
#include "framework/core/Pictures.h"

#include "platform/engine/Host.h"
#include "platform/services/ImageCodec.h"

namespace Dervanto {

Sprite DecodePicture(std::string_view bytes) {
  auto* codec = Service<services::ImageCodec>();
  auto bitmap = codec ? codec->Decode(bytes) : std::nullopt;
  return bitmap ? Sprite(std::move(*bitmap)) : Sprite();
}

bool SavePicture(std::string_view file, const Sprite& picture) {
  auto* codec = Service<services::ImageCodec>();
  // Null for an empty sprite, and for one whose content is some alternative other than a Bitmap.
  const Bitmap* bitmap = picture ? std::get_if<Bitmap>(&picture.data().content) : nullptr;
  if (!codec || !bitmap) return false;
  if (DataFolder().Write(file, codec->EncodePng(*bitmap))) return true;
  LogWarning("Could not write {}", PathInDataFolder(file));
  return false;
}

std::string PathInDataFolder(std::string_view file) {
  return fmt::format("{}/{}", DataFolder().Location(), file);
}

}  // namespace Dervanto
