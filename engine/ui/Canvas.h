// The root of a screen-space UI tree. Everything below it (down to any nested canvas, which
// is a tree of its own) is laid out in reference pixels and drawn over the world.
//
// The canvas covers the whole screen. One reference pixel is scaleFactor() screen pixels:
// the screen's width and height are compared with the reference resolution and the two
// ratios blended logarithmically by matchWidthOrHeight (0 follows the width, 1 the height),
// so a layout made for 1920 x 1080 keeps its proportions on other screens.
//
// Canvases draw back to front by sortingOrder (ties: scene order, later in front); the
// canvas's own transform is not used.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace eng {

class Canvas : public Component {
  public:
    Vec2 referenceResolution{1920, 1080};  // pixels
    float matchWidthOrHeight = 0;          // 0 = match width, 1 = match height
    int sortingOrder = 0;

    // Screen pixels per reference pixel on `screen` (on the engine's screen without one).
    float scaleFactor(const Screen& screen) const;
    float scaleFactor() const;
    // The canvas's size in reference pixels: the screen divided by the scale.
    Vec2 size() const;

    void declareFields(FieldVisitor& f) override;

    // The live canvases in scene order (see ComponentList), for uiCanvasesBackToFront.
    static const std::vector<ComponentId>& liveInSceneOrder(Engine& engine);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    static ComponentList& live();
};

}  // namespace eng
