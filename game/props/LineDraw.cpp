#include "game/props/LineDraw.h"

#include "engine/data/Fields.h"

namespace game {

void LineDraw::declareFields(eng::FieldVisitor& f) {
    f("line", line);
    f("StartingPoint", StartingPoint);
    f("EndingPoint", EndingPoint);
}

void LineDraw::onStart() {
    // A line given fewer than two vertices on the scene still gets both ends.
    if (line->points.size() < 2) line->points.resize(2);
    line->points[0] = StartingPoint->transform().position();
}

void LineDraw::onUpdate() {
    if (line->points.size() < 2) line->points.resize(2);
    line->points[1] = EndingPoint->transform().position();
}

}  // namespace game
