#pragma once
#include <functional>

// Assertions name the guarded member or parameter and report the expression,
// the source file and the line. They report and let the caller go on: each
// guarded place also refuses to use what failed, so a player never sees a crash.
// Reports go to stderr unless a sink takes them (tests do, and fail on a
// report they did not expect).
class Assert
{
public:
    using Sink = std::function<void(const char* p_expression, const char* p_file, int p_line)>;

    // Reporting
    static void Fail(const char* p_expression, const char* p_file, int p_line);

    // Redirection
    static void SetSink(Sink p_sink);
    static void ResetSink();
};

#define ZEP_ASSERT(expr) ((expr) ? (void)0 : Assert::Fail(#expr, __FILE__, __LINE__))
