#include "game/placement/AttacherObjects.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Templates.h"
#include "game/placement/ItemMover.h"
#include "game/placement/PlacementConstants.h"
#include "game/placement/PlacingObjectData.h"
#include "game/props/ThreadRenderer.h"

namespace game {

void AttacherObjects::declareFields(eng::FieldVisitor& f) {
    Interactable::declareFields(f);
    f("startingStaticPoint", startingStaticPoint);
    f("endingMovingPoint", endingMovingPoint);
    f("ThreadPrefab", ThreadPrefab);
    f("threadColor", threadColor);
    f("threadWidth", threadWidth);
    f("threadUsing", threadUsing);
    f("endPoint", endPoint);
    f("initialPosition", initialPosition);
}

eng::GameObject* AttacherObjects::takeThread() {
    if (ThreadRenderer* kept = threadUsing.get())
        if (!kept->gameObject().isDestroying()) return &kept->gameObject();
    return eng::instantiate(engine(), ThreadPrefab);  // logs when there is no such template
}

void AttacherObjects::onEnable() {
    Interactable::onEnable();
    eng::GameObject* thread = takeThread();
    if (!thread) return;
    thread->setActive(true);
    auto* renderer = thread->getComponentInChildren<ThreadRenderer>(true);
    if (!renderer || renderer->arrayOfThreadPoints.empty()) {
        log().write("AttacherObjects: thread \"" + ThreadPrefab + "\" of " + gameObject().path() +
                    " has no ThreadRenderer with points");
        return;
    }
    threadUsing = renderer;
    if (auto* line = renderer->gameObject().getComponent<eng::LineRenderer>()) {
        const eng::Color opaque{threadColor.r, threadColor.g, threadColor.b, 1};
        line->startColor = line->endColor = opaque;
        line->width = threadWidth;
    }
    renderer->arrayOfThreadPoints.front()->transform().setPosition(startingStaticPoint->position());
    endPoint = renderer->arrayOfThreadPoints.back()->transform();
}

void AttacherObjects::onStart() {
    Interactable::onStart();
    initialPosition = transform().localPosition();
}

void AttacherObjects::onUpdate() {
    Interactable::onUpdate();
    if (eng::Transform* end = endPoint.get()) end->setPosition(endingMovingPoint->position());
}

void AttacherObjects::onDestroy() {
    // The thread is a root of its own and would otherwise stay, pointing at nothing.
    if (ThreadRenderer* thread = threadUsing.get()) engine().destroy(thread->gameObject());
    Interactable::onDestroy();
}

void AttacherObjects::InteractedWith() {
    auto* own = gameObject().getComponent<eng::SpriteRenderer>();
    const float radius = own ? own->bounds().size().x * 0.25f : 0;
    const auto hits = engine().physics().overlapCircle(transform().position().xy(), radius);
    for (eng::Collider* c : hits) {
        // The area need not be enabled: only this drop's own list decides.
        auto* area = c->gameObject().getComponent<PlacingObjectData>();
        if (!area) continue;
        for (size_t k = 0; k < arrayOfAreasToCollideWith.size(); ++k) {
            if (arrayOfAreasToCollideWith[k].get() != c) continue;
            log().write("Object is dragged inside an area");
            if (area->arrayOfPoints.empty()) {
                transform().setParent(&area->transform(), true);
                transform().setLocalScale(originalScale);
                PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType,
                                            area->myAudioSource.get());
                ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), "Default");
                enableOwnAreaColliders();
                ItemMover::stop = false;
                return;
            }
            const int i = FindNearestAvailableChildPointInArea(static_cast<int>(k));
            if (i == -1) continue;
            PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType,
                                        area->myAudioSource.get());
            eng::Transform& point = area->arrayOfPoints[i]->transform();
            transform().setParent(&point, true);
            transform().setLocalScale(originalScale);
            ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), "Default");
            enableOwnAreaColliders();
            const uint64_t drop = ItemMover::dropCount;
            addMove(tweens().moveTo(transform(), point.position(), kPlaceTime).onComplete([drop] {
                ItemMover::settle(drop);
            }));
            return;
        }
    }
    ResetAttacherObject();
}

void AttacherObjects::ResetAttacherObject() {
    endMoves();
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, "Default");
    transform().setParent(initParent.get(), true);
    transform().setLocalScale(originalScale);
    transform().setLocalRotation(originalRotation);
    // The dragger switched off the areas this object carries; they work again once it is home.
    enableOwnAreaColliders();
    addMove(tweens().localMoveTo(transform(), initialPosition, kGlideHomeTime));
    ItemMover::stop = false;
}

}  // namespace game
