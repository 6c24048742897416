#include "engine/ui/UiDrawList.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace eng {

namespace {
Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void appendImage(const Image& image, const UiSpace& space, Color tint, int order, DrawList& list) {
    DrawQuad q;
    q.sprite = image.sprite;
    q.transform = Mat4::trs({space.origin.x, space.origin.y, 0}, Quat::identity(),
                            {space.scale.x, space.scale.y, 1});
    q.local = Bounds::fromMinMax({space.rectMin.x, space.rectMin.y, 0},
                                 {space.rectMax.x, space.rectMax.y, 0});
    q.color = multiply(image.color, tint);
    q.fill = image.fillAmount();
    q.sortingOrder = order;
    list.ui.push_back({DrawItem::Kind::Quad, list.quads.size()});
    list.quads.push_back(q);
}

void appendText(const Text& text, const UiSpace& space, DrawList& list) {
    const ScreenRect r = space.screenRect();
    DrawText d;
    d.text = text.text;
    d.position = r.center();
    d.size = r.size();
    d.fontSize = text.fontSize * std::abs(space.scale.y);
    d.color = text.color;
    d.alignment = text.alignment;
    list.ui.push_back({DrawItem::Kind::Text, list.texts.size()});
    list.texts.push_back(std::move(d));
}
}  // namespace

void appendUiDrawList(Engine& engine, DrawList& list) {
    for (Canvas* canvas : uiCanvasesBackToFront(engine)) {
        // A button may tint an image drawn before it (its parent's), so tints come first.
        std::vector<std::pair<const Image*, Color>> tints;
        visitUiTree(*canvas, [&](GameObject& o, const UiSpace&) {
            for (const Button* b : o.getComponents<Button>())
                if (b->isActiveAndEnabled())
                    if (const Image* img = b->image()) tints.emplace_back(img, b->tint());
        });
        const int order = canvas->sortingOrder;
        visitUiTree(*canvas, [&](GameObject& o, const UiSpace& space) {
            for (auto& c : o.components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                    Color tint;
                    for (auto& [img, t] : tints)
                        if (img == image) tint = t;
                    appendImage(*image, space, tint, order, list);
                } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
                    if (!text->text.empty()) appendText(*text, space, list);
                }
            }
        });
    }
}

}  // namespace eng
