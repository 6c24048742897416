// The pictures sprites name, loaded once as SDL textures (PNG and the other formats SDL_image
// reads) from the asset root. A picture that does not load logs one line naming it, once, and
// reads as an entry without a texture, which the renderer draws as a plain quad.
#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <string>

namespace eng {
class Log;
}

namespace front::desktop {

class TextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // pixels
        bool opaque = false;        // the picture has no alpha channel
    };

    // The renderer must outlive the cache.
    TextureCache(SDL_Renderer* renderer, eng::Log& log, std::string assetRoot);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture path relative to the asset root; valid until the cache goes.
    const Entry& get(const std::string& path);
    size_t loadedCount() const;

  private:
    SDL_Renderer* renderer_;
    eng::Log& log_;
    std::string root_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace front::desktop
