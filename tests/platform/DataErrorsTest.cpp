#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/DataErrors.h"
#include "support/StderrCapture.h"

namespace
{
class DataErrorsTest : public ::testing::Test
{
protected:
    void SetUp() override { DataErrors::Clear(); }
    void TearDown() override
    {
        DataErrors::SetSink(nullptr);
        DataErrors::Clear();
    }
};

// Each path is told once, at once, on standard error and to the sink, with
// the reason its first report gave; the text is never taken as a format.
TEST_F(DataErrorsTest, EachPathIsToldOnceOnStandardErrorAndToTheSink)
{
    std::vector<std::string> sunk;
    DataErrors::SetSink([&](const std::string& p_line) { sunk.push_back(p_line); });
    StderrCapture stderrText;

    DataErrors::Report("Art\\100%s.bmp", "first reason");
    EXPECT_EQ(stderrText.Text(), "Art\\100%s.bmp: first reason\n") << "written as it happens";
    DataErrors::Report("Art\\100%s.bmp", "second reason");
    DataErrors::Report("Sound\\shoot.wav", "not a playable sound");

    const std::vector<std::string> expected = {"Art\\100%s.bmp: first reason",
                                               "Sound\\shoot.wav: not a playable sound"};
    EXPECT_EQ(stderrText.Text(), expected[0] + "\n" + expected[1] + "\n");
    EXPECT_EQ(sunk, expected);
    EXPECT_EQ(DataErrors::GetLines(), expected);
}

// Without a sink the lines still reach standard error (the editors and the
// generator); Clear lets a path be told again.
TEST_F(DataErrorsTest, WithoutASinkTheLineStillGoesToStandardError)
{
    StderrCapture stderrText;
    DataErrors::Report("Campaign\\one.lvl", "the file ends before the end of its tiles");
    DataErrors::Clear();
    EXPECT_TRUE(DataErrors::GetLines().empty());
    DataErrors::Report("Campaign\\one.lvl", "the file ends before the end of its tiles");
    const std::string line = "Campaign\\one.lvl: the file ends before the end of its tiles\n";
    EXPECT_EQ(stderrText.Text(), line + line);
}
}
