#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/BmpWriter.h"
#include "formats/DataErrors.h"
#include "engine/draw/Image.h"
#include "engine/draw/Picture.h"
#include "engine/draw/TextureList.h"
#include "engine/draw/TileSet.h"
#include "support/ScratchFolder.h"

namespace
{
// A fresh folder of fixture bitmaps and a texture cache of its own. Without
// an OpenGL context the cache reads sizes but uploads nothing.
class TextureListTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        m_pSavedList = g_textureList;
        g_textureList = &m_list;
    }

    void TearDown() override
    {
        g_textureList = m_pSavedList;
        ScratchFolder::TearDown();
    }

    std::string WriteBitmap(const std::string& p_name, int p_width, int p_height)
    {
        const std::string path = PathOf(p_name);
        EXPECT_TRUE(BmpWriter::Write24(path, RgbImage(p_width, p_height, Rgb{10, 20, 30})));
        return path;
    }

    TextureList m_list;
    TextureList* m_pSavedList = nullptr;
};

TEST_F(TextureListTest, EachNameHasOneRecordForTheListsLife)
{
    std::vector<const TextureList::Record*> first;
    for (const char* name : {"b", "a", "c", "B", "ab", ""})
    {
        first.push_back(m_list.Get(name));
        EXPECT_EQ(*first.back()->m_fileName, name);
    }
    // Many more names move nothing that was handed out.
    for (int i = 0; i < 2000; ++i)
    {
        m_list.Get(("tile" + std::to_string(i)).c_str());
    }
    int i = 0;
    for (const char* name : {"b", "a", "c", "B", "ab", ""})
    {
        EXPECT_EQ(m_list.Get(name), first[i++]) << name;
    }
    EXPECT_EQ(m_list.Get(nullptr), m_list.Get(""));
    EXPECT_EQ(m_list.GetRecords().size(), 2006u);
}

TEST_F(TextureListTest, ImagesOfOneFileShareOneRecord)
{
    const std::string path = WriteBitmap("button_up.bmp", 12, 7);
    Image first;
    Image second;
    first.Load(path.c_str());
    second.Load(path.c_str());

    ASSERT_NE(first.GetTexture(), nullptr);
    EXPECT_EQ(first.GetTexture(), second.GetTexture());
    EXPECT_EQ(m_list.GetRecords().size(), 1u);
    EXPECT_EQ(first.GetWidth(), 12);
    EXPECT_EQ(first.GetHeight(), 7);
}

// The file system finds the file whatever its case; the cache still keys
// by the name exactly as given.
TEST_F(TextureListTest, NameInOtherCaseMakesASecondRecord)
{
    const std::string path = WriteBitmap("button_up.bmp", 12, 7);
    const std::string shouted = PathOf("BUTTON_UP.BMP");
    const TextureList::Record* lower = m_list.Get(path.c_str());
    const TextureList::Record* upper = m_list.Get(shouted.c_str());

    EXPECT_NE(lower, upper);
    EXPECT_EQ(m_list.GetRecords().size(), 2u);
    EXPECT_EQ(upper->m_width, 12);
}

TEST_F(TextureListTest, FileThatCannotBeLoadedGivesEmptyRecordAndImage)
{
    const std::string path = PathOf("missing.bmp");
    Image image;
    EXPECT_TRUE(image.Load(path.c_str()));
    ASSERT_NE(image.GetTexture(), nullptr);
    EXPECT_EQ(image.GetTexture()->m_width, 0);
    EXPECT_EQ(image.GetTexture()->m_textureName, 0u);
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.GetHeight(), 0);
    EXPECT_STREQ(image.GetFileName(), path.c_str());
}

// A record is tried again only by a reload, which also follows a file that
// changed or went away.
TEST_F(TextureListTest, ReloadReadsEveryFileAgain)
{
    const std::string path = PathOf("late.bmp");
    const TextureList::Record* record = m_list.Get(path.c_str());
    EXPECT_EQ(record->m_width, 0);

    WriteBitmap("late.bmp", 5, 3);
    EXPECT_EQ(m_list.Get(path.c_str())->m_width, 0);
    m_list.ReloadAll();
    EXPECT_EQ(record->m_width, 5);
    EXPECT_EQ(record->m_height, 3);

    std::filesystem::remove(path);
    m_list.ReloadAll();
    EXPECT_EQ(record->m_width, 0);
    EXPECT_EQ(record->m_height, 0);
}

// A reload goes through the records in ascending byte order of their names
// (strcmp: upper case before lower, a shorter name before the longer ones it
// begins), whatever order they were asked for in, so the new context's
// texture names are handed out in the same order on every run. The order is
// seen in the loader's reports of files that are missing.
TEST_F(TextureListTest, ReloadGoesInAscendingByteOrderOfName)
{
    const std::vector<std::string> asked = {"alpha2.bmp", "Zeta.bmp", "alpha.bmp", "_x.bmp", "9.bmp",
                                            "alph.bmp",   "b.bmp",    "Alpha.bmp", "a.bmp"};
    for (const std::string& name : asked)
        m_list.Get(PathOf(name).c_str());
    DataErrors::Clear();
    m_list.ReloadAll();
    const std::vector<std::string> lines = DataErrors::GetLines();
    const std::vector<std::string> sorted = {"9.bmp",    "Alpha.bmp", "Zeta.bmp",   "_x.bmp", "a.bmp",
                                             "alph.bmp", "alpha.bmp", "alpha2.bmp", "b.bmp"};
    ASSERT_EQ(lines.size(), sorted.size());
    for (size_t at = 0; at < sorted.size(); ++at)
        EXPECT_EQ(lines[at].rfind(PathOf(sorted[at]) + ":", 0), 0u) << lines[at];
    DataErrors::Clear();
}

TEST_F(TextureListTest, SizeChangesStretchAndRestore)
{
    const std::string path = WriteBitmap("panel.bmp", 8, 4);
    Image image;
    image.Load(path.c_str());
    image.SetSize(64, 32);
    EXPECT_EQ(image.GetWidth(), 64);
    EXPECT_EQ(image.GetHeight(), 32);
    image.SetWidth(10);
    EXPECT_EQ(image.GetHeight(), 32);
    image.RestoreSize();
    EXPECT_EQ(image.GetWidth(), 8);
    EXPECT_EQ(image.GetHeight(), 4);

    image.Reset();
    EXPECT_EQ(image.GetTexture(), nullptr);
    EXPECT_EQ(image.GetFileName(), nullptr);
    EXPECT_EQ(image.GetWidth(), 100);
}

bool OnImageList(const Image* p_image)
{
    for (const Image::ListEntry* entry = g_imageList; entry; entry = entry->m_pNext)
    {
        if (entry->m_pImage == p_image)
        {
            return true;
        }
    }
    return false;
}

TEST_F(TextureListTest, ImagesJoinAndLeaveTheImageList)
{
    auto* older = new Image;
    auto* newer = new Image;
    EXPECT_EQ(g_imageList->m_pImage, newer);
    EXPECT_TRUE(OnImageList(older));

    delete older;
    EXPECT_FALSE(OnImageList(older));
    EXPECT_TRUE(OnImageList(newer));
    delete newer;
    EXPECT_FALSE(OnImageList(newer));
}

// After a display change the images take their records from the cache as
// it is then, keeping size, tint and name.
TEST_F(TextureListTest, ReloadingImagesTakesTheirRecordsAgain)
{
    const std::string path = WriteBitmap("ship.bmp", 6, 6);
    Image image;
    image.Load(path.c_str());
    image.SetSize(20, 10);
    image.SetAlpha(128);
    Image untextured;
    untextured.Reset();

    TextureList replacement;
    g_textureList = &replacement;
    DeleteAllImageLists();
    ReloadAllImages();

    EXPECT_EQ(image.GetTexture(), replacement.Get(path.c_str()));
    EXPECT_EQ(image.GetWidth(), 20);
    EXPECT_EQ(image.GetAlpha(), 128);
    EXPECT_STREQ(image.GetFileName(), path.c_str());
    EXPECT_EQ(untextured.GetTexture(), nullptr);
    g_textureList = &m_list;
}

// A tile set numbers its files on from the three digits before the
// extension; a name without them loads one picture as it is.
struct TileSetCase
{
    const char* base;
    uint8_t count;
    std::vector<std::string> files;
};

const TileSetCase TILE_SET_CASES[] = {
    {"tile098.bmp", 3, {"tile098.bmp", "tile099.bmp", "tile100.bmp"}},
    {"art\\t009.bmp", 2, {"art\\t009.bmp", "art\\t010.bmp"}},
    {"000.bmp", 1, {"000.bmp"}},
    {"tile998.bmp", 5, {"tile998.bmp", "tile999.bmp"}},
    {"tiles.bmp", 3, {"tiles.bmp"}},
    {"a1.bmp", 4, {"a1.bmp"}},
    {"", 2, {""}},
    {"tile001.bmp", 0, {}},
};

TEST_F(TextureListTest, TileSetNumbersItsFiles)
{
    for (const TileSetCase& c : TILE_SET_CASES)
    {
        SCOPED_TRACE(c.base);
        TileSet tiles;
        EXPECT_TRUE(tiles.Load(c.base, c.count));
        ASSERT_EQ(tiles.GetCount(), c.files.size());
        for (size_t i = 0; i < c.files.size(); ++i)
        {
            ASSERT_NE(tiles.GetPicture(i)->GetImage(), nullptr);
            EXPECT_STREQ(tiles.GetPicture(i)->GetImage()->GetFileName(), c.files[i].c_str());
        }
        EXPECT_EQ(tiles.GetPicture(c.files.size()), nullptr);
    }
}

TEST_F(TextureListTest, TileSetReloadReplacesItsPictures)
{
    WriteBitmap("tile000.bmp", 4, 4);
    WriteBitmap("tile001.bmp", 8, 2);
    const std::string base = PathOf("tile000.bmp");
    TileSet tiles;
    tiles.Load(base.c_str(), 1);
    tiles.Load(base.c_str(), 2);
    ASSERT_EQ(tiles.GetCount(), 2);
    EXPECT_EQ(tiles.GetPicture(1)->GetWidth(), 8u);
    EXPECT_TRUE(tiles.Free());
    EXPECT_EQ(tiles.GetCount(), 0);
    EXPECT_EQ(tiles.GetPicture(0), nullptr);
}
}
