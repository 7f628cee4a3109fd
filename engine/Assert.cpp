/*
 * Prints the failed expression, file and line to standard error and returns, so the caller carries
 * on.
 */
#include "engine/Assert.h"

#include <cstdio>

void Assert::Fail(const char* p_expression, const char* p_file, int p_line)
{
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", p_expression, p_file, p_line);
}
