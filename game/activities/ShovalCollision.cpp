#include "game/activities/ShovalCollision.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/activities/MudDigging.h"
#include "game/activities/ToolSupport.h"

namespace game {

namespace {

constexpr double kMoveTime = 0.5;
constexpr eng::Vec3 kLift{0.26f, 0.28f, 1};
constexpr eng::Vec3 kRest{0, 0, 0};
constexpr eng::Vec3 kThrow{0.523f, -0.547f, 1};

}  // namespace

void ShovalCollision::declareFields(eng::FieldVisitor& f) {
    f("Shoval", Shoval);
}

void ShovalCollision::onStart() {
    Shoval->OnTouchEnded += Interactable::OnTocuhEnded::bind(this, &ShovalCollision::OnActionEnd);
    isDigged = false;
}

void ShovalCollision::onDestroy() {
    if (Shoval)
        Shoval->OnTouchEnded -=
            Interactable::OnTocuhEnded::bind(this, &ShovalCollision::OnActionEnd);
}

void ShovalCollision::OnActionEnd() {
    if (working_) return;
    Shoval->isAllowToDrag = false;
    working_ = true;
    startRoutine(StartDigging());
}

eng::Routine ShovalCollision::StartDigging() {
    co_await eng::wait(kToolSettleTime);
    eng::GameObject& root = rootOf(Shoval->gameObject());
    if (!root.compareTag("MudArea") || !root.getComponent<MudDigging>()) {
        Shoval->isAllowToDrag = true;
        working_ = false;
        co_return;
    }
    Mud = root;
    Shoval->isAllowToDrag = false;
    MudDigging& patch = *root.getComponent<MudDigging>();
    eng::Ref<ShovalCollision> self(this);
    eng::Ref<MudDigging> mud(patch);
    auto show = [mud](int child, bool on) {
        if (mud) mud->showChild(child, on);
    };
    if (!patch.isDigged) {
        patch.isDigged = true;
        runMoves({{kLift, [self] { self->setOrders(3, 4); }},
                  {kRest,
                   [self, show] {
                       show(2, false);
                       self->setBladeAlpha(1);
                   }},
                  {kLift, [self] { self->setOrders(6, 7); }},
                  {kThrow,
                   [self, show] {
                       show(3, true);
                       self->setBladeAlpha(0);
                   }},
                  {kRest,
                   [self, mud] {
                       self->setOrders(8, 9);
                       if (mud && mud->DigArea) mud->DigArea->setEnabled(false);
                       if (mud && mud->SeedArea) mud->SeedArea->setEnabled(true);
                       self->finish();
                   }}},
                 0);
    } else {
        runMoves({{kThrow,
                   [self, show] {
                       show(3, false);
                       self->setBladeAlpha(1);
                   }},
                  {kLift, [] {}},
                  {kRest,
                   [self, show] {
                       show(1, true);
                       self->setBladeAlpha(0);
                   }},
                  {kRest,
                   [self, mud] {
                       if (auto* r = self->gameObject().getComponent<eng::SpriteRenderer>())
                           r->sortingOrder = 8;
                       if (mud && mud->AfterDigArea) mud->AfterDigArea->setEnabled(false);
                       if (mud) mud->isReady = true;
                       self->finish();
                   }}},
                 0);
    }
}

void ShovalCollision::runMoves(std::vector<Move> moves, size_t i) {
    if (i >= moves.size()) return;
    eng::Ref<ShovalCollision> self(this);
    eng::Vec3 to = moves[i].to;
    tweens()
        .localMoveTo(transform(), to, kMoveTime)
        .onComplete([self, moves = std::move(moves), i]() mutable {
            if (!self) return;
            moves[i].then();
            self->runMoves(std::move(moves), i + 1);
        });
}

void ShovalCollision::setOrders(int shovel, int blade) {
    if (auto* r = gameObject().getComponent<eng::SpriteRenderer>()) r->sortingOrder = shovel;
    if (auto* b = bladeOf(gameObject())) b->sortingOrder = blade;
}

void ShovalCollision::setBladeAlpha(float a) {
    if (auto* b = bladeOf(gameObject())) b->color = {1, 1, 1, a};
}

void ShovalCollision::finish() {
    working_ = false;
    if (!Shoval) return;
    Shoval->isAllowToDrag = true;
    Shoval->InteractedWith();
}

}  // namespace game
