// Decodes a downloaded picture (PNG or JPEG) into RGBA pixels, for the desktop services.
#pragma once

#include <string_view>

#include "engine/platform/PlatformServices.h"

namespace front {

// PNG or JPEG bytes to pixels. Anything else, a picture that does not decode, or one wider or
// taller than maxSide pixels gives a result with an error and no pixels; it never crashes.
// The status is left at 0 for the caller to fill.
eng::WebPicture decodePicture(std::string_view bytes, int maxSide = 4096);

}  // namespace front
