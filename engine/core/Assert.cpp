#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

void assertFailed(const char* condition, const char* meaning, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: engine invariant broken: %s (%s)\n", file, line, meaning,
                 condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace eng
