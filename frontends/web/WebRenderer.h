// Draws a frame's draw list into the page's canvas with WebGL 1: the world back to front
// through the view, then the UI in screen pixels over it, in the front ends' shared triangles
// (MeshBuilder; WebGL needs no cutting of large rectangles). Items in a row that share a
// texture go to the GPU in one draw call, so the drawing order is kept exactly; a quad's shine
// is its band drawn added over it, as the desktop draws it. Pictures load on first
// use from the asset root (the packaged file system) and decode with stb, or earlier through
// decodePictures, which needs no WebGL: the page decodes the first scene's pictures while the
// browser is still starting its GPU process. Pictures made at run time (Texture assets) are
// uploaded again whenever their version changes. Texts are laid out
// by the browser's canvas (web.js) and drawn as textures, cached while they stay on screen.
#pragma once

#include <GLES2/gl2.h>

#include <map>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/render/DrawList.h"
#include "frontends/common/MeshBuilder.h"

namespace eng {
class Log;
}

namespace front::web {

class WebRenderer {
  public:
    WebRenderer(eng::Log& log, std::string assetRoot);
    ~WebRenderer();
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    // Decodes the list's pictures not yet loaded, for the first render to upload. No WebGL.
    void decodePictures(const eng::DrawList& list);
    // Compiles the shader in the current WebGL context; false (logged) if it fails.
    bool open();
    void useRuntimeTextures(const eng::AssetStore& assets) { assets_ = &assets; }
    // Clears to the list's background colour and draws everything in it.
    void render(const eng::DrawList& list);
    size_t drawCalls() const { return drawCalls_; }

  private:
    struct Texture {
        GLuint id = 0;
        int width = 0, height = 0;
        uint32_t version = 0;  // of a runtime picture
        bool used = false;     // texts: drawn this frame
    };
    void drawItems(const eng::DrawList& list, const std::vector<eng::DrawItem>& items,
                   const eng::Mat4& view);
    void drawText(const eng::DrawText& text, int screenHeight);
    const Texture* textureFor(const eng::Sprite& sprite);
    // The picture file's pixels, or an invalid picture (logged).
    eng::Picture decodeFile(const std::string& texture);
    void bindBatch(GLuint texture);
    void flush();
    // Draws the quad's shine band added over what is drawn.
    void drawShine(const eng::DrawQuad& q, const eng::Mat4& view, const Texture* t);
    void draw(const MeshBuilder& mesh, GLuint texture);

    eng::Log& log_;
    std::string root_;
    const eng::AssetStore* assets_ = nullptr;
    GLuint program_ = 0, buffer_ = 0, indexBuffer_ = 0, white_ = 0;
    GLint screenAt_ = -1, pictureAt_ = -1;
    std::map<std::string, Texture> files_, runtime_, texts_;
    std::map<std::string, eng::Picture> decoded_;  // by decodePictures, not yet uploaded
    MeshBuilder mesh_, shine_;
    std::vector<uint16_t> indices_;  // WebGL 1 draws 16-bit indices
    GLuint batch_ = 0;
    int width_ = 0, height_ = 0;
    size_t drawCalls_ = 0;
};

}  // namespace front::web
