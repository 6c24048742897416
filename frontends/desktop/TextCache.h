// Texts drawn with SDL_ttf in a Debian font (DejaVu Sans from fonts-dejavu-core). Each distinct
// text, size and wrap width is rendered once, white, into a texture that draws tinted; a texture
// unused for a whole frame is freed at the frame's end, so changing texts do not pile up.
// Without a font every text is skipped, with one log line.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace eng {
class Log;
}

namespace front::desktop {

class TextCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // pixels
        bool used = true;
    };

    // The renderer must outlive the cache. Opens SDL_ttf for as long as the cache lives.
    TextCache(SDL_Renderer* renderer, eng::Log& log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool hasFont() const { return !fontPath_.empty(); }
    // The text at `pixelSize`, wrapped at `wrapWidth` pixels (0: one line); null when it cannot
    // be drawn. Valid until endFrame() of a frame that did not ask for it.
    const Entry* get(const std::string& text, int pixelSize, int wrapWidth = 0);
    void endFrame();
    size_t cachedCount() const { return entries_.size(); }

  private:
    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    eng::Log& log_;
    std::string fontPath_;
    bool ttfOpen_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int>, Entry> entries_;
};

// The first of the usual Debian font files that exists, or empty.
std::string findDebianFont();

}  // namespace front::desktop
