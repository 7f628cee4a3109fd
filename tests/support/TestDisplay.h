#pragma once

// Tests that open windows, switch display modes or capture the mouse run only
// on a display the test scripts made for them: scripts/test-display.sh starts
// a private X server per test and names it in ZEP_TEST_DISPLAY. A program that
// links this and runs anywhere else (a developer's desktop) skips every test
// instead of taking over the screen.
class TestDisplay
{
public:
    static constexpr const char* VARIABLE = "ZEP_TEST_DISPLAY";

    // Whether DISPLAY is the declared test display.
    static bool IsDeclared();
    // Pulls the guard into the program; called by everything that opens windows.
    static void Require();
};
