#include "frontends/common/PictureDecoder.h"

#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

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

unsigned be16(std::string_view b, size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 8 |
           static_cast<unsigned char>(b[at + 1]);
}

unsigned long long be32(std::string_view b, size_t at) {
    return static_cast<unsigned long long>(be16(b, at)) << 16 | be16(b, at + 2);
}

// Whether every chunk up to IEND fits in the bytes. stb grows its buffer to a chunk's declared
// length before it reads the chunk: a 2 kB file declaring a 1 GB chunk had it ask for 2 GB.
bool pngChunksFit(std::string_view b) {
    for (size_t i = 8; i + 8 <= b.size();) {
        const unsigned long long length = be32(b, i);
        if (length + 12 > b.size() - i) return false;  // length, type, data, checksum
        if (b.substr(i + 4, 4) == "IEND") break;
        i += 12 + static_cast<size_t>(length);
    }
    return true;
}

// The size a header declares, read here rather than by stb: stb refuses an absurd size and then
// tries its other formats, so its last word would be "unknown image type", not the size.
std::optional<std::pair<long long, long long>> declaredSize(std::string_view b) {
    if (isPng(b)) {
        if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
        return std::pair{static_cast<long long>(be32(b, 16)), static_cast<long long>(be32(b, 20))};
    }
    size_t i = 2;  // after the start-of-image marker
    while (i + 1 < b.size()) {
        if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
        const unsigned m = static_cast<unsigned char>(b[i + 1]);
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {  // markers without a length
            i += 2;
            continue;
        }
        if (i + 4 > b.size()) return std::nullopt;
        const unsigned length = be16(b, i + 2);
        const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            if (i + 9 > b.size()) return std::nullopt;
            return std::pair{(long long)be16(b, i + 7), (long long)be16(b, i + 5)};
        }
        if (m == 0xD9 || m == 0xDA || length < 2) return std::nullopt;
        i += 2 + length;
    }
    return std::nullopt;
}

std::string overLimit(long long w, long long h, int maxSide) {
    return "picture of " + std::to_string(w) + "x" + std::to_string(h) +
           " pixels is over the limit of " + std::to_string(maxSide);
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
    if (auto size = declaredSize(bytes)) {
        const auto [dw, dh] = *size;
        if (dw > maxSide || dh > maxSide) {
            out.error = overLimit(dw, dh, maxSide);
            return out;
        }
    }
    if (isPng(bytes) && !pngChunksFit(bytes)) {
        out.error = "corrupt picture (a chunk runs past the end of the file)";
        return out;
    }
    int w = 0, h = 0, channels = 0;
    // The header first, so a forged size is refused before any pixels are allocated.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        out.error = "corrupt picture (" + reason() + ")";
        return out;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        out.error = overLimit(w, h, maxSide);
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
