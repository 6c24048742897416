// A UI text in its element's rectangle: the string, its size in reference pixels (scaled
// with the canvas and the object's scale when drawn), colour and alignment in the box.
// Unlike an image it is no raycast target by default, so a label over a button never takes
// the button's press.
#pragma once

#include <span>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace eng {

std::span<const char* const> enumNames(TextAlignment);

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 32;
    TextAlignment alignment = TextAlignment::MiddleCenter;

    void declareFields(FieldVisitor& f) override;
};

}  // namespace eng
