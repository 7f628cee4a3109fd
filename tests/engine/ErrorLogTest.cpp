#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/GameWiring.h"
#include "engine/shell/Application.h"
#include "formats/BinaryFile.h"
#include "engine/base/ErrorLog.h"
#include "formats/DataErrors.h"
#include "platform/MessageBox.h"

namespace
{
using Box = std::pair<std::string, std::string>;

class ErrorLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageBox::SetSink([this](const std::string& p_text, const std::string& p_caption) {
            m_boxes.emplace_back(p_text, p_caption);
        });
    }
    void TearDown() override { MessageBox::ResetSink(); }

    std::vector<Box> m_boxes;
};
}

TEST_F(ErrorLogTest, ShowsEachMessageOnceInOrderOfAddingUpToTheCapacity)
{
    ErrorLog log;
    for (int i = 0; i < ErrorLog::CAPACITY + 1; ++i)
    {
        log.Add(("message " + std::to_string(i)).c_str(), false);
    }
    EXPECT_TRUE(m_boxes.empty());

    log.ShowAll();

    ASSERT_EQ(m_boxes.size(), static_cast<size_t>(ErrorLog::CAPACITY));
    for (int i = 0; i < ErrorLog::CAPACITY; ++i)
    {
        EXPECT_EQ(m_boxes[i].first, "message " + std::to_string(i));
        EXPECT_EQ(m_boxes[i].second, "ERROR!");
    }
}

TEST_F(ErrorLogTest, KeepsItsOwnCopyOfTheText)
{
    ErrorLog log;
    char text[] = "Unable to set new resolution";
    log.Add(text, false);
    text[0] = 'X';
    log.ShowAll();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].first, "Unable to set new resolution");
}

TEST_F(ErrorLogTest, SlotsAlreadyShownStayEmpty)
{
    ErrorLog log;
    log.Add("first", false);
    log.Add("second", false);
    log.ShowAll();
    EXPECT_EQ(log.GetMessage(0), nullptr);
    EXPECT_EQ(log.GetMessage(1), nullptr);

    m_boxes.clear();
    log.ShowAll();
    EXPECT_TRUE(m_boxes.empty());

    // The count is not reset: a late message takes the next slot and is the
    // only one a further showing finds.
    log.Add("late", false);
    EXPECT_EQ(log.GetCount(), 3);
    log.ShowAll();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], Box("late", "ERROR!"));
}

TEST_F(ErrorLogTest, AFullLogStaysFullAfterShowing)
{
    ErrorLog log;
    for (int i = 0; i < ErrorLog::CAPACITY; ++i)
    {
        log.Add("filler", false);
    }
    log.ShowAll();
    m_boxes.clear();
    log.Add("dropped", false);
    log.ShowAll();
    EXPECT_TRUE(m_boxes.empty());
}

// As the game is wired, a data file that cannot be read joins the log and is
// shown, one "ERROR!" box with its line, when the application shuts down (here
// after a start-up that never opened a window).
TEST_F(ErrorLogTest, TheGameShowsItsDataErrorsAtShutdown)
{
    DataErrors::Clear();
    GameWiring::Install();
    BinaryFile file;
    EXPECT_FALSE(file.Open("GOB\\Parts\\no_such_part.hul", "rb"));
    EXPECT_FALSE(file.Open("GOB\\Parts\\no_such_part.hul", "rb"));
    EXPECT_TRUE(m_boxes.empty()) << "nothing is shown before shutdown";
    {
        Application app;
        app.Shutdown();
    }
    GameWiring::Uninstall();
    DataErrors::Clear();

    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], Box("GOB\\Parts\\no_such_part.hul: No such file or directory", "ERROR!"));
}
