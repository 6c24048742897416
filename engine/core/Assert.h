// ENG_ASSERT(condition, "what it means"): a broken engine invariant (one engine at a time, a
// handle resolving to a component of another type, a malformed tree). A failure prints the
// file, line, condition and meaning to standard error and aborts.
//
// Asserts stay on in Debug and RelWithDebInfo builds (the ones tests and the everyday build
// use) and are compiled out of Release builds, where PLAY_ASSERTS is 0. The condition must not
// have side effects. Missing things at run time or in content are not invariants: they log one
// line and return (see Ref.h).
#pragma once

#ifndef PLAY_ASSERTS
#define PLAY_ASSERTS 1
#endif

namespace eng {

[[noreturn]] void assertFailed(const char* condition, const char* meaning, const char* file,
                               int line);

}  // namespace eng

#if PLAY_ASSERTS
#define ENG_ASSERT(condition, meaning)  \
    ((condition) ? static_cast<void>(0) \
                 : ::eng::assertFailed(#condition, meaning, __FILE__, __LINE__))
#else
#define ENG_ASSERT(condition, meaning) static_cast<void>(sizeof(!(condition)))
#endif
