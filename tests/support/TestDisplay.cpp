/*
 * A global GoogleTest environment skips every test unless the declared test display variable
 * equals DISPLAY. Require names the guard, so the linker keeps this file.
 */
#include "support/TestDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace
{
class Guard : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!TestDisplay::IsDeclared())
            GTEST_SKIP() << "no declared test display (" << TestDisplay::VARIABLE
                         << "); run through ctest or scripts/test.sh";
    }
};

// Registered before main, so the guard runs ahead of every test of the program.
::testing::Environment* const s_guard = ::testing::AddGlobalTestEnvironment(new Guard);
}

bool TestDisplay::IsDeclared()
{
    const char* declared = std::getenv(VARIABLE);
    const char* display = std::getenv("DISPLAY");
    // Both variables must be set, the declared one non-empty, and the two must match exactly.
    return declared != nullptr && display != nullptr && *declared != '\0' && std::strcmp(declared, display) == 0;
}

void TestDisplay::Require()
{
    (void)s_guard;
}
