#include "game/minigames/Collitions.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/core/SoundManager.h"
#include "game/minigames/DotGame.h"
#include "game/minigames/MiniGameSupport.h"

namespace game {

namespace {

DotGame* findDotGame(eng::Engine& engine) {
    for (eng::ComponentId id : engine.componentsInSceneOrder())
        if (auto* game = dynamic_cast<DotGame*>(engine.component(id))) return game;
    return nullptr;
}

}  // namespace

void Collitions::declareFields(eng::FieldVisitor& f) {
    f("dotGame", dotGame);
}

void Collitions::onStart() {
    if (!dotGame) dotGame = findDotGame(engine());
}

void Collitions::onTriggerEnter(eng::Collider& other) {
    if (DotGame::PopUpStop || gameObject().name() != "StartPoint") return;
    eng::GameObject& dot = other.gameObject();
    if (!dot.compareTag("Dots")) return;
    eng::Transform* shape = dot.transform().parent();
    if (!shape) return;
    const int n = shape->childCount();
    DotGame& game = *dotGame;

    playSharedEffect(&SoundManager::ThingTapSound);
    log().write("A");
    ++game.counter;
    game.DotsOnOnebyOne();
    log().write(std::to_string(n));
    if (auto* first = dot.getComponent<eng::Collider>()) engine().destroy(*first);

    if (game.counter == n) {
        log().write("D :" + dot.name());
        // The first dot can be reached again, through its circle, to close the shape.
        if (auto* ring = shape->child(0)->gameObject().getComponent<eng::CircleCollider>())
            ring->setEnabled(true);
    }
    eng::Transform* hangingFrom = transform().parent();
    auto* lineBefore =
        hangingFrom ? hangingFrom->gameObject().getComponent<eng::LineRenderer>() : nullptr;
    if (game.counter > n) {
        log().write("B" + dot.name());
        if (lineBefore) setLinePoint(*lineBefore, 1, dot.transform().position());
        engine().destroy(gameObject());
        game.FinalShapeMethod();
    }
    log().write("C :" + dot.name());
    // The segment from the dot before to this one stays drawn; this dot's own line now
    // follows the pen.
    if (lineBefore) setLinePoint(*lineBefore, 1, dot.transform().position());
    transform().setParent(&dot.transform(), true);
    if (auto* lineHere = dot.getComponent<eng::LineRenderer>())
        setLinePoint(*lineHere, 1, transform().position());
}

}  // namespace game
