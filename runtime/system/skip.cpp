#include "skip.h"

namespace rt {

namespace {
long g_skipped = 0;
}

namespace detail {
void NoteSkipped(const Error&) { ++g_skipped; }
}  // namespace detail

long SkippedCount() { return g_skipped; }

}  // namespace rt
