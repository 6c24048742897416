#include "game/minigames/LipsChangeScript.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/physics/BoxCollider.h"

namespace game {

namespace {

struct LipsRow {
    std::string_view touched;  // the touched object's name
    int character;             // 1..5
    const char* closing;       // the log line written last
};
constexpr LipsRow kRows[] = {
    {"LipsChangeCharacter1Obj", 1, "there is collision1"},
    {"LipsChangeCharacter2Obj", 2, "there is collision1"},
    {"LipsChangeCharacter3Obj", 3, "there is collision3"},
    {"LipsChangeCharacter4Obj", 4, "there is collision4"},
    {"LipsChangeCharacter5Obj", 5, "there is collision1"},
};

bool isLipstickName(std::string_view name) {
    return name == "Lipstick1" || name == "Lipstick2" || name == "Lipstick3" || name == "Lipstick4";
}

}  // namespace

void LipsChangeScript::declareFields(eng::FieldVisitor& f) {
    f("Character1Lips", Character1Lips);
    f("Character2Lips", Character2Lips);
    f("Character3Lips", Character3Lips);
    f("Character4Lips", Character4Lips);
    f("Character5Lips", Character5Lips);
    f("changedLips", changedLips);
}

std::array<eng::Ref<eng::SpriteRenderer>*, 5> LipsChangeScript::allLips() {
    return {&Character1Lips, &Character2Lips, &Character3Lips, &Character4Lips, &Character5Lips};
}

void LipsChangeScript::setLipsColliders(bool on) {
    for (eng::Ref<eng::SpriteRenderer>* lips : allLips())
        if (auto* box = (*lips)->gameObject().getComponent<eng::BoxCollider>()) box->setEnabled(on);
}

void LipsChangeScript::onPointerDown() {
    setLipsColliders(true);
}

void LipsChangeScript::onPointerUp() {
    setLipsColliders(false);
}

void LipsChangeScript::onTriggerEnter(eng::Collider& other) {
    log().write("there is collision");
    const std::string& touched = other.gameObject().name();
    for (const LipsRow& row : kRows) {
        if (row.touched != touched) continue;
        if (isLipstickName(gameObject().name())) {
            (*allLips()[row.character - 1])->sprite = changedLips;
            log().write("there is collision2");
        }
        log().write(row.closing);
        return;
    }
}

}  // namespace game
