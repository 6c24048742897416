// Generational ids for objects and components. A slot index plus a serial that is unique for
// the whole process (never reused, not even by a later Engine), so a stale id can never
// resolve to a newer object.
#pragma once

#include <cstdint>

namespace eng {

struct ObjectId {
    uint32_t index = 0;
    uint32_t serial = 0;  // 0 means "no object"
    explicit operator bool() const { return serial != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

struct ComponentId {
    uint32_t index = 0;
    uint32_t serial = 0;
    explicit operator bool() const { return serial != 0; }
    friend bool operator==(ComponentId, ComponentId) = default;
};

// Draws the next process-wide serial; shared by objects and components so that a serial alone
// names one thing (tweens use it as their target key).
uint32_t nextSerial();

}  // namespace eng
