// Contacts between colliders, found each physics step through the broadphase.
//
// A contact exists while two colliders of different objects, at least one of them listening
// (see Physics), have overlapping fat boxes in the tree; it is touching while their shapes
// overlap. Each step:
//   - a touching pair with at least one trigger raises trigger enter on its first touching
//     step, trigger stay on each later one, and trigger exit on the step it stops touching;
//   - a touching pair of solid colliders raises collision stay on every step.
// Each event goes to every component of the earlier collider's object (in scene order), with
// the other collider, then to every component of the other object. A step's events run in
// scene order of the pair (earlier collider, then later). Only components that are enabled on
// active objects receive them, through Engine::runHandler, so a missing reference ends only
// that handler.
//
// Removing a collider (disabling it, destroying it or its object, deactivating the object)
// breaks its contacts at once: from then on nothing is raised on it or for it, and each
// survivor of a trigger pair that had raised enter gets its trigger exit (with the removed
// collider, which lives until the end of the frame):
//   - during contact callbacks: after every event already due in that physics step;
//   - anywhere else (a frame step, a routine, a press): right away, inside the call that
//     removed it.
// An event whose contact broke before it ran is dropped. A receiver removed half way through
// an event gets no more of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ids.h"

namespace eng {

class Collider;
class Engine;
class Physics;

class ContactManager {
  public:
    ContactManager(Engine& engine, Physics& physics) : engine_(engine), physics_(physics) {}

    // One physics step: new pairs, touching tests, then the step's events.
    void step();
    // Ends every contact of a proxy that is leaving; queues exits for survivors (see above).
    void breakContacts(int proxy);
    // Ends, without events, the contacts of a proxy that stopped listening whose other side
    // does not listen either.
    void dropUnheard(int proxy);
    // Runs queued events unless callbacks are already running.
    void flushIfIdle();
    int touchingCount() const;

  private:
    enum class EventType : unsigned char { TriggerEnter, TriggerStay, TriggerExit, CollisionStay };
    struct Contact {
        int a = -1, b = -1;  // proxies
        ComponentId colliderA, colliderB;
        uint32_t serial = 0;  // 0 while free
        bool fresh = true;    // not yet tested
        bool touching = false;
        bool trigger = false;  // kind fixed when it started touching
        bool entered = false;  // trigger enter began: an exit is owed
        uint32_t stirred = 0;  // the step_ in which a proxy of it was last re-read
    };
    struct Event {
        EventType type;
        ComponentId a, b;  // a is earlier in scene order
        uint64_t keyA, keyB;
        uint32_t seq;
        int contact;  // -1 for exits
        uint32_t contactSerial;
    };

    void findNewPairs();
    void collide();
    int findContact(int a, int b) const;
    static bool listens(const Collider& c, uint8_t handler);
    void createContact(int a, int b);
    void destroyContact(int index);
    void queue(EventType type, const Contact& c, int index);
    void sortQueued(size_t from);
    void flush();
    void deliverSide(EventType type, ComponentId self, ComponentId other);
    Collider* live(ComponentId id) const;

    Engine& engine_;
    Physics& physics_;
    std::vector<Contact> contacts_;
    std::vector<int> freeContacts_;
    std::vector<Event> queue_;
    std::vector<ComponentId> receivers_;  // snapshot of one object's components
    uint32_t nextSerial_ = 0;
    uint32_t seq_ = 0;
    uint32_t step_ = 0;  // collide() calls
    bool dispatching_ = false;
};

}  // namespace eng
