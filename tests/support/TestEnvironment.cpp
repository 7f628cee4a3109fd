// The environment every test program runs in, built into the program so that
// a test behaves the same from ctest, from a debugger or run by hand: silent
// audio, the sanitizers' options (also handed down to the game processes the
// smoke tests start; their values come from tests/sanitizer.options through
// the build), and assertion reports that fail the running test. Linked into
// each test program directly: nothing calls into it, so a library would drop
// it.
#include <cstdlib>

#include "support/AssertionWatch.h"

extern "C" const char* __lsan_default_options()
{
    return ZEP_LSAN_OPTIONS;
}

extern "C" const char* __asan_default_options()
{
    return ZEP_ASAN_OPTIONS;
}

extern "C" const char* __ubsan_default_options()
{
    return ZEP_UBSAN_OPTIONS;
}

namespace
{
// Variables already set by the caller win.
const bool s_environment = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LSAN_OPTIONS", ZEP_LSAN_OPTIONS, 0);
    setenv("ASAN_OPTIONS", ZEP_ASAN_OPTIONS, 0);
    setenv("UBSAN_OPTIONS", ZEP_UBSAN_OPTIONS, 0);
    AssertionWatch::FailOnReports();
    return true;
}();
}
