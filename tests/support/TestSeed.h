#pragma once

// The seed a test program gives the game's random sequence: pinned, so that
// every run is the same, unless ZEP_TEST_SEED names another one.
class TestSeed
{
public:
    static constexpr unsigned DEFAULT = 20061215u;

    // Read once from the environment.
    static unsigned Pinned();
};
