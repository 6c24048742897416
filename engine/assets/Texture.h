// Textures and sprites made from pixels: pictures that arrive at run time (a web download)
// rather than from the asset folder.
//
// A Texture asset holds decoded RGBA pixels. A sprite made from one names it in
// Sprite::texture; a front end looks a sprite's texture up as a Texture asset first and as a
// file under the asset root otherwise. Both live in the engine's asset store for as long as the
// Engine, like every other asset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace eng {

class Log;

// Decoded pixels: 4 bytes a pixel (red, green, blue, alpha), rows from the top of the picture
// down, as image files store them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // Non-empty and the pixel buffer holds exactly width × height pixels.
    bool valid() const;
};

class Texture : public Asset {
  public:
    static constexpr const char* kKind = "texture";
    Picture picture;
    // Grows each time the pixels are replaced, so a front end knows to upload them again.
    uint32_t version = 0;
};

// Stores the picture as the texture `name` and a sprite `name` covering all of it (pivot in
// the middle). Reusing a name replaces the pixels in place: sprites already handed out stay
// valid and show the new picture. An invalid picture logs one line and returns null.
const Sprite* addSpriteFromPixels(AssetStore& assets, Log& log, const std::string& name,
                                  Picture picture, float pixelsPerUnit = 100);

}  // namespace eng
