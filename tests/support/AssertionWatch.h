#pragma once
#include <string>
#include <vector>

// The game's assertion reports during a test. Every test program sends them
// to the running test, which fails on each one it did not expect; a test that
// provokes reports on purpose holds a watch, which takes them instead, for as
// long as it lives, so the test can check what was reported.
class AssertionWatch
{
public:
    AssertionWatch();
    ~AssertionWatch();
    AssertionWatch(const AssertionWatch&) = delete;
    AssertionWatch& operator=(const AssertionWatch&) = delete;

    // The expressions reported since the watch began, in order.
    const std::vector<std::string>& Reports() const;
    // Whether a report names p_expression.
    bool Saw(const std::string& p_expression) const;

    // Sends reports to the running test as failures (the default of every
    // test program; a watch restores it when it ends).
    static void FailOnReports();

private:
    std::vector<std::string> m_reports;
};
