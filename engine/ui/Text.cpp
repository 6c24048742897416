#include "engine/ui/Text.h"

#include "engine/data/Fields.h"

namespace eng {

std::span<const char* const> enumNames(TextAlignment) {
    static constexpr const char* names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                            "MiddleLeft", "MiddleCenter", "MiddleRight",
                                            "LowerLeft",  "LowerCenter",  "LowerRight"};
    return names;
}

void Text::declareFields(FieldVisitor& f) {
    f("text", text);
    f("fontSize", fontSize);
    f("color", color);
    f("alignment", alignment);
    f("raycastTarget", raycastTarget);
}

}  // namespace eng
