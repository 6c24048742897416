// Draws a frame's draw list into the page's canvas with WebGL 1: the world back to front
// through the view, then the UI in screen pixels over it, in the front ends' shared triangles
// (MeshBuilder; WebGL needs no cutting of large rectangles). Items in a row that share a
// texture go to the GPU in one draw call, so the drawing order is kept exactly; a quad's shine
// is its band drawn added over it, as the desktop draws it.
//
// Picture files are not in the packaged file system: each is fetched from the site and decoded
// by the browser the first time a list shows it, which needs no WebGL, and uploaded when it has
// come. Until then its quads are left out; picturesReady says whether a list's have all come,
// for the page to hold the last frame meanwhile. Pictures made at run time (Texture assets) are
// uploaded again whenever their version changes. Texts are laid out by the browser's canvas
// (web.js) and drawn as textures, cached while they stay on screen.
#pragma once

#include <GLES2/gl2.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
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

    // Asks for the list's picture files not asked for yet (and lays out its new texts); true
    // when none is still on its way (a picture that cannot be had counts as come: it is logged
    // and left out). No WebGL.
    bool picturesReady(const eng::DrawList& list);
    // From the page: the picture asked for under `handle` has come (0 x 0: it cannot be had).
    void loaded(int handle, int width, int height);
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
    static bool shows(const eng::DrawText& text);
    static std::string textKey(const eng::DrawText& text);
    struct FilePicture {
        enum class State { Waiting, Loaded, Ready, Failed } state = State::Waiting;
        int handle = 0;
        Texture texture;  // its size once Loaded, its id once Ready
    };
    const Texture* textureFor(const eng::Sprite& sprite);
    void request(const std::string& texture);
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
    std::map<std::string, FilePicture> files_;
    std::vector<std::string> byHandle_;  // the files asked for, by handle
    std::map<std::string, Texture> runtime_, texts_;
    MeshBuilder mesh_, shine_;
    std::vector<uint16_t> indices_;  // WebGL 1 draws 16-bit indices
    GLuint batch_ = 0;
    size_t drawCalls_ = 0;
};

}  // namespace front::web
