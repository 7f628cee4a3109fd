#pragma once

// Assertions name the guarded member or parameter and report the expression,
// the source file and the line. They report and let the caller go on: each
// guarded place also refuses to use what failed, so a player never sees a crash.
class Assert
{
public:
    static void Fail(const char* p_expression, const char* p_file, int p_line);
};

#define ZEP_ASSERT(expr) ((expr) ? (void)0 : Assert::Fail(#expr, __FILE__, __LINE__))
