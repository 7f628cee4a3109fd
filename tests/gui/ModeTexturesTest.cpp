#include <gtest/gtest.h>

#include <string>

#include "content/BmpWriter.h"
#include "engine/draw/Image.h"
#include "engine/shell/Mode.h"
#include "engine/draw/TextureList.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "support/StubMode.h"

namespace
{
// A mode that draws one full-screen picture and asks for the switch the test
// names.
class PictureMode : public StubMode
{
public:
    PictureMode(const char* p_file, const int* p_next) : m_pNext(p_next) { m_picture.Load(p_file); }
    int Update(float) override { return *m_pNext; }
    bool Draw() override
    {
        m_picture.SetSize(1024, 768);
        return m_picture.Draw(false);
    }

private:
    Image m_picture;
    const int* m_pNext;
};

class ModeTexturesTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        ASSERT_TRUE(BmpWriter::Write24(PathOf("slide.bmp"), RgbImage(64, 32, Rgb{200, 0, 0})));
        ASSERT_TRUE(BmpWriter::Write24(PathOf("menu.bmp"), RgbImage(16, 16, Rgb{0, 0, 200})));
        ASSERT_TRUE(BmpWriter::Write24(PathOf("cursor.bmp"), RgbImage(8, 8, Rgb{0, 200, 0})));
        m_harness.SetModeFactory([this](int p_code) -> Mode* {
            return new PictureMode(p_code == Mode::CODE_LOGOS ? "slide.bmp" : "menu.bmp", &m_next);
        });
        ASSERT_TRUE(m_harness.Start());
    }

    void TearDown() override
    {
        m_harness.Stop();
        ScratchFolder::TearDown();
    }

    // One pass that switches to p_code, then one that draws the new mode.
    void SwitchTo(int p_code)
    {
        m_next = p_code;
        ASSERT_TRUE(m_harness.RunPasses(1));
        m_next = Mode::CODE_STAY;
        ASSERT_TRUE(m_harness.RunPasses(1));
    }

    static bool Cached(const char* p_file) { return g_textureList->GetRecords().count(p_file) != 0; }

    int Red() { return m_harness.ReadPixel(512, 384).r; }

    GuiHarness m_harness;
    int m_next = Mode::CODE_STAY;
};

// A mode switch keeps no texture that only the old mode drew (a slide show's
// slides, a menu's pictures); what lives on keeps its own, and a mode shown
// again loads its pictures again and looks the same.
TEST_F(ModeTexturesTest, ASwitchReleasesTheTexturesOnlyTheOldModeDrew)
{
    Image cursor;
    ASSERT_TRUE(cursor.Load("cursor.bmp"));
    const TextureList::Record* cursorTexture = cursor.GetTexture();
    ASSERT_TRUE(m_harness.RunPasses(1));
    EXPECT_TRUE(Cached("slide.bmp"));
    EXPECT_EQ(Red(), 200);

    SwitchTo(Mode::CODE_MENUS);
    EXPECT_FALSE(Cached("slide.bmp"));
    EXPECT_TRUE(Cached("menu.bmp"));
    EXPECT_EQ(cursor.GetTexture(), cursorTexture);
    EXPECT_TRUE(Cached("cursor.bmp"));
    EXPECT_EQ(Red(), 0);

    SwitchTo(Mode::CODE_LOGOS);
    EXPECT_FALSE(Cached("menu.bmp"));
    ASSERT_TRUE(Cached("slide.bmp"));
    const TextureList::Record* slide = g_textureList->Get("slide.bmp");
    EXPECT_EQ(slide->m_width, 64);
    EXPECT_EQ(slide->m_height, 32);
    EXPECT_NE(slide->m_textureName, 0u);
    EXPECT_EQ(Red(), 200);
    EXPECT_EQ(cursor.GetTexture(), cursorTexture);
}
}
