#include "frontends/web/WebRenderer.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstddef>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/data/AssetFiles.h"

extern "C" {
// web.js: lays the text out in a canvas of its box (kept until uploaded; no WebGL); uploads it,
// laid out now if it was not, to the bound texture, with the texture's size in *width, *height.
void web_lay_out_text(const char* text, float fontSize, int boxWidth, int boxHeight, int alignment);
void web_upload_text(const char* text, float fontSize, int boxWidth, int boxHeight, int alignment,
                     int* width, int* height);
// web.js: fetches and decodes a picture file, then calls web_picture_loaded with the renderer;
// uploads a loaded picture to the bound texture; drops the renderer's pictures in flight.
void web_picture_load(void* renderer, int handle, const char* file);
void web_picture_upload(int handle);
void web_picture_forget(void* renderer);
}

extern "C" EMSCRIPTEN_KEEPALIVE void web_picture_loaded(void* renderer, int handle, int width,
                                                        int height) {
    static_cast<front::web::WebRenderer*>(renderer)->loaded(handle, width, height);
}

namespace front::web {

namespace {

const char* const kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 screen;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0,
                       0.0, 1.0);
})";

const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(picture, vUv) * vColor; })";

GLuint compile(GLenum kind, const char* source, eng::Log& log) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {};
        glGetShaderInfoLog(s, sizeof text, nullptr, text);
        log.write(std::string("Web: shader does not compile: ") + text);
    }
    return s;
}

GLuint upload(int width, int height, const uint8_t* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Pictures of any size: WebGL 1 repeats only power-of-two textures.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (rgba)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return id;
}

}  // namespace

WebRenderer::WebRenderer(eng::Log& log, std::string assetRoot)
    : log_(log), root_(std::move(assetRoot)) {}

WebRenderer::~WebRenderer() {
    for (auto* m : {&runtime_, &texts_})
        for (auto& [key, t] : *m)
            if (t.id) glDeleteTextures(1, &t.id);
    for (auto& [key, f] : files_)
        if (f.texture.id) glDeleteTextures(1, &f.texture.id);
    web_picture_forget(this);
}

bool WebRenderer::open() {
    program_ = glCreateProgram();
    glAttachShader(program_, compile(GL_VERTEX_SHADER, kVertexShader, log_));
    glAttachShader(program_, compile(GL_FRAGMENT_SHADER, kFragmentShader, log_));
    glBindAttribLocation(program_, 0, "position");
    glBindAttribLocation(program_, 1, "uv");
    glBindAttribLocation(program_, 2, "color");
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        log_.write("Web: the shader does not link");
        return false;
    }
    glUseProgram(program_);
    screenAt_ = glGetUniformLocation(program_, "screen");
    pictureAt_ = glGetUniformLocation(program_, "picture");
    glUniform1i(pictureAt_, 0);
    glGenBuffers(1, &buffer_);
    glGenBuffers(1, &indexBuffer_);
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = upload(1, 1, white);
    glEnable(GL_BLEND);
    // Straight alpha in the pictures, an opaque canvas underneath.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

const WebRenderer::Texture* WebRenderer::textureFor(const eng::Sprite& sprite) {
    if (assets_)
        if (const auto* t = assets_->find<eng::Texture>(sprite.texture)) {
            Texture& r = runtime_[sprite.texture];
            if (!r.id || r.version != t->version) {
                if (r.id) glDeleteTextures(1, &r.id);
                r = {};
                r.version = t->version;
                if (t->picture.valid()) {
                    r.id = upload(t->picture.width, t->picture.height, t->picture.rgba.data());
                    r.width = t->picture.width, r.height = t->picture.height;
                }
            }
            return r.id ? &r : nullptr;
        }
    auto it = files_.find(sprite.texture);
    if (it == files_.end()) {
        request(sprite.texture);
        it = files_.find(sprite.texture);
    }
    FilePicture& f = it->second;
    if (f.state == FilePicture::State::Loaded) {
        f.texture.id = upload(f.texture.width, f.texture.height, nullptr);
        web_picture_upload(f.handle);
        f.state = FilePicture::State::Ready;
    }
    return f.state == FilePicture::State::Ready ? &f.texture : nullptr;
}

void WebRenderer::request(const std::string& texture) {
    FilePicture& f = files_[texture];
    f.handle = static_cast<int>(byHandle_.size());
    byHandle_.push_back(texture);
    web_picture_load(this, f.handle, eng::joinAssetPath(root_, texture).c_str());
}

void WebRenderer::loaded(int handle, int width, int height) {
    if (handle < 0 || static_cast<size_t>(handle) >= byHandle_.size()) return;
    auto it = files_.find(byHandle_[static_cast<size_t>(handle)]);
    if (it == files_.end() || it->second.state != FilePicture::State::Waiting) return;
    FilePicture& f = it->second;
    if (width <= 0 || height <= 0) {
        f.state = FilePicture::State::Failed;  // the page has logged why
        return;
    }
    f.state = FilePicture::State::Loaded;
    f.texture.width = width, f.texture.height = height;
}

bool WebRenderer::shows(const eng::DrawText& text) {
    return !text.text.empty() && text.size.x > 0 && text.size.y > 0;
}

std::string WebRenderer::textKey(const eng::DrawText& text) {
    return text.text + '\x1f' + std::to_string(std::lround(text.fontSize)) + '\x1f' +
           std::to_string(std::lround(text.size.x)) + 'x' +
           std::to_string(std::lround(text.size.y)) + '\x1f' +
           std::to_string(static_cast<int>(text.alignment));
}

bool WebRenderer::picturesReady(const eng::DrawList& list) {
    // New texts are laid out now too, so the frame that draws them only uploads them.
    for (const eng::DrawText& text : list.texts)
        if (shows(text) && !texts_.count(textKey(text)))
            web_lay_out_text(
                text.text.c_str(), text.fontSize, static_cast<int>(std::lround(text.size.x)),
                static_cast<int>(std::lround(text.size.y)), static_cast<int>(text.alignment));
    bool ready = true;
    for (const eng::DrawQuad& q : list.quads) {
        if (!q.sprite) continue;
        auto it = files_.find(q.sprite->texture);
        if (it == files_.end()) {
            if (assets_ && assets_->find<eng::Texture>(q.sprite->texture)) continue;
            request(q.sprite->texture);
            ready = false;
        } else if (it->second.state == FilePicture::State::Waiting) {
            ready = false;
        }
    }
    return ready;
}

void WebRenderer::bindBatch(GLuint texture) {
    // A batch holds at most about 60,000 vertices, for 16-bit indices.
    if (texture == batch_ && mesh_.vertices().size() < 60000) return;
    flush();
    batch_ = texture;
}

void WebRenderer::flush() {
    if (mesh_.empty()) return;
    draw(mesh_, batch_);
    mesh_.clear();
}

void WebRenderer::draw(const MeshBuilder& mesh, GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices().size() * sizeof(MeshVertex),
                 mesh.vertices().data(), GL_STREAM_DRAW);
    indices_.assign(mesh.indices().begin(), mesh.indices().end());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(uint16_t), indices_.data(),
                 GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, x));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, u));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          (void*)offsetof(MeshVertex, rgba));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
}

void WebRenderer::drawShine(const eng::DrawQuad& q, const eng::Mat4& view, const Texture* t) {
    shine_.clear();
    if (!shine_.addShine(q, view, t ? t->width : 1, t ? t->height : 1)) return;
    flush();
    // Added: the band's colour, weighted by its alpha, onto what is there.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    draw(shine_, t ? t->id : 0);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void WebRenderer::drawText(const eng::DrawText& text, int screenHeight) {
    if (!shows(text)) return;
    Texture& t = texts_[textKey(text)];
    if (!t.id) {
        t.id = upload(1, 1, nullptr);
        web_upload_text(text.text.c_str(), text.fontSize,
                        static_cast<int>(std::lround(text.size.x)),
                        static_cast<int>(std::lround(text.size.y)),
                        static_cast<int>(text.alignment), &t.width, &t.height);
    }
    t.used = true;
    bindBatch(t.id);
    // The text texture is white: the item's colour tints it. Its box is centred on the text's
    // position (screen pixels, y up).
    eng::DrawQuad q;
    q.local = eng::Bounds::fromMinMax({-text.size.x / 2, -text.size.y / 2, 0},
                                      {text.size.x / 2, text.size.y / 2, 0});
    q.transform.setColumn(3, {text.position.x, text.position.y, 0});
    q.color = text.color;
    eng::Sprite whole;
    whole.width = static_cast<float>(t.width), whole.height = static_cast<float>(t.height);
    q.sprite = &whole;
    mesh_.addQuad(q, screenToPixels(screenHeight), t.width, t.height);
}

void WebRenderer::drawItems(const eng::DrawList& list, const std::vector<eng::DrawItem>& items,
                            const eng::Mat4& view) {
    for (const eng::DrawItem& item : items) {
        switch (item.kind) {
            case eng::DrawItem::Kind::Quad: {
                const eng::DrawQuad& q = list.quads[item.index];
                const Texture* t = q.sprite ? textureFor(*q.sprite) : nullptr;
                if (q.sprite && !t) continue;  // logged once when it failed to load
                bindBatch(t ? t->id : 0);
                mesh_.addQuad(q, view, t ? t->width : 1, t ? t->height : 1);
                if (q.shine) drawShine(q, view, t);
                break;
            }
            case eng::DrawItem::Kind::Line:
                bindBatch(0);
                mesh_.addLine(list.lines[item.index], view);
                break;
            case eng::DrawItem::Kind::Text:
                drawText(list.texts[item.index], list.screenHeight);
                break;
        }
    }
}

void WebRenderer::render(const eng::DrawList& list) {
    drawCalls_ = 0;
    glViewport(0, 0, list.screenWidth, list.screenHeight);
    glUseProgram(program_);
    glUniform2f(screenAt_, static_cast<float>(list.screenWidth),
                static_cast<float>(list.screenHeight));
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (auto& [key, t] : texts_) t.used = false;
    batch_ = 0;
    mesh_.setViewport(list.screenWidth, list.screenHeight);
    shine_.setViewport(list.screenWidth, list.screenHeight);
    drawItems(list, list.world, worldToPixels(list));
    drawItems(list, list.ui, screenToPixels(list.screenHeight));
    flush();
    // Texts no longer on screen give their textures back.
    for (auto it = texts_.begin(); it != texts_.end();)
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.id);
            it = texts_.erase(it);
        } else {
            ++it;
        }
}

}  // namespace front::web
