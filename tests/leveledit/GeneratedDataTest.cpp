/*
 * Checks the editor against the generated data folder named by ZEP_DATA_DIR rather than a scratch
 * folder. It covers the icon's two sizes and transparency and the blank tile's size. It also
 * checks that a frame started there fills its enemy and entity palettes from exactly the files of
 * the Entity folder and loads every tile series in Art whole, logging nothing. SetUp moves the
 * working directory there before each test. FilesIn, EndsWith and PaletteNames turn folder
 * listings and palette lists into name vectors the tests compare directly.
 */
#include "leveledit/EditorApp.h"
#include "leveledit/EditorFrame.h"
#include "leveledit/EditorPath.h"
#include "leveledit/EnemyImageList.h"
#include "leveledit/EntityImageList.h"
#include "leveledit/PalettePage.h"
#include "leveledit/TileImageList.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/mstream.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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
        // The base SetUp has set up the scratch folder; the app is asked to find its directories
        // again only after the move, so the editor reads the generated files.
        ASSERT_TRUE(wxSetWorkingDirectory(ZEP_DATA_DIR));
        wxGetApp().FindDirectories();
    }
};

TEST_F(GeneratedDataTest, TheIconHoldsBothSizesAndTheBlankTileIsATile)
{
    const std::string icon = ReadFile("ZepEdit.ico");
    wxMemoryInputStream stream(icon.data(), icon.size());
    // Exactly two images: index 0 must be 16 x 16 and index 1 must be 32 x 32.
    ASSERT_EQ(wxImage::GetImageCount(stream, wxBITMAP_TYPE_ICO), 2);
    for (int index : {0, 1})
    {
        // Each load starts from a new stream over the same bytes, not one an earlier read has
        // already moved along.
        wxMemoryInputStream again(icon.data(), icon.size());
        wxImage image;
        ASSERT_TRUE(image.LoadFile(again, wxBITMAP_TYPE_ICO, index));
        const int size = index == 0 ? 16 : 32;
        EXPECT_EQ(image.GetSize(), wxSize(size, size));
        // Opaque in the middle, clear in the rounded corner.
        ASSERT_TRUE(image.HasAlpha());
        // A threshold of 128: at 32 px the centre pixel (16, 16) must be at least half opaque,
        // while the corner pixel (0, 0) must be under half.
        EXPECT_GE(image.GetAlpha(size / 2, size / 2), 128);
        EXPECT_LT(image.GetAlpha(0, 0), 128);
    }
    // Both as the editor reads them, the icon's header checked first.
    wxImage image;
    wxString whyNot;
    // The names differ in case and use a backslash, so these pass only if EditorPath matches names
    // on disk that way.
    EXPECT_TRUE(EditorPath::LoadImage("zepedit.ICO", wxBITMAP_TYPE_ICO, image, whyNot)) << whyNot;
    wxImage blank;
    ASSERT_TRUE(EditorPath::LoadImage("art\\BlankTile.bmp", wxBITMAP_TYPE_BMP, blank, whyNot)) << whyNot;
    EXPECT_EQ(blank.GetSize(), wxSize(128, 128));
}

// The names of the files in a folder of the generated data, sorted.
std::vector<std::string> FilesIn(const char* p_folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZEP_DATA_DIR) / p_folder))
    {
        // Subfolders and other non-regular entries are skipped; only the folder's own files count.
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool EndsWith(const std::string& p_name, const std::string& p_end)
{
    // The case-insensitive suffix test accepts "AIR000.NME". The size check runs first so the
    // unsigned subtraction cannot wrap.
    return p_name.size() >= p_end.size() &&
           wxString(p_name.substr(p_name.size() - p_end.size())).IsSameAs(p_end, false);
}

std::vector<std::string> PaletteNames(const PalettePage* p_page)
{
    std::vector<std::string> names;
    // Items are taken in list order. Comparing them with FilesIn's sorted names therefore also
    // checks the palette's order.
    for (int i = 0; i < p_page->GetList()->GetItemCount(); ++i)
        names.push_back(p_page->GetList()->GetItemText(i).ToStdString());
    return names;
}

TEST_F(GeneratedDataTest, TheEditorStartsThereWithFullPalettesAndNothingLogged)
{
    MakeFrame();
    EXPECT_TRUE(m_frame->GetIcon().IsOk());
    EXPECT_EQ(Logged(), std::vector<std::string>{});

    // The Entity folder holds enemy files, air000.nme on without a gap, and
    // static-object bitmaps, nothing else; every one is in its palette.
    std::vector<std::string> enemies;
    std::vector<std::string> entities;
    for (const std::string& name : FilesIn("Entity"))
    {
        if (EndsWith(name, ".nme"))
            enemies.push_back(name);
        else if (EndsWith(name, ".bmp"))
            entities.push_back(name);
        else
            ADD_FAILURE() << "Entity\\" << name << " is neither an enemy file nor a bitmap";
    }
    // At least six enemies, and they must be named air000 upward with no gap. Sorted order then
    // equals numeric order.
    ASSERT_GE(enemies.size(), 6u);
    for (size_t i = 0; i < enemies.size(); ++i)
        EXPECT_EQ(enemies[i], wxString::Format("air%03d.nme", static_cast<int>(i)).ToStdString());
    EXPECT_EQ(PaletteNames(m_frame->GetPalette(1)), enemies);
    EXPECT_EQ(m_frame->GetEnemyImages()->GetImageCount(), static_cast<int>(enemies.size()));
    ASSERT_FALSE(entities.empty());
    EXPECT_EQ(PaletteNames(m_frame->GetPalette(2)), entities);
    EXPECT_EQ(m_frame->GetEntityImages()->GetImageCount(), static_cast<int>(entities.size()));

    // Every tile series of Art loads whole: each of its numbers, at most 200.
    const std::vector<std::string> art = FilesIn("Art");
    int series = 0;
    for (const std::string& name : art)
    {
        if (!EndsWith(name, "000.bmp"))
            continue;
        ++series;
        // Strips "000.bmp" (7 characters): "rock000.bmp" gives the base "rock".
        const std::string base = name.substr(0, name.size() - 7);
        int count = 0;
        // Counts numbers from 000 until the first missing file; binary_search is valid because
        // FilesIn sorted the list. rock000 to rock003 gives 4.
        while (std::binary_search(art.begin(), art.end(), base + wxString::Format("%03d.bmp", count).ToStdString()))
            ++count;
        EXPECT_LE(count, 200) << name;
        // The loader is given the first file's absolute path and must stop at the same first gap,
        // giving the same count and base.
        TileImageList* tiles = m_frame->LoadTileSet(Path("Art/" + name));
        ASSERT_NE(tiles, nullptr) << name;
        EXPECT_EQ(tiles->GetImageCount(), count) << name;
        EXPECT_EQ(tiles->GetBaseName(), base) << name;
    }
    EXPECT_GE(series, 2);
    // Loading every series must log nothing either.
    EXPECT_EQ(Logged(), std::vector<std::string>{});
}
} // namespace
