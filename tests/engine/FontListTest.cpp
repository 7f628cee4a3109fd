#include "engine/draw/fontlist.h"

#include <gtest/gtest.h>

#include "engine/draw/font.h"
#include "support/AssertionWatch.h"

// A list of its own in each test: the global one belongs to the program.

TEST(FontListTest, SharesByFaceIgnoringCaseSizeAndFlags)
{
    FontList list;
    Font* tahoma = list.Get("Tahoma", 12, 0);
    ASSERT_NE(tahoma, nullptr);
    EXPECT_EQ(list.GetReferenceCount(tahoma), 1);

    EXPECT_EQ(list.Get("tahoma", 12, 0), tahoma);
    EXPECT_EQ(list.Get("TAHOMA", 12, 0), tahoma);
    EXPECT_EQ(list.GetReferenceCount(tahoma), 3);

    struct Case
    {
        const char* face;
        int size;
        int flags;
    };
    const Case others[] = {
        {"Tahoma", 12, Font::BOLD}, {"Tahoma", 24, 0},  {"Tahoma", 12, Font::BOLD | Font::ITALIC},
        {"Arial", 12, 0},           {"Tahoma ", 12, 0},
    };
    for (const Case& c : others)
    {
        Font* other = list.Get(c.face, c.size, c.flags);
        EXPECT_NE(other, tahoma) << c.face << " " << c.size << " " << c.flags;
        EXPECT_EQ(list.GetReferenceCount(other), 1) << c.face << " " << c.size << " " << c.flags;
        // The second request for the same font finds it among the others.
        EXPECT_EQ(list.Get(c.face, c.size, c.flags), other);
    }
    EXPECT_EQ(list.GetReferenceCount(tahoma), 3);
}

TEST(FontListTest, ReleaseNeverGoesBelowZeroAndKeepsTheFont)
{
    FontList list;
    Font* font = list.Get("Arial", 12, 0);
    const float width = font->GetTextWidth("Options");
    list.Release(font);
    list.Release(font);
    EXPECT_EQ(list.GetReferenceCount(font), 0);
    // Still listed and usable; the next user gets the same font again.
    EXPECT_FLOAT_EQ(font->GetTextWidth("Options"), width);
    EXPECT_EQ(list.Get("arial", 12, 0), font);
    EXPECT_EQ(list.GetReferenceCount(font), 1);

    Font stranger;
    list.Release(&stranger);
    list.Release(nullptr);
    EXPECT_EQ(list.GetReferenceCount(font), 1);
    EXPECT_EQ(list.GetReferenceCount(&stranger), 0);
}

TEST(FontListTest, FontsBuiltFromAnyNameStillMeasure)
{
    FontList list;
    const char* faces[] = {"Ariel", "MS Sans Serif", "No Such Face At All"};
    for (const char* face : faces)
    {
        Font* font = list.Get(face, 12, 0);
        ASSERT_NE(font, nullptr) << face;
        EXPECT_EQ(font->GetHeight(), 16) << face;
        EXPECT_GT(font->GetTextWidth("Pilot"), 0.0f) << face;
    }
}

TEST(FontListTest, DisplayChangesKeepTheFontsHandedOut)
{
    FontList list;
    Font* small = list.Get("Tahoma", 12, 0);
    Font* large = list.Get("Tahoma", 24, Font::BOLD);
    const float smallWidth = small->GetTextWidth("Main Menu");
    const float largeWidth = large->GetTextWidth("Main Menu");

    list.DestroyAll();
    list.RecreateAll();
    // Rebuilt with their own face, size and flags, behind the same pointers.
    EXPECT_EQ(list.Get("Tahoma", 12, 0), small);
    EXPECT_EQ(list.Get("Tahoma", 24, Font::BOLD), large);
    EXPECT_FLOAT_EQ(small->GetTextWidth("Main Menu"), smallWidth);
    EXPECT_FLOAT_EQ(large->GetTextWidth("Main Menu"), largeWidth);
    EXPECT_EQ(large->GetHeight(), 32);
}

// Widths are the glyphs' at the pixel size of the display the window tells
// the list, in logical units: another display measures otherwise, and no
// display (0 x 0) is the logical 1024 x 768.
TEST(FontListTest, FontsAreMeasuredForTheDisplayTheListIsTold)
{
    const char* text = "Main Menu";
    Font logical;
    logical.Create("Tahoma", 12, 0);
    Font small;
    small.Create("Tahoma", 12, 0, 640, 480);
    ASSERT_NE(small.GetTextWidth(text), logical.GetTextWidth(text)) << "the sizes must measure apart";

    FontList list;
    list.SetDisplaySize(640, 480);
    Font* told = list.Get("Tahoma", 12, 0);
    EXPECT_FLOAT_EQ(told->GetTextWidth(text), small.GetTextWidth(text));
    list.SetDisplaySize(0, 0);
    list.DestroyAll();
    list.RecreateAll();
    EXPECT_FLOAT_EQ(told->GetTextWidth(text), logical.GetTextWidth(text));
}

TEST(FontListTest, ANullFaceIsRefused)
{
    FontList list;
    {
        AssertionWatch reports;
        EXPECT_EQ(list.Get(nullptr, 12, 0), nullptr);
        EXPECT_EQ(reports.Reports().size(), 1u);
    }
    EXPECT_NE(list.Get("Arial", 12, 0), nullptr);
}
