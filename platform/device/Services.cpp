/*
 * Builds three device services and registers each under the interface it implements.
 */
#include "platform/device/Services.h"

#include "platform/device/SdlImageCodec.h"
#include "platform/device/ThisMachine.h"
#include "platform/device/paint/Fonts.h"
#include "platform/engine/PerGame.h"

namespace device {

void ProvideServices() {
  // Throws DeviceError if a font can't be read, before the others are provided.
  engine::Provide<engine::FontMetrics>(std::make_shared<Fonts>(engine::AssetFolder()));
  engine::Provide<services::ImageCodec>(std::make_shared<SdlImageCodec>());
  engine::Provide<services::DeviceInfo>(std::make_shared<ThisMachine>());
}

}  // namespace device
