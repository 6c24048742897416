// The drag scene of the container tests, with a count of the handlers that failed (a missing
// reference or an error ends a handler with one log line).
#pragma once

#include "containers/ContainerFixture.h"

namespace gametest {

class ActivityFixture : public ContainerFixture {
  protected:
    // An empty object at the world position `at`.
    eng::GameObject& spot(const char* name, eng::Vec3 at, eng::Transform* parent = nullptr) {
        return DragFixture::point(name, at, parent);
    }
    size_t handlerFailures() {
        size_t n = 0;
        for (const auto& l : engine.log().lines())
            n += l.starts_with("Missing reference") || l.starts_with("Error in");
        return n;
    }
};

}  // namespace gametest
