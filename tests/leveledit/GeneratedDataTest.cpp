#include "leveledit/EditorApp.h"
#include "leveledit/EditorFrame.h"
#include "leveledit/EditorPath.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "EditorHarness.h"

namespace
{
// The editor's own files in the generated data folder.
class GeneratedDataTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ASSERT_TRUE(wxSetWorkingDirectory(ZEP_DATA_DIR));
        wxGetApp().FindDirectories();
    }
};

TEST_F(GeneratedDataTest, TheIconHoldsBothSizesAndTheBlankTileIsATile)
{
    const std::string icon = ReadFile("ZepEdit.ico");
    wxMemoryInputStream stream(icon.data(), icon.size());
    ASSERT_EQ(wxImage::GetImageCount(stream, wxBITMAP_TYPE_ICO), 2);
    for (int index : {0, 1})
    {
        wxMemoryInputStream again(icon.data(), icon.size());
        wxImage image;
        ASSERT_TRUE(image.LoadFile(again, wxBITMAP_TYPE_ICO, index));
        const int size = index == 0 ? 16 : 32;
        EXPECT_EQ(image.GetSize(), wxSize(size, size));
        // Opaque in the middle, clear in the rounded corner.
        ASSERT_TRUE(image.HasAlpha());
        EXPECT_GE(image.GetAlpha(size / 2, size / 2), 128);
        EXPECT_LT(image.GetAlpha(0, 0), 128);
    }
    wxImage blank;
    ASSERT_TRUE(EditorPath::LoadImage("art\\BlankTile.bmp", wxBITMAP_TYPE_BMP, blank));
    EXPECT_EQ(blank.GetSize(), wxSize(128, 128));
}

TEST_F(GeneratedDataTest, TheEditorStartsThereWithoutComplaint)
{
    MakeFrame();
    EXPECT_TRUE(m_frame->GetIcon().IsOk());
    // The enemy files come with the ships; until then only their absence is logged.
    for (const std::string& line : Logged())
    {
        EXPECT_TRUE(line.rfind("Unable to find any enemy files in directory: ", 0) == 0 ||
                    line.rfind("Unable to load enemy files from path: ", 0) == 0)
            << line;
    }
}
} // namespace
