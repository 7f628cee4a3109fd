/*
 * The constructor points the assertion sink at a lambda that records each reported expression; the
 * destructor puts back the sink that fails the running test. Saw searches the recorded list in
 * order.
 */
#include "support/AssertionWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Assert.h"

AssertionWatch::AssertionWatch()
{
    // The lambda captures this, so the sink may only stay installed while the watch lives; the
    // destructor replaces it for that reason.
    Assert::SetSink([this](const char* p_expression, const char*, int) { m_reports.emplace_back(p_expression); });
}

AssertionWatch::~AssertionWatch()
{
    FailOnReports();
}

const std::vector<std::string>& AssertionWatch::Reports() const
{
    return m_reports;
}

bool AssertionWatch::Saw(const std::string& p_expression) const
{
    return std::find(m_reports.begin(), m_reports.end(), p_expression) != m_reports.end();
}

void AssertionWatch::FailOnReports()
{
    Assert::SetSink([](const char* p_expression, const char* p_file, int p_line) {
        ADD_FAILURE_AT(p_file, p_line) << "unexpected assertion report: " << p_expression;
    });
}
