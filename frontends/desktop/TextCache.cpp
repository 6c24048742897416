#include "frontends/desktop/TextCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace front::desktop {

std::string findDebianFont() {
    static const char* const kCandidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    };
    for (const char* path : kCandidates)
        if (std::filesystem::exists(path)) return path;
    return {};
}

TextCache::TextCache(SDL_Renderer* renderer, eng::Log& log) : renderer_(renderer), log_(log) {
    if (TTF_Init() != 0) {
        log_.write(std::string("Desktop: cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    ttfOpen_ = true;
    fontPath_ = findDebianFont();
    if (fontPath_.empty())
        log_.write("Desktop: no font found (install fonts-dejavu-core); texts are not drawn");
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfOpen_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!f) log_.write("Desktop: cannot open font " + fontPath_ + ": " + TTF_GetError());
    return fonts_[pixelSize] = f;
}

const TextCache::Entry* TextCache::get(const std::string& text, int pixelSize, int wrapWidth) {
    if (!hasFont() || text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    const auto key = std::make_tuple(text, pixelSize, std::max(0, wrapWidth));
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.used = true;
        return &it->second;
    }
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        wrapWidth > 0
            ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrapWidth))
            : TTF_RenderUTF8_Blended(f, text.c_str(), white);
    if (!surface) return nullptr;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return &entries_.emplace(key, e).first->second;
}

void TextCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace front::desktop
