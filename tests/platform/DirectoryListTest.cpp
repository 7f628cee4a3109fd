/*
 * Checks that DirectoryList::Find turns a folder-and-wildcard pattern into the bare names of the
 * plain files it matches. The fixture fills a Portraits folder in the scratch space with names of
 * mixed case and a directory named like a bitmap. Each case then gives the exact list expected, so
 * a wrong order fails as surely as a wrong name.
 */
#include "support/ScratchFolder.h"

#include "formats/DirectoryList.h"

#include <string>
#include <vector>

namespace
{
class DirectoryListTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        // Mixed case matters to the order: a byte-wise sort would put Bravo2 and Zed before ace.
        // a.bmpx checks that *.bmp does not match a longer extension, and README checks that *.*
        // still matches a name with no dot.
        for (const char* name : {"Zed.bmp", "ace.BMP", "bravo.bmp", "Bravo2.bmp", "notes.txt", "a.bmpx", "README"})
            MakeFile(std::string("Portraits/") + name);
        // A folder whose name matches is not a file.
        std::filesystem::create_directories("Portraits/folder.bmp");
    }
};

struct FindCase
{
    const char* pattern;
    std::vector<std::string> expected;
};

TEST_F(DirectoryListTest, ListsMatchingFilesInCaseInsensitiveOrder)
{
    // The folder part matches whatever its case and with either separator. ? stands for exactly
    // one character, so bravo?.bmp finds Bravo2 but not bravo. A missing folder gives an empty
    // list, not a failure.
    const FindCase cases[] = {
        {"portraits\\*.bmp", {"ace.BMP", "bravo.bmp", "Bravo2.bmp", "Zed.bmp"}},
        {"Portraits/*.BMP", {"ace.BMP", "bravo.bmp", "Bravo2.bmp", "Zed.bmp"}},
        {"PORTRAITS\\?ed.bmp", {"Zed.bmp"}},
        {"portraits\\bravo?.bmp", {"Bravo2.bmp"}},
        {"portraits\\*o*", {"bravo.bmp", "Bravo2.bmp", "notes.txt"}},
        {"portraits\\*.*", {"a.bmpx", "ace.BMP", "bravo.bmp", "Bravo2.bmp", "notes.txt", "README", "Zed.bmp"}},
        {"portraits\\*.wav", {}},
        {"nofolder\\*.bmp", {}},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(DirectoryList::Find(c.pattern), c.expected) << c.pattern;
}

// These saves are made outside Portraits, so only the two of them match, and they come back in
// case-insensitive order.
TEST_F(DirectoryListTest, PatternWithoutFolderListsTheWorkingFolder)
{
    MakeFile("pilot.sav");
    MakeFile("Other.SAV");
    EXPECT_EQ(DirectoryList::Find("*.sav"), (std::vector<std::string>{"Other.SAV", "pilot.sav"}));
}
}
