#include "engine/physics/ContactManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace eng {

void ContactManager::step() {
    findNewPairs();
    collide();
    sortQueued(0);
    flush();
}

// Only proxies re-inserted in the tree since the last step can have gained a partner: the
// rest kept their fat boxes, so their pairs are already contacts.
void ContactManager::findNewPairs() {
    auto& proxies = physics_.proxies_;
    auto& moved = physics_.moved_;
    for (size_t i = 0; i < moved.size(); ++i) {
        const int p = moved[i];
        const Physics::Proxy& proxy = proxies[p];
        if (!proxy.alive || !proxy.moved) continue;
        physics_.tree_.query(physics_.tree_.fatBox(proxy.leaf), [&](int slot) {
            const int q = physics_.leaves_[slot].proxy;
            const Physics::Proxy& other = proxies[q];
            if (q == p || other.object == proxy.object) return true;
            if (!proxy.listens && !other.listens) return true;  // nothing to raise
            if (other.moved && q > p) return true;  // both moved: the pair is found from q
            if (findContact(p, q) < 0) createContact(p, q);
            return true;
        });
    }
    for (int p : moved) proxies[p].moved = false;
    moved.clear();
}

void ContactManager::collide() {
    auto& proxies = physics_.proxies_;
    const AabbTree& tree = physics_.tree_;
    // Only the contacts of proxies re-read since the last step can have stopped overlapping or
    // touching (a fat box changes only when its shape is re-read). The others keep both, so
    // one that does not touch has nothing to do: the walk passes it by without looking further.
    ++step_;
    for (int p : physics_.changed_)
        for (int c : proxies[p].contacts) contacts_[c].stirred = step_;
    for (int i = 0; i < static_cast<int>(contacts_.size()); ++i) {
        Contact& k = contacts_[i];
        if (k.serial == 0) continue;
        const bool stirred = k.fresh || k.stirred == step_;
        if (!stirred && !k.touching) continue;
        bool touching = k.touching;
        if (stirred) {
            const Physics::Proxy& a = proxies[k.a];
            const Physics::Proxy& b = proxies[k.b];
            if (!tree.fatBox(a.leaf).overlaps(tree.fatBox(b.leaf))) {
                if (k.touching && k.trigger && k.entered) queue(EventType::TriggerExit, k, -1);
                destroyContact(i);
                continue;
            }
            touching = overlap(physics_.shapes_[a.slot].shape, physics_.shapes_[b.slot].shape);
        }
        k.fresh = false;
        auto* ca = static_cast<Collider*>(engine_.component(k.colliderA));
        auto* cb = static_cast<Collider*>(engine_.component(k.colliderB));
        const bool trigger = ca->isTrigger || cb->isTrigger;
        if (k.touching && (!touching || trigger != k.trigger)) {
            if (k.trigger && k.entered) queue(EventType::TriggerExit, k, -1);
            k.touching = k.entered = false;
        }
        if (!touching) continue;
        const bool began = !k.touching;
        k.touching = true;
        if (began) k.trigger = trigger;
        if (trigger && began)
            queue(EventType::TriggerEnter, k, i);
        else if (trigger && (listens(*ca, Component::kTriggerStayHandler) ||
                             listens(*cb, Component::kTriggerStayHandler)))
            queue(EventType::TriggerStay, k, i);
        else if (!trigger && (listens(*ca, Component::kCollisionStayHandler) ||
                              listens(*cb, Component::kCollisionStayHandler)))
            queue(EventType::CollisionStay, k, i);
    }
    for (int p : physics_.changed_) proxies[p].changed = false;
    physics_.changed_.clear();
}

// A stay (trigger or collision) is raised only if a component on either side overrides its
// handler: most touching pairs (things resting on the ground, overlapping props, objects over
// a floor or an area) have no listener, and queueing, sorting and delivering their events
// every step was most of a quiet frame. Enter and exit are always raised: they are rare, and
// an exit is owed only after an enter was delivered.
bool ContactManager::listens(const Collider& c, uint8_t handler) {
    for (const auto& comp : c.gameObject().components())
        if (comp->handlers_ & handler) return true;
    return false;
}

int ContactManager::findContact(int a, int b) const {
    const auto& la = physics_.proxies_[a].contacts;
    const auto& lb = physics_.proxies_[b].contacts;
    for (int i : la.size() <= lb.size() ? la : lb) {
        const Contact& k = contacts_[i];
        if ((k.a == a && k.b == b) || (k.a == b && k.b == a)) return i;
    }
    return -1;
}

void ContactManager::createContact(int a, int b) {
    int i;
    if (!freeContacts_.empty()) {
        i = freeContacts_.back();
        freeContacts_.pop_back();
    } else {
        i = static_cast<int>(contacts_.size());
        contacts_.emplace_back();
    }
    auto& proxies = physics_.proxies_;
    Contact& k = contacts_[i];
    k = Contact{};
    k.a = a, k.b = b;
    k.colliderA = proxies[a].collider;
    k.colliderB = proxies[b].collider;
    k.serial = ++nextSerial_;
    proxies[a].contacts.push_back(i);
    proxies[b].contacts.push_back(i);
}

void ContactManager::destroyContact(int i) {
    Contact& k = contacts_[i];
    for (int p : {k.a, k.b}) {
        auto& list = physics_.proxies_[p].contacts;
        auto it = std::find(list.begin(), list.end(), i);
        *it = list.back();
        list.pop_back();
    }
    k.serial = 0;
    freeContacts_.push_back(i);
}

void ContactManager::breakContacts(int proxy) {
    const size_t from = queue_.size();
    auto& list = physics_.proxies_[proxy].contacts;
    while (!list.empty()) {
        const int i = list.back();
        const Contact& k = contacts_[i];
        if (k.touching && k.trigger && k.entered) queue(EventType::TriggerExit, k, -1);
        destroyContact(i);
    }
    sortQueued(from);
}

void ContactManager::dropUnheard(int proxy) {
    auto& proxies = physics_.proxies_;
    auto& list = proxies[proxy].contacts;
    for (size_t i = list.size(); i-- > 0;) {
        const Contact& k = contacts_[list[i]];
        if (!proxies[k.a == proxy ? k.b : k.a].listens) destroyContact(list[i]);
    }
}

int ContactManager::touchingCount() const {
    return static_cast<int>(std::count_if(contacts_.begin(), contacts_.end(), [](const Contact& k) {
        return k.serial != 0 && k.touching;
    }));
}

// ---------------------------------------------------------------------------------------
// Events

void ContactManager::queue(EventType type, const Contact& k, int index) {
    auto* ca = static_cast<Collider*>(engine_.component(k.colliderA));
    auto* cb = static_cast<Collider*>(engine_.component(k.colliderB));
    if (!ca || !cb) return;
    Event e{type,
            k.colliderA,
            k.colliderB,
            physics_.orderKey(*ca),
            physics_.orderKey(*cb),
            seq_++,
            index,
            index >= 0 ? k.serial : 0};
    if (e.keyB < e.keyA) {
        std::swap(e.a, e.b);
        std::swap(e.keyA, e.keyB);
    }
    queue_.push_back(e);
}

void ContactManager::sortQueued(size_t from) {
    std::sort(queue_.begin() + from, queue_.end(), [](const Event& x, const Event& y) {
        if (x.keyA != y.keyA) return x.keyA < y.keyA;
        if (x.keyB != y.keyB) return x.keyB < y.keyB;
        return x.seq < y.seq;
    });
}

void ContactManager::flushIfIdle() {
    if (!dispatching_ && !queue_.empty()) flush();
}

// Walks the queue by index: exits queued by callbacks land at its end and run in this pass.
void ContactManager::flush() {
    dispatching_ = true;
    for (size_t i = 0; i < queue_.size(); ++i) {
        const Event e = queue_[i];
        if (e.type != EventType::TriggerExit) {
            if (contacts_[e.contact].serial != e.contactSerial) continue;  // broken since
            if (e.type == EventType::TriggerEnter) contacts_[e.contact].entered = true;
        }
        deliverSide(e.type, e.a, e.b);
        deliverSide(e.type, e.b, e.a);
    }
    queue_.clear();
    dispatching_ = false;
}

Collider* ContactManager::live(ComponentId id) const {
    auto* c = static_cast<Collider*>(engine_.component(id));
    return c && c->takesPart() ? c : nullptr;
}

void ContactManager::deliverSide(EventType type, ComponentId self, ComponentId other) {
    Collider* me = live(self);
    if (!me) return;
    receivers_.clear();
    for (const auto& c : me->gameObject().components()) receivers_.push_back(c->id());
    for (size_t i = 0; i < receivers_.size(); ++i) {
        // A handler may have removed this side's collider, or freed nothing yet but the
        // other: look both up again each time.
        if (!live(self)) return;
        auto* them = static_cast<Collider*>(engine_.component(other));
        Component* c = engine_.component(receivers_[i]);
        if (!them) return;
        if (!c || !c->isActiveAndEnabled()) continue;
        engine_.runHandler(c->id(), [&] {
            switch (type) {
                case EventType::TriggerEnter:
                    c->onTriggerEnter(*them);
                    break;
                case EventType::TriggerStay:
                    c->onTriggerStay(*them);
                    break;
                case EventType::TriggerExit:
                    c->onTriggerExit(*them);
                    break;
                case EventType::CollisionStay:
                    c->onCollisionStay(*them);
                    break;
            }
        });
    }
}

}  // namespace eng
