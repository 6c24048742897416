#include "frontends/common/PictureDecoder.h"

#include <climits>
#include <cstring>

#include <stb_image.h>  // Debian's libstb: the decoder itself lives in libstb.so

namespace front {

namespace {

bool isPng(std::string_view b) {
    return b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

bool isJpeg(std::string_view b) {
    return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF &&
           static_cast<unsigned char>(b[1]) == 0xD8 && static_cast<unsigned char>(b[2]) == 0xFF;
}

std::string reason() {
    const char* r = stbi_failure_reason();
    return r ? r : "unknown reason";
}

}  // namespace

eng::WebPicture decodePicture(std::string_view bytes, int maxSide) {
    eng::WebPicture out;
    // stb reads many more formats; only the two the game serves are let through to it.
    if (!isPng(bytes) && !isJpeg(bytes)) {
        out.error = "not a PNG or JPEG picture";
        return out;
    }
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        out.error = "picture too large";
        return out;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // The header first, so a forged size is refused before any pixels are allocated.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        out.error = "corrupt picture (" + reason() + ")";
        return out;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        out.error = "picture of " + std::to_string(w) + "x" + std::to_string(h) +
                    " pixels is over the limit of " + std::to_string(maxSide);
        return out;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        out.error = "corrupt picture (" + reason() + ")";
        return out;
    }
    out.picture.width = w;
    out.picture.height = h;
    out.picture.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return out;
}

}  // namespace front
