/*
 * Computed on the first call only: a non-empty ZEP_TEST_SEED, parsed as decimal, otherwise
 * DEFAULT.
 */
#include "support/TestSeed.h"

#include <cstdlib>

unsigned TestSeed::Pinned()
{
    static const unsigned s_seed = [] {
        const char* text = std::getenv("ZEP_TEST_SEED");
        return text != nullptr && *text != '\0' ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : DEFAULT;
    }();
    return s_seed;
}
