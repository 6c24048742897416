// Renders a frame's draw list with an SDL renderer: the world back to front through the view,
// then the UI in screen pixels over it, keeping the drawing order exactly.
//
// A quad that stays an upright rectangle on screen (not turned, not nine-sliced) is one
// rectangle copy (SDL_RenderCopyExF, mirrored for flips; a plain one a filled rectangle): the
// software renderer turns that into a blit, where triangles go through its far slower
// per-pixel rasteriser. On the software renderer a picture drawn again and again at one size
// is copied from a copy kept at that size (TextureCache::atSize), so the blit is 1:1. Turned,
// sliced and shined quads and lines go to SDL_RenderGeometry, items in a row sharing a texture
// in one call. A picture without an alpha channel drawn fully opaque is copied without
// blending, which is several times faster again (room backgrounds).
//
// The list's screen size must be the renderer's output size in pixels. Pictures load on first
// use from the asset root; texts use TextCache.
#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "engine/render/DrawList.h"
#include "frontends/desktop/MeshBuilder.h"
#include "frontends/desktop/TextCache.h"
#include "frontends/desktop/TextureCache.h"

namespace front::desktop {

class DrawListRenderer {
  public:
    struct Stats {
        size_t quads = 0, lines = 0, texts = 0;
        size_t batches = 0;  // geometry calls
        size_t blits = 0;    // rectangle copies
    };

    // The renderer must outlive this object.
    DrawListRenderer(SDL_Renderer* renderer, eng::Log& log, std::string assetRoot);

    // Pictures made at run time (Texture assets of the engine's store) are drawn too.
    void useRuntimeTextures(const eng::AssetStore& assets) { textures_.useRuntimeTextures(assets); }
    // Clears to the list's background colour and draws everything in it. Does not present.
    void render(const eng::DrawList& list);
    // A line of text with its top-left corner at (x, y) window pixels on a backdrop `padding`
    // pixels larger (none when its alpha is 0), for overlays.
    void drawLabel(const std::string& text, float x, float y, int pixelSize, SDL_Color color,
                   SDL_Color backdrop = {0, 0, 0, 0}, float padding = 6);
    // Ends the frame for the text cache (call once after the last draw of a frame).
    void endFrame() { texts_.endFrame(); }

    const Stats& lastStats() const { return stats_; }
    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }

  private:
    void drawItems(const eng::DrawList& list, const std::vector<eng::DrawItem>& items,
                   const eng::Mat4& view);
    void flush();
    // Draws an upright quad as one rectangle copy; false (and nothing drawn) if it is not one.
    bool blit(const eng::DrawQuad& q, const eng::Mat4& view, const TextureCache::Entry* e);
    // A quad's shine: its picture's strip under the band, drawn again and added.
    void drawShine(const eng::DrawQuad& q, const eng::Mat4& view, const TextureCache::Entry* e);
    void drawText(const eng::DrawText& text, int screenHeight);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    MeshBuilder mesh_;
    MeshBuilder shine_;  // one quad's shine band, drawn added on its own
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;  // the batch's texture has no alpha channel
    bool software_ = false;     // SDL's software renderer: pictures are kept at drawn sizes
    Stats stats_;
};

}  // namespace front::desktop
