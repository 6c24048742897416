// The page's program: reads the address's options (?scene=NAME, ?script=FILE under the asset
// root), starts the game in the canvas and hands it every animation frame and pointer event.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "frontends/web/WebGame.h"

namespace {

std::unique_ptr<front::web::WebGame> game;
double lastFrame = 0;

extern "C" {
// web.js: the address's option `name` (malloc'd), or null; the page's first-frame hook.
char* web_address_option(const char* name);
void web_first_frame();
void web_listen_pointer();
}

std::string option(const char* name) {
    char* v = web_address_option(name);
    if (!v) return "";
    std::string s = v;
    std::free(v);
    return s;
}

void canvasSize(int& w, int& h) {
    emscripten_get_canvas_element_size("#canvas", &w, &h);
    w = w > 0 ? w : 1280, h = h > 0 ? h : 720;
}

void frame(void*) {
    const double now = emscripten_get_now();
    int w = 0, h = 0;
    canvasSize(w, h);
    game->resize(w, h);
    game->frame(lastFrame > 0 ? (now - lastFrame) / 1000.0 : 1.0 / 60);
    if (lastFrame == 0) web_first_frame();
    lastFrame = now;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void web_pointer(int kind, int id, float x, float y) {
    if (game) game->pointer(kind, id, x, y);
}

extern "C" EMSCRIPTEN_KEEPALIVE void web_key(int down) {
    if (game) game->key(down != 0);
}

int main() {
    front::web::WebOptions options;
    options.scene = option("scene");
    if (const std::string script = option("script"); !script.empty())
        options.script = "/assets/" + script;
    game = std::make_unique<front::web::WebGame>(options);
    int w = 0, h = 0;
    canvasSize(w, h);
    // The game first, WebGL after: a page's first WebGL context waits for the browser's GPU
    // process, which is still starting when a page opens straight away (a few hundred ms in
    // headless Chromium), so the engine, the scene and its pictures are made in that time.
    const double opening = emscripten_get_now();
    const bool opened = game->open(w, h);
    std::printf("Web: the game started %.0f ms after the page, in %.0f ms\n", opening,
                emscripten_get_now() - opening);
    if (!opened) {
        std::fprintf(stderr, "Web: the game did not start (see the log above)\n");
        return 1;
    }
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = false;
    // No multisampling: the pictures bring their own soft edges and the desktop's renderer
    // has none either. No depth or stencil buffer, and no extensions: none is used.
    attrs.antialias = false;
    attrs.depth = false;
    attrs.stencil = false;
    attrs.enableExtensionsByDefault = false;
    const double asking = emscripten_get_now();
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl = emscripten_webgl_create_context("#canvas", &attrs);
    if (gl <= 0 || emscripten_webgl_make_context_current(gl) != EMSCRIPTEN_RESULT_SUCCESS) {
        std::fprintf(stderr, "Web: no WebGL in this browser\n");
        return 1;
    }
    std::printf("Web: WebGL came after %.0f ms\n", emscripten_get_now() - asking);
    if (!game->startDrawing()) {
        std::fprintf(stderr, "Web: the game cannot draw (see the log above)\n");
        return 1;
    }
    if (options.script.empty()) {
        web_listen_pointer();
        emscripten_set_main_loop_arg(frame, nullptr, 0, false);
    }
    return 0;
}
