#include "game/characters/ClothAttacherObjects.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/CharacterManager.h"
#include "game/placement/ItemMover.h"
#include "game/placement/PlacementConstants.h"
#include "game/placement/PlacingObjectData.h"

namespace game {

namespace {
constexpr double kGrowBackTime = 1;

bool inRange(int index, size_t size) {
    return index >= 0 && static_cast<size_t>(index) < size;
}
}  // namespace

void ClothAttacherObjects::declareFields(eng::FieldVisitor& f) {
    Interactable::declareFields(f);
    f("myFoldedArea", myFoldedArea);
    f("arrayOfFoldedTextures", arrayOfFoldedTextures);
    f("arrayofUnFoldedTexture", arrayofUnFoldedTexture);
    f("currentIndexHolding", currentIndexHolding);
    f("targetObjectTag", targetObjectTag);
}

void ClothAttacherObjects::onStart() {
    Interactable::onStart();
    mySpriteRenderer = gameObject().getComponent<eng::SpriteRenderer>();
}

void ClothAttacherObjects::refitBoxCollider(eng::GameObject& object) {
    auto* box = object.getComponent<eng::BoxCollider>();
    if (!box) return;
    object.engine().destroy(*box);
    object.addComponent<eng::BoxCollider>();
}

void ClothAttacherObjects::show(const std::vector<const eng::Sprite*>& pictures) {
    auto* r = gameObject().getComponent<eng::SpriteRenderer>();
    if (r && inRange(currentIndexHolding, pictures.size()))
        r->sprite = pictures[static_cast<size_t>(currentIndexHolding)];
    refitBoxCollider(gameObject());
}

void ClothAttacherObjects::showFolded() {
    show(arrayOfFoldedTextures);
}

void ClothAttacherObjects::showUnfolded() {
    show(arrayofUnFoldedTexture);
}

void ClothAttacherObjects::hideFirstChild() {
    if (transform().childCount() > 0) transform().child(0)->gameObject().setActive(false);
}

bool ClothAttacherObjects::isFoldedArea(const eng::Collider* c) const {
    return std::any_of(myFoldedArea.begin(), myFoldedArea.end(),
                       [c](const eng::Ref<eng::Collider>& f) { return f.get() == c; });
}

// --- The drop --------------------------------------------------------------------------------

bool ClothAttacherObjects::dressOnto(CharacterManager& character) {
    log().write("Changing Clothes");
    const bool dress = gameObject().compareTag("Dress");
    const bool shoes = gameObject().compareTag("Shoes");
    if (shoes) log().write("changing shoes");
    if (!dress && !shoes) return true;
    int& worn = dress ? character.currentDressNumber : character.currentShoesNumber;
    const size_t outfits = dress ? character.arrayOfDress.size() : character.arrayOfShoes.size();
    // Nothing shown, or a garment the character has no outfit for: no swap.
    if (!inRange(worn, outfits) || !inRange(currentIndexHolding, outfits)) {
        log().write("No outfit to swap with on " + character.gameObject().path());
        return false;
    }
    std::swap(worn, currentIndexHolding);
    if (dress)
        character.ChangeMyDressTo(worn);
    else
        character.ChangeMyShoesTo(worn);
    return true;
}

void ClothAttacherObjects::InteractedWith() {
    eng::Physics& physics = engine().physics();
    const eng::Vec3 here = transform().position();
    const float width = mySpriteRenderer ? mySpriteRenderer->bounds().size().x : 0;

    for (eng::Collider* c : physics.overlapCircle(here.xy(), 0.25f * width)) {
        eng::GameObject& o = c->gameObject();
        if (!targetObjectTag.empty() && o.compareTag(targetObjectTag)) {
            // A tagged body part carries no character: the next collider decides.
            auto* character = o.getComponent<CharacterManager>();
            if (!character || !character->willChangeDress || character->isInCharacterBar) continue;
            dressOnto(*character);
            showFolded();  // now the character's previous outfit
            hideFirstChild();
            DetectNearestGround(false);
            return;
        }
        if (auto* area = o.getComponent<PlacingObjectData>()) {
            for (size_t k = 0; k < arrayOfAreasToCollideWith.size(); ++k) {
                if (arrayOfAreasToCollideWith[k].get() != c) continue;
                log().write("Object is dragged inside an area");
                if (area->arrayOfPoints.empty()) {
                    transform().setParent(&area->transform(), true);
                    transform().setLocalScale(originalScale);
                    if (isFoldedArea(c)) showFolded();
                    orderOntoArea(*area);
                    ChildOfPAO = true;
                    land();
                    ItemMover::stop = false;
                    return;
                }
                const int i = FindNearestAvailableChildPointInArea(static_cast<int>(k));
                if (i == -1) continue;
                placeOnPoint(*area, i, c, false);
                return;
            }
            continue;
        }
        if (o.compareTag("Ground")) {
            log().write("Ground Detected");
            showFolded();
            hideFirstChild();
            ChangeMySortingOrderAccordingToWorld();
            land();
            ItemMover::stop = false;
            return;
        }
    }

    const auto hits = physics.raycastAll(here.xy(), {0, -1});
    log().write("Raycast " + std::to_string(hits.size()));
    for (const eng::RaycastHit& h : hits) {
        eng::Collider* c = h.collider;
        eng::GameObject& o = c->gameObject();
        log().write("Overlap " + o.path() + " (" + c->typeName() + ") at " +
                    std::to_string(h.distance));
        if (auto* area = o.getComponent<PlacingObjectData>()) {
            for (size_t k = 0; k < arrayOfAreasToCollideWith.size(); ++k) {
                if (arrayOfAreasToCollideWith[k].get() != c) continue;
                log().write("We raycasted and get an area with points or nor..");
                if (area->arrayOfPoints.empty()) {
                    transform().setParent(&area->transform(), true);
                    transform().setLocalScale(originalScale);
                    if (isFoldedArea(c)) showFolded();
                    orderOntoArea(*area);
                    ChildOfPAO = true;
                    eng::Ref<ClothAttacherObjects> self(this);
                    tweens()
                        .moveTo(transform(), {here.x, c->transform().position().y, 0}, kFallTime)
                        .onComplete([self] {
                            if (self) self->land();
                            ItemMover::stop = false;
                        });
                    return;
                }
                const int i = FindNearestAvailableChildPointInArea(static_cast<int>(k));
                if (i == -1) continue;
                placeOnPoint(*area, i, c, true);
                return;
            }
            continue;
        }
        if (o.compareTag("Ground")) {
            DetectNearestGround(false);
            return;
        }
    }
    ResetMe();
}

void ClothAttacherObjects::placeOnPoint(PlacingObjectData& area, int i, const eng::Collider* c,
                                        bool foundBelow) {
    if (!foundBelow)
        PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType,
                                    area.myAudioSource.get());
    eng::Transform& point = area.arrayOfPoints[static_cast<size_t>(i)]->transform();
    transform().setParent(&point, true);
    transform().setLocalScale(originalScale);
    if (isFoldedArea(c)) showFolded();
    orderOntoArea(area);
    eng::Ref<ClothAttacherObjects> self(this);
    tweens().moveTo(transform(), point.position(), kPlaceTime).onComplete([self] {
        if (self) self->ChildOfPAO = true;
        ItemMover::stop = false;
    });
    if (!foundBelow && area.isTouchedObjectReset) {
        tweens().scaleTo(transform(), {0, 0, 0}, kPlaceTime).onComplete([self] {
            if (!self) return;
            eng::Transform& t = self->transform();
            t.setParent(nullptr, true);
            t.setPosition(self->originalPosition);
            self->tweens().scaleTo(t, self->originalScale, kGrowBackTime);
        });
    }
    playPlacementClip(area);
}

void ClothAttacherObjects::playPlacementClip(PlacingObjectData& area) {
    if (!area.clipToPlay) return;
    if (area.UseAnimattorOfParent) {
        if (eng::Animator* owner = area.MyParent.get()) owner->play(area.clipToPlay->name);
        area.ForOnceTimeCalling = false;
    } else if (auto* own = gameObject().getComponent<eng::Animator>()) {
        own->play(area.clipToPlay->name);
    }
}

// --- Ground ----------------------------------------------------------------------------------

void ClothAttacherObjects::DetectNearestGround(bool onGround) {
    eng::Physics& physics = engine().physics();
    const eng::Vec3 here = transform().position();
    if (onGround)
        for (eng::Collider* c : physics.overlapCircle(here.xy(), kDropRadius))
            if (c->gameObject().compareTag("Ground")) {
                showFolded();
                ChangeMySortingOrderAccordingToWorld();
                land();
                ItemMover::stop = false;
                return;
            }
    eng::GameObject* ground = nullptr;
    float nearest = kGroundReach;
    for (const eng::RaycastHit& h : physics.raycastAll(here.xy(), {0, -1})) {
        eng::GameObject& o = h.collider->gameObject();
        if (!o.compareTag("Ground")) continue;
        const float d = eng::Vec3::distance(here, o.transform().position());
        if (d < nearest) {
            nearest = d;
            ground = &o;
        }
    }
    if (!ground) {
        // Nothing to fall onto: back to where it started rather than hang in the air.
        log().write("No ground below " + gameObject().path() + ": back to its start");
        ResetMe();
        return;
    }
    showFolded();
    eng::Ref<ClothAttacherObjects> self(this);
    tweens()
        .moveTo(transform(), {here.x, ground->transform().position().y, here.z}, kFallTime)
        .onComplete([self] {
            if (self) {
                self->ChangeMySortingOrderAccordingToWorld();
                self->land();
            }
            ItemMover::stop = false;
        });
}

void ClothAttacherObjects::GoToGround() {
    log().write("ground");
    const eng::Vec3 here = transform().position();
    eng::GameObject* ground = nullptr;
    float nearest = 0;
    for (eng::GameObject* g : engine().findAllWithTag("Ground")) {
        const float d = eng::Vec3::distance(here, g->transform().position());
        if (!ground || d < nearest) {
            nearest = d;
            ground = g;
        }
    }
    if (!ground) {
        log().write("GoToGround: no ground in the scene for " + gameObject().path());
        return;
    }
    showFolded();
    hideFirstChild();
    eng::Ref<ClothAttacherObjects> self(this);
    tweens()
        .moveTo(transform(), {here.x, ground->transform().position().y, here.z}, kFallTime)
        .onComplete([self] {
            if (!self) return;
            self->ChangeMySortingOrderAccordingToWorld();
            self->land();
        });
}

}  // namespace game
