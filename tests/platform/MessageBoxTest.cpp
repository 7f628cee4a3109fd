/*
 * Checks that MessageBox::Show passes text and caption to a replaceable sink. After ResetSink, it
 * writes them to standard error as the caption, a colon, then the text.
 */
#include "platform/MessageBox.h"
#include "support/StderrCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Shown = std::pair<std::string, std::string>;

class MessageBoxTest : public ::testing::Test
{
protected:
    // The sink is global, so resetting it keeps one test's sink from catching another test's
    // messages.
    void TearDown() override { MessageBox::ResetSink(); }
};

TEST_F(MessageBoxTest, SinkReceivesTextAndCaption)
{
    std::vector<Shown> shown;
    MessageBox::SetSink(
        [&](const std::string& p_text, const std::string& p_caption) { shown.emplace_back(p_text, p_caption); });
    MessageBox::Show("Unable to Create Window", "ERROR!");
    // A null text and caption reach the sink as empty strings.
    MessageBox::Show(nullptr, nullptr);
    EXPECT_EQ(shown, (std::vector<Shown>{{"Unable to Create Window", "ERROR!"}, {"", ""}}));
}

TEST_F(MessageBoxTest, DefaultWritesCaptionAndTextToStderrWithoutVideo)
{
    // This sink fails the test if it is ever called, which proves that ResetSink really removes
    // it.
    MessageBox::SetSink([](const std::string&, const std::string&) { FAIL() << "sink not reset"; });
    MessageBox::ResetSink();
    StderrCapture written;
    // SDL video is not initialised here, so nothing blocks on a box.
    MessageBox::Show("Unable to Initialize OpenGL", "ERROR!");
    EXPECT_EQ(written.Text(), "ERROR!: Unable to Initialize OpenGL\n");
}
}
