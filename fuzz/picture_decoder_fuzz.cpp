// Feeds bytes to the picture decoder as a downloaded picture. Each input must give either
// pixels within the side limit (width x height x 4 bytes of them) or an error and no pixels.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "frontends/common/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kSide = 512;  // small, so forged sizes meet the limit quickly
    const eng::WebPicture r =
        front::decodePicture(std::string_view(reinterpret_cast<const char*>(data), size), kSide);
    if (r.error.empty()) {
        const auto& p = r.picture;
        if (p.width <= 0 || p.height <= 0 || p.width > kSide || p.height > kSide) std::abort();
        if (p.rgba.size() != static_cast<size_t>(p.width) * p.height * 4) std::abort();
    } else if (!r.picture.rgba.empty()) {
        std::abort();
    }
    return 0;
}
