#include "frontends/desktop/TextureCache.h"

#include <SDL2/SDL_image.h>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/data/AssetFiles.h"

namespace front::desktop {

TextureCache::TextureCache(SDL_Renderer* renderer, eng::Log& log, std::string assetRoot)
    : renderer_(renderer), log_(log), root_(std::move(assetRoot)) {}

TextureCache::~TextureCache() {
    for (auto& [path, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [path, r] : runtime_)
        if (r.entry.texture) SDL_DestroyTexture(r.entry.texture);
}

const TextureCache::Entry& TextureCache::fromPixels(const std::string& path,
                                                    const eng::Texture& texture) {
    RuntimeEntry& r = runtime_[path];
    const eng::Picture& p = texture.picture;
    if (r.entry.texture && r.version == texture.version) return r.entry;
    if (r.entry.texture && (r.entry.width != p.width || r.entry.height != p.height)) {
        SDL_DestroyTexture(r.entry.texture);
        r.entry.texture = nullptr;
    }
    r.version = texture.version;
    if (!p.valid()) return r.entry;
    if (!r.entry.texture) {
        r.entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, p.width, p.height);
        if (!r.entry.texture) {
            log_.write("Desktop: cannot make picture " + path + ": " + SDL_GetError());
            return r.entry;
        }
        SDL_SetTextureBlendMode(r.entry.texture, SDL_BLENDMODE_BLEND);
        r.entry.width = p.width;
        r.entry.height = p.height;
    }
    SDL_UpdateTexture(r.entry.texture, nullptr, p.rgba.data(), p.width * 4);
    return r.entry;
}

const TextureCache::Entry& TextureCache::get(const std::string& path) {
    if (assets_)
        if (const eng::Texture* t = assets_->find<eng::Texture>(path)) return fromPixels(path, *t);
    auto it = entries_.find(path);
    if (it != entries_.end()) return it->second;
    Entry e;
    const std::string file = eng::joinAssetPath(root_, path);
    if (SDL_Surface* surface = IMG_Load(file.c_str())) {
        e.opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !surface->format->palette;
        e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        e.width = surface->w;
        e.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (e.texture) {
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    } else {
        log_.write("Desktop: cannot load picture " + file + ": " + IMG_GetError());
    }
    return entries_.emplace(path, e).first->second;
}

size_t TextureCache::loadedCount() const {
    size_t n = 0;
    for (const auto& [path, e] : entries_) n += e.texture != nullptr;
    return n;
}

}  // namespace front::desktop
