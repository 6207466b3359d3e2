#pragma once
// Skip-on-error: a handler runs statement by statement; a statement that fails with
// the runtime's error is skipped and the next one runs; a test that fails to evaluate
// enters the block it guards. Only rt::Error is swallowed.
#include <utility>

#include "error.h"

namespace rt {

namespace detail {
void NoteSkipped(const Error& e);
}

// Runs one statement. Returns true when it ran to its end, false when it was skipped.
template <class F>
bool Skip(F&& statement) {
    try {
        std::forward<F>(statement)();
        return true;
    } catch (const Error& e) {
        detail::NoteSkipped(e);
        return false;
    }
}

// Evaluates a test. A test that fails to evaluate counts as true, so its block runs.
template <class F>
bool Test(F&& condition) {
    try {
        return static_cast<bool>(std::forward<F>(condition)());
    } catch (const Error& e) {
        detail::NoteSkipped(e);
        return true;
    }
}

// How many statements were skipped since the program started (for tests).
long SkippedCount();

}  // namespace rt
