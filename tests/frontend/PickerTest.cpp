/*
 * Tests that the portrait and save pickers list their folder's files, step through them with arrow
 * buttons, lay their arrows around a frame, and give each item a picture only when one loads. The
 * fixture, built on WidgetRig, writes small 24-bit bitmaps and clicks through the rig's cursor,
 * framing the picker after the press and again after the release. Each test builds a picker on the
 * rig's cursor and calls Refresh before it reads items, which are reached from NextItem through
 * each item's next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/BmpWriter.h"
#include "content/RgbImage.h"
#include "engine/draw/Image.h"
#include "frontend/PortraitPicker.h"
#include "frontend/SavePicker.h"
#include "support/WidgetArt.h"
#include "support/WidgetRig.h"
#include "world/ships/PilotProfile.h"

namespace
{
class PickerTest : public WidgetRig
{
protected:
    static void Portrait(const std::string& p_path)
    {
        // The write needs the folder to exist first, since tests pass nested paths such as
        // Portraits/a.bmp.
        std::filesystem::create_directories(std::filesystem::path(p_path).parent_path());
        // A 40 by 50 bitmap of one colour, which is not the cell size, so the size check in the
        // listing test shows the picker rescales each picture.
        ASSERT_TRUE(BmpWriter::Write24(p_path, RgbImage(40, 50, Rgb{180, 120, 60})));
    }

    // A click on an arrow, seen by the picker.
    void ClickArrow(ImagePicker& p_picker, Button& p_arrow)
    {
        // One unit inside the arrow's top-left corner, so the press lands on the button whatever
        // its size.
        At(static_cast<int>(p_arrow.GetX()) + 1, static_cast<int>(p_arrow.GetY()) + 1);
        Press();
        Frame({&p_picker});
        Release();
        Frame({&p_picker});
    }
};

TEST_F(PickerTest, ListsMatchingFilesInNameOrderAndOpensOnTheLast)
{
    // The folder and the names in any case; other files are not listed.
    MakeFile("portraits/readme.txt", "x");
    Portrait("portraits/zed.BMP");
    Portrait("portraits/Ace.bmp");
    Portrait("portraits/bex.bmp");
    PortraitPicker picker(TheCursor());
    picker.Refresh();
    ASSERT_TRUE(picker.HasItems());
    // Three files and the picker opens on the last, index 2.
    EXPECT_EQ(picker.GetCurrentIndex(), 2);
    EXPECT_STREQ(picker.GetCurrentFile(), "Portraits\\zed.BMP");
    std::vector<std::string> files;
    // The loop stops after three items rather than on a null next, so it reads exactly the listed
    // files.
    for (PickerItem* item = picker.NextItem(); files.size() < 3; item = item->next)
    {
        files.push_back(item->file);
        EXPECT_EQ(item->index, static_cast<int>(files.size()) - 1);
        ASSERT_NE(item->image, nullptr);
        EXPECT_EQ(item->image->GetWidth(), ImagePicker::CELL_WIDTH);
        EXPECT_EQ(item->image->GetHeight(), ImagePicker::CELL_HEIGHT);
    }
    EXPECT_EQ(files, (std::vector<std::string>{"Portraits\\Ace.bmp", "Portraits\\bex.bmp", "Portraits\\zed.BMP"}));
}

TEST_F(PickerTest, EmptyOrMissingFolderGivesNoItems)
{
    // The first pass has no folder at all; the second has one holding only a text file.
    for (bool folder : {false, true})
    {
        if (folder)
            MakeFile("Portraits/notes.txt", "");
        PortraitPicker picker(TheCursor());
        picker.Refresh();
        EXPECT_FALSE(picker.HasItems());
        EXPECT_STREQ(picker.GetCurrentFile(), "");
        EXPECT_EQ(picker.GetCurrentIndex(), ImagePicker::NO_INDEX);
        EXPECT_EQ(picker.NextItem(), nullptr);
        // Arrow clicks with nothing listed must leave the index at NO_INDEX.
        ClickArrow(picker, picker.GetLeftArrow());
        ClickArrow(picker, picker.GetRightArrow());
        EXPECT_EQ(picker.GetCurrentIndex(), ImagePicker::NO_INDEX);
    }
}

TEST_F(PickerTest, ArrowsStepAndWrap)
{
    for (const char* name : {"a", "b", "c"})
        Portrait(std::string("Portraits/") + name + ".bmp");
    PortraitPicker picker(TheCursor());
    picker.Refresh();
    picker.SetPosition(275, 200);
    struct Step
    {
        bool m_left;
        int m_index;
    };
    // From the last: left wraps to the first and climbs, right falls and
    // wraps to the last.
    const Step steps[] = {{true, 0}, {true, 1}, {false, 0}, {false, 2}, {false, 1}, {true, 2}};
    // Starting at index 2: left gives 0, left 1, right 0, right wraps to 2, right 1, left wraps
    // back to 2.
    for (const Step& step : steps)
    {
        ClickArrow(picker, step.m_left ? picker.GetLeftArrow() : picker.GetRightArrow());
        EXPECT_EQ(picker.GetCurrentIndex(), step.m_index) << (step.m_left ? "left" : "right");
    }
}

TEST_F(PickerTest, ArrowsShrinkToTheLeftArrowsSizeAndFlankTheFrame)
{
    PortraitPicker picker(TheCursor());
    picker.SetPosition(275, 200);
    // 60 % and 80 % of the left bitmap, cut to whole units.
    const int width = WidgetArt::LEFT_ARROW_WIDTH * 6 / 10;
    const int height = WidgetArt::LEFT_ARROW_HEIGHT * 8 / 10;
    ASSERT_EQ(width, 28);
    ASSERT_EQ(height, 80);
    for (Button* arrow : {&picker.GetLeftArrow(), &picker.GetRightArrow()})
    {
        EXPECT_EQ(arrow->GetWidth(), static_cast<uint32_t>(width));
        EXPECT_EQ(arrow->GetHeight(), static_cast<uint32_t>(height));
        // Each arrow is centred on a frame 198 tall: with height 80, Y is 200 + 59 = 259.
        EXPECT_EQ(arrow->GetY(), 200 + (198 - height) / 2);
    }
    EXPECT_EQ(picker.GetLeftArrow().GetX(), 275);
    EXPECT_EQ(picker.GetFrameLeft(), 275 + width + 5);
    // Left arrow at 275, a 5 gap, a 450-wide frame starting at 308, another 5 gap, so the right
    // arrow sits at 763.
    EXPECT_EQ(picker.GetRightArrow().GetX(), 275 + width + 5 + 450 + 5);
}

TEST_F(PickerTest, PictureThatDoesNotLoadLeavesItsItemWithoutOne)
{
    MakeFile("Portraits/broken.bmp", "not a bitmap");
    PortraitPicker picker(TheCursor());
    picker.Refresh();
    ASSERT_TRUE(picker.HasItems());
    // The broken file is still listed; only its image is left null.
    EXPECT_EQ(picker.GetCurrentItem()->image, nullptr);
}

TEST_F(PickerTest, SavesShowTheirPilotsPortraitsAndUnreadableOnesStayListed)
{
    Portrait("Portraits/Ace.bmp");
    auto save = [](const char* p_file, const char* p_portrait) {
        PilotProfile profile(p_file);
        profile.SetPortrait(p_portrait);
        ASSERT_TRUE(profile.Save(nullptr));
    };
    std::filesystem::create_directories("Saves");
    // The saves point at an existing portrait, a missing one, none, and an empty file with no
    // profile, so only the first gets a picture.
    save("Saves\\a.sav", "Portraits\\Ace.bmp");
    save("Saves\\b.sav", "Portraits\\Gone.bmp");
    save("Saves\\c.sav", "");
    MakeFile("Saves/d.sav", "");
    SavePicker picker(TheCursor());
    picker.Refresh();
    std::vector<bool> pictures;
    PickerItem* item = picker.NextItem();
    for (int i = 0; i < 4; ++i, item = item->next)
        pictures.push_back(item->image != nullptr);
    EXPECT_EQ(pictures, (std::vector<bool>{true, false, false, false}));
    // The picker still opens on the last file, the unreadable d.sav.
    EXPECT_STREQ(picker.GetCurrentFile(), "Saves\\d.sav");
}
}
