#include "frontends/desktop/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace front::desktop {

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, eng::Log& log, std::string assetRoot)
    : renderer_(renderer), textures_(renderer, log, std::move(assetRoot)), texts_(renderer, log) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void DrawListRenderer::render(const eng::DrawList& list) {
    stats_ = {};
    const eng::Color c = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(std::lround(c.r * 255)),
                           static_cast<Uint8>(std::lround(c.g * 255)),
                           static_cast<Uint8>(std::lround(c.b * 255)), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    mesh_.setViewport(list.screenWidth, list.screenHeight);
    shine_.setViewport(list.screenWidth, list.screenHeight);
    drawItems(list, list.world, worldToWindow(list));
    drawItems(list, list.ui, screenToWindow(list.screenHeight));
}

void DrawListRenderer::drawItems(const eng::DrawList& list, const std::vector<eng::DrawItem>& items,
                                 const eng::Mat4& view) {
    for (const eng::DrawItem& item : items) {
        switch (item.kind) {
            case eng::DrawItem::Kind::Quad: {
                const eng::DrawQuad& q = list.quads[item.index];
                const TextureCache::Entry* e =
                    q.sprite ? &textures_.get(q.sprite->texture) : nullptr;
                SDL_Texture* tex = e ? e->texture : nullptr;
                if (!q.sliced && (!q.sprite || tex)) {
                    flush();
                    if (blit(q, view, e)) {
                        batchTexture_ = nullptr;
                        ++stats_.quads;
                        if (q.shine) drawShine(q, view, e);
                        break;
                    }
                }
                if (tex != batchTexture_) flush();
                batchTexture_ = tex;
                batchOpaque_ = e && e->opaque;
                // A picture that did not load draws as a plain quad in the sprite's place.
                mesh_.addQuad(q, view, tex ? e->width : 0, tex ? e->height : 0);
                ++stats_.quads;
                if (q.shine) drawShine(q, view, e);
                break;
            }
            case eng::DrawItem::Kind::Line:
                if (batchTexture_) flush();
                batchTexture_ = nullptr;
                mesh_.addLine(list.lines[item.index], view);
                ++stats_.lines;
                break;
            case eng::DrawItem::Kind::Text:
                flush();
                drawText(list.texts[item.index], list.screenHeight);
                ++stats_.texts;
                break;
        }
    }
    flush();
}

bool DrawListRenderer::blit(const eng::DrawQuad& q, const eng::Mat4& view,
                            const TextureCache::Entry* e) {
    const eng::Mat4 toWindow = view * q.transform;
    // The images of the local axes, with the flips (a flipped quad's box is mirrored about the
    // origin, and the picture with it).
    const eng::Vec3 ax = toWindow.column(0) * (q.flipX ? -1.0f : 1.0f);
    const eng::Vec3 ay = toWindow.column(1) * (q.flipY ? -1.0f : 1.0f);
    constexpr float kTilt = 1e-4f;  // relative: below this a turn moves no corner a pixel
    if (std::abs(ax.y) > kTilt * std::abs(ax.x) || std::abs(ay.x) > kTilt * std::abs(ay.y))
        return false;
    const float fill = std::clamp(q.fill, 0.0f, 1.0f);
    if (fill <= 0) return true;
    eng::Vec3 lo = q.local.min(), hi = q.local.max();
    if (q.flipX) std::tie(lo.x, hi.x) = std::pair{-hi.x, -lo.x};
    if (q.flipY) std::tie(lo.y, hi.y) = std::pair{-hi.y, -lo.y};
    const float right = lo.x + (hi.x - lo.x) * fill;
    auto project = [&](float x, float y) {
        return toWindow.transformPoint({q.flipX ? -x : x, q.flipY ? -y : y, 0});
    };
    const eng::Vec3 a = project(lo.x, lo.y), b = project(right, hi.y);
    SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    if (dst.w <= 0 || dst.h <= 0) return true;
    const auto ch = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    const Uint8 r = ch(q.color.r), g = ch(q.color.g), bl = ch(q.color.b), al = ch(q.color.a);
    ++stats_.blits;
    if (!e) {
        SDL_SetRenderDrawColor(renderer_, r, g, bl, al);
        SDL_SetRenderDrawBlendMode(renderer_, al == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectF(renderer_, &dst);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }
    // The sprite's rectangle counts pixels up from the picture's lower-left corner.
    const eng::Sprite& s = *q.sprite;
    SDL_Rect src{static_cast<int>(std::lround(s.x)),
                 static_cast<int>(std::lround(static_cast<float>(e->height) - s.y - s.height)),
                 static_cast<int>(std::lround(s.width * fill)),
                 static_cast<int>(std::lround(s.height))};
    if (src.w <= 0 || src.h <= 0) return true;
    SDL_Texture* tex = e->texture;
    if (software_) {
        const int w = static_cast<int>(std::lround(dst.w)),
                  h = static_cast<int>(std::lround(dst.h));
        if (SDL_Texture* sized = textures_.atSize(q.sprite->texture, src, w, h)) {
            tex = sized;
            src = {0, 0, w, h};
            // Whole pixels, so SDL sees equal sizes and blits 1:1 rather than stretching.
            dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(w),
                   static_cast<float>(h)};
        }
    }
    int flip = SDL_FLIP_NONE;
    if (ax.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (ay.y > 0) flip |= SDL_FLIP_VERTICAL;  // window y runs down: upright pictures point up
    SDL_SetTextureColorMod(tex, r, g, bl);
    SDL_SetTextureAlphaMod(tex, al);
    SDL_SetTextureBlendMode(tex, e->opaque && al == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // Geometry batches of this texture take their colours from the vertices alone.
    if ((r & g & bl & al) != 255) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    return true;
}

void DrawListRenderer::drawShine(const eng::DrawQuad& q, const eng::Mat4& view,
                                 const TextureCache::Entry* e) {
    SDL_Texture* tex = e ? e->texture : nullptr;
    shine_.clear();
    if (!shine_.addShine(q, view, tex ? e->width : 0, tex ? e->height : 0)) return;
    flush();
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    renderGeometry(renderer_, tex, shine_);
    ++stats_.batches;
    shine_.clear();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawListRenderer::flush() {
    if (!mesh_.empty()) {
        if (batchTexture_) {
            const auto& v = mesh_.vertices();
            const bool solid =
                batchOpaque_ && std::all_of(v.begin(), v.end(),
                                            [](const MeshVertex& x) { return x.rgba[3] == 255; });
            SDL_SetTextureBlendMode(batchTexture_,
                                    solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        renderGeometry(renderer_, batchTexture_, mesh_);
        ++stats_.batches;
    }
    mesh_.clear();
}

void DrawListRenderer::drawText(const eng::DrawText& t, int screenHeight) {
    const TextCache::Entry* e =
        texts_.get(t.text, static_cast<int>(std::lround(t.fontSize)), static_cast<int>(t.size.x));
    if (!e) return;
    using A = eng::TextAlignment;
    const float left = t.position.x - t.size.x / 2;
    const float top = static_cast<float>(screenHeight) - (t.position.y + t.size.y / 2);
    const float w = static_cast<float>(e->width), h = static_cast<float>(e->height);
    float x = left + (t.size.x - w) / 2, y = top + (t.size.y - h) / 2;
    switch (t.alignment) {
        case A::UpperLeft:
        case A::MiddleLeft:
        case A::LowerLeft:
            x = left;
            break;
        case A::UpperRight:
        case A::MiddleRight:
        case A::LowerRight:
            x = left + t.size.x - w;
            break;
        default:
            break;
    }
    switch (t.alignment) {
        case A::UpperLeft:
        case A::UpperCenter:
        case A::UpperRight:
            y = top;
            break;
        case A::LowerLeft:
        case A::LowerCenter:
        case A::LowerRight:
            y = top + t.size.y - h;
            break;
        default:
            break;
    }
    auto ch = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    SDL_SetTextureColorMod(e->texture, ch(t.color.r), ch(t.color.g), ch(t.color.b));
    SDL_SetTextureAlphaMod(e->texture, ch(t.color.a));
    const SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
}

void DrawListRenderer::drawLabel(const std::string& text, float x, float y, int pixelSize,
                                 SDL_Color color, SDL_Color backdrop, float padding) {
    const TextCache::Entry* e = texts_.get(text, pixelSize);
    if (!e) return;
    const float w = static_cast<float>(e->width), h = static_cast<float>(e->height);
    if (backdrop.a > 0) {
        const SDL_FRect back{x - padding, y - padding, w + 2 * padding, h + 2 * padding};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
        SDL_RenderFillRectF(renderer_, &back);
    }
    SDL_SetTextureColorMod(e->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(e->texture, color.a);
    const SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
}

}  // namespace front::desktop
