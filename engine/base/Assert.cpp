/*
 * Sends failed assertions to a replaceable sink, kept in a function-local static, and prints them
 * to stderr while no sink is set.
 */
#include "engine/base/Assert.h"

#include <cstdio>

namespace
{
// Built on first use: globals may assert before main.
Assert::Sink& CurrentSink()
{
    static Assert::Sink s_sink;
    return s_sink;
}
}

void Assert::Fail(const char* p_expression, const char* p_file, int p_line)
{
    if (CurrentSink())
    {
        CurrentSink()(p_expression, p_file, p_line);
        return;
    }
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", p_expression, p_file, p_line);
}

void Assert::SetSink(Sink p_sink)
{
    CurrentSink() = std::move(p_sink);
}

void Assert::ResetSink()
{
    // An empty sink sends later reports to stderr again.
    CurrentSink() = nullptr;
}
