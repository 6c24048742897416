// Renders a frame's draw list with an SDL renderer: the world back to front through the view,
// then the UI in screen pixels over it. Items in a row that share a texture go to the GPU (or
// the software rasteriser) in one SDL_RenderGeometry call, so the drawing order is kept exactly.
// A batch of a picture without an alpha channel whose colours are all opaque is copied without
// blending, which the software renderer does several times faster (room backgrounds).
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
    // A quad's shine: its picture's strip under the band, drawn again and added.
    void drawShine(const eng::DrawQuad& q, const eng::Mat4& view, const TextureCache::Entry* e);
    void drawText(const eng::DrawText& text, int screenHeight);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    MeshBuilder mesh_;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;  // the batch's texture has no alpha channel
    Stats stats_;
};

}  // namespace front::desktop
