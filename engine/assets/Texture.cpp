#include "engine/assets/Texture.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace eng {

bool Picture::valid() const {
    return width > 0 && height > 0 &&
           rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

const Sprite* addSpriteFromPixels(AssetStore& assets, Log& log, const std::string& name,
                                  Picture picture, float pixelsPerUnit) {
    if (!picture.valid()) {
        log.write("Sprite from pixels \"" + name + "\": picture is empty or its size is wrong (" +
                  std::to_string(picture.width) + "x" + std::to_string(picture.height) + ", " +
                  std::to_string(picture.rgba.size()) + " bytes)");
        return nullptr;
    }
    if (pixelsPerUnit <= 0) pixelsPerUnit = 100;
    const float width = static_cast<float>(picture.width);
    const float height = static_cast<float>(picture.height);

    // Components hold plain pointers to assets, so an existing texture or sprite of this name
    // is updated rather than replaced.
    Texture* texture = const_cast<Texture*>(assets.find<Texture>(name));
    if (!texture) {
        auto fresh = std::make_unique<Texture>();
        fresh->name = name;
        texture = &assets.add(std::move(fresh));
    }
    texture->picture = std::move(picture);
    ++texture->version;

    Sprite* sprite = const_cast<Sprite*>(assets.find<Sprite>(name));
    if (!sprite) {
        auto fresh = std::make_unique<Sprite>();
        fresh->name = name;
        sprite = &assets.add(std::move(fresh));
    }
    sprite->texture = name;
    sprite->x = 0;
    sprite->y = 0;
    sprite->width = width;
    sprite->height = height;
    sprite->pivot = {0.5f, 0.5f};
    sprite->pixelsPerUnit = pixelsPerUnit;
    for (float& b : sprite->border) b = 0;
    return sprite;
}

}  // namespace eng
