/*
 * Tests BinaryFile against real files in a fresh ScratchFolder for each test. Put and Get move
 * byte vectors through the fixture's string file helpers, and OpenWith writes input.bin and opens
 * it for reading. The tests cover little-endian writers and readers, and reads past the end that
 * zero-fill and set HadShortRead. They also cover length-prefixed strings capped at 255
 * characters, Open closing the previous file, path resolution, the not-open state, Seek, and
 * Create/Commit replacement. The last cases are that only regular files open and that replacement
 * writes through symbolic links.
 */
#include "formats/BinaryFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace
{
using Bytes = std::vector<unsigned char>;

// Each test works in a fresh folder of its own; files are named by absolute
// paths.
class BinaryFileTest : public ScratchFolder
{
protected:
    void Put(const std::string& p_name, const Bytes& p_bytes) const
    {
        MakeFile(p_name, std::string(p_bytes.begin(), p_bytes.end()));
    }

    Bytes Get(const std::string& p_name) const
    {
        const std::string text = ReadFile(p_name);
        return Bytes(text.begin(), text.end());
    }

    // Opens a file holding exactly p_bytes for reading.
    void OpenWith(BinaryFile& p_file, const Bytes& p_bytes) const
    {
        Put("input.bin", p_bytes);
        // An ASSERT in a void helper returns only from the helper, so the calling test goes on
        // even after a failed open.
        ASSERT_TRUE(p_file.Open(PathOf("input.bin").c_str(), "rb"));
    }
};

TEST_F(BinaryFileTest, WritersStoreLittleEndianBytes)
{
    struct WriteCase
    {
        const char* name;
        std::function<bool(BinaryFile&)> write;
        Bytes expected;
    };
    // Bytes expected from IEEE 754: -2.5f is 0xC0200000 and 1.0 is 0x3FF0000000000000, both stored
    // low byte first. WriteString writes one length byte and no terminator.
    const WriteCase cases[] = {
        {"WriteBool", [](BinaryFile& f) { return f.WriteBool(0xFF); }, {0xFF}},
        {"WriteChar", [](BinaryFile& f) { return f.WriteChar(-128); }, {0x80}},
        {"WriteShort", [](BinaryFile& f) { return f.WriteShort(0x1234); }, {0x34, 0x12}},
        {"WriteSignedShort", [](BinaryFile& f) { return f.WriteSignedShort(-2); }, {0xFE, 0xFF}},
        {"WriteInt", [](BinaryFile& f) { return f.WriteInt(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"WriteLong", [](BinaryFile& f) { return f.WriteLong(0x01020304); }, {0x04, 0x03, 0x02, 0x01}},
        {"WriteUnsignedInt", [](BinaryFile& f) { return f.WriteUnsignedInt(0xDEADBEEFu); }, {0xEF, 0xBE, 0xAD, 0xDE}},
        {"WriteFloat", [](BinaryFile& f) { return f.WriteFloat(-2.5f); }, {0x00, 0x00, 0x20, 0xC0}},
        {"WriteDouble", [](BinaryFile& f) { return f.WriteDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"WriteString", [](BinaryFile& f) { return f.WriteString("AB"); }, {0x02, 'A', 'B'}},
        {"WriteString empty", [](BinaryFile& f) { return f.WriteString(""); }, {0x00}},
    };
    for (const WriteCase& c : cases)
    {
        {
            BinaryFile file;
            ASSERT_TRUE(file.Open(PathOf("out.bin").c_str(), "wb")) << c.name;
            EXPECT_TRUE(c.write(file)) << c.name;
            EXPECT_TRUE(file.Close());
        }
        EXPECT_EQ(Get("out.bin"), c.expected) << c.name;
    }
}

TEST_F(BinaryFileTest, ReadersDecodeEachWidthAndSignAndZeroFillPastTheEnd)
{
    struct ReadCase
    {
        const char* name;
        Bytes bytes;
        std::function<double(BinaryFile&)> read;
        // One double return type fits every reader; every expected value, up to 4294967295, is
        // exact in a double, so EXPECT_EQ compares exactly.
        double expected;
        bool shortRead;
    };
    const ReadCase cases[] = {
        {"ReadShort 34 12", {0x34, 0x12}, [](BinaryFile& f) { return f.ReadShort(); }, 4660, false},
        {"ReadSignedShort 34 12", {0x34, 0x12}, [](BinaryFile& f) { return f.ReadSignedShort(); }, 4660, false},
        {"ReadShort FF FF", {0xFF, 0xFF}, [](BinaryFile& f) { return f.ReadShort(); }, 65535, false},
        {"ReadSignedShort FF FF", {0xFF, 0xFF}, [](BinaryFile& f) { return f.ReadSignedShort(); }, -1, false},
        {"ReadBool 80", {0x80}, [](BinaryFile& f) { return f.ReadBool(); }, 128, false},
        {"ReadChar 80", {0x80}, [](BinaryFile& f) { return f.ReadChar(); }, -128, false},
        {"ReadInt", {0xFE, 0xFF, 0xFF, 0xFF}, [](BinaryFile& f) { return f.ReadInt(); }, -2, false},
        {"ReadLong", {0x00, 0x00, 0x00, 0x80}, [](BinaryFile& f) { return f.ReadLong(); }, -2147483648.0, false},
        {"ReadUnsignedInt",
         {0xFF, 0xFF, 0xFF, 0xFF},
         [](BinaryFile& f) { return f.ReadUnsignedInt(); },
         4294967295.0,
         false},
        {"ReadFloat", {0x00, 0x00, 0x20, 0xC0}, [](BinaryFile& f) { return f.ReadFloat(); }, -2.5, false},
        {"ReadDouble", {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, [](BinaryFile& f) { return f.ReadDouble(); }, 1.0, false},
        // Past the end: the bytes that were there, zeros for the rest.
        {"ReadInt from one byte", {0x7F}, [](BinaryFile& f) { return f.ReadInt(); }, 0x7F, true},
        {"ReadShort from nothing", {}, [](BinaryFile& f) { return f.ReadShort(); }, 0, true},
        {"ReadDouble from nothing", {}, [](BinaryFile& f) { return f.ReadDouble(); }, 0, true},
        {"ReadBool after the end",
         {0x05},
         [](BinaryFile& f) {
             // The first ReadBool takes the only byte without a short read, so the flag comes only
             // from the second.
             f.ReadBool();
             return f.ReadBool();
         },
         0,
         true},
    };
    for (const ReadCase& c : cases)
    {
        BinaryFile file;
        OpenWith(file, c.bytes);
        EXPECT_EQ(c.read(file), c.expected) << c.name;
        EXPECT_EQ(file.HadShortRead(), c.shortRead) << c.name;
    }
}

TEST_F(BinaryFileTest, StringsReadTheirLengthByteThenTheCharacters)
{
    BinaryFile file;
    // "AB" takes 3 bytes and "" takes 1, so the next read must land on 0x2A.
    OpenWith(file, {0x02, 'A', 'B', 0x00, 0x2A});
    EXPECT_STREQ(file.ReadString(), "AB");
    EXPECT_STREQ(file.ReadString(), "");
    // The two strings used exactly four bytes.
    EXPECT_EQ(file.ReadBool(), 0x2A);
    EXPECT_FALSE(file.HadShortRead());

    // Missing characters of a truncated string read as zeros.
    OpenWith(file, {0x03, 'A', 'B'});
    const char* text = file.ReadString();
    // The length byte claims 3 characters but only 2 follow, so the third is zero, followed by a
    // terminating zero.
    EXPECT_EQ(std::string(text, 4), std::string("AB\0\0", 4));
    EXPECT_TRUE(file.HadShortRead());

    // A missing length byte is an empty string.
    OpenWith(file, {});
    EXPECT_STREQ(file.ReadString(), "");
    EXPECT_TRUE(file.HadShortRead());
}

TEST_F(BinaryFileTest, ReadCharsTakesExactlyTheGivenCount)
{
    BinaryFile file;
    OpenWith(file, {'G', 'O', 'B', 'X', 'Y'});
    EXPECT_STREQ(file.ReadChars(3), "GOB");
    EXPECT_STREQ(file.ReadChars(0), "");
    // Only 2 of the 4 requested characters remain, giving "XY" and a short read.
    EXPECT_STREQ(file.ReadChars(4), "XY");
    EXPECT_TRUE(file.HadShortRead());
}

TEST_F(BinaryFileTest, StringsRoundTripUpTo255Characters)
{
    const std::string longest(255, 'x');
    const std::string tooLong = std::string(255, 'y') + std::string(45, 'z');
    {
        BinaryFile file;
        ASSERT_TRUE(file.Open(PathOf("strings.bin").c_str(), "wb"));
        EXPECT_TRUE(file.WriteString(""));
        EXPECT_TRUE(file.WriteString(longest.c_str()));
        // 300 characters go in, but 255 are stored with length byte 255; a wrapped length would be
        // 300 - 256 = 44. The file is therefore 1 + 256 + 256 + 4 = 517 bytes.
        EXPECT_TRUE(file.WriteString(tooLong.c_str()));
        EXPECT_TRUE(file.WriteString("end"));
        file.Close();
    }
    // Length bytes match what was written: a longer text is cut, never wrapped.
    EXPECT_EQ(Get("strings.bin").size(), 1u + 256u + 256u + 4u);

    BinaryFile file;
    ASSERT_TRUE(file.Open(PathOf("strings.bin").c_str(), "rb"));
    EXPECT_EQ(std::string(file.ReadString()), "");
    EXPECT_EQ(std::string(file.ReadString()), longest);
    EXPECT_EQ(std::string(file.ReadString()), std::string(255, 'y'));
    EXPECT_EQ(std::string(file.ReadString()), "end");
    EXPECT_FALSE(file.HadShortRead());
}

TEST_F(BinaryFileTest, OpenResetsTheShortReadFlag)
{
    BinaryFile file;
    OpenWith(file, {});
    file.ReadInt();
    ASSERT_TRUE(file.HadShortRead());
    OpenWith(file, {1, 0, 0, 0});
    EXPECT_FALSE(file.HadShortRead());
    // The reopened file holds 1, 0, 0, 0, which reads back as 1 because little-endian means the
    // low byte comes first.
    EXPECT_EQ(file.ReadInt(), 1);
}

TEST_F(BinaryFileTest, OpenAndDestructorCloseTheFileSoWritesReachTheDisk)
{
    BinaryFile first;
    ASSERT_TRUE(first.Open(PathOf("a.bin").c_str(), "wb"));
    EXPECT_TRUE(first.WriteInt(7));
    {
        BinaryFile second;
        ASSERT_TRUE(second.Open(PathOf("b.bin").c_str(), "wb"));
        EXPECT_TRUE(second.WriteShort(9));
    }
    // second's destructor at the end of the block closed it, so its two bytes are already on disk.
    EXPECT_EQ(Get("b.bin"), (Bytes{9, 0}));

    // Opening again without Close must not lose what the first file held.
    ASSERT_TRUE(first.Open(PathOf("c.bin").c_str(), "wb"));
    // first was reopened on c.bin without Close; a.bin holding all four bytes shows that Open
    // closed the previous file first.
    EXPECT_EQ(Get("a.bin"), (Bytes{7, 0, 0, 0}));
}

TEST_F(BinaryFileTest, OpensThroughTheResolver)
{
    Put("GOB/Parts/hull000.hul", {0x03, 'A', 'c', 'e'});
    BinaryFile file;
    // Backslash separators and a different letter case still find GOB/Parts/hull000.hul.
    ASSERT_TRUE(file.Open((m_folder.string() + "\\gob\\parts\\HULL000.HUL").c_str(), "rb"));
    EXPECT_STREQ(file.ReadString(), "Ace");
}

TEST_F(BinaryFileTest, FileThatIsNotOpenReadsZerosAndRefusesWrites)
{
    BinaryFile file;
    EXPECT_FALSE(file.Open(PathOf("absent.bin").c_str(), "rb"));
    // Both a missing file and a null path fail, and afterwards reads give zeros, writes and Seek
    // fail, and Close still returns true.
    EXPECT_FALSE(file.Open(nullptr, "rb"));
    EXPECT_EQ(file.ReadInt(), 0);
    EXPECT_STREQ(file.ReadString(), "");
    EXPECT_TRUE(file.HadShortRead());
    EXPECT_FALSE(file.WriteInt(1));
    EXPECT_FALSE(file.WriteString("x"));
    EXPECT_FALSE(file.Seek(SEEK_SET, 0));
    EXPECT_TRUE(file.Close());

    // Writes to a file opened for reading fail as well.
    OpenWith(file, {1, 2});
    EXPECT_FALSE(file.WriteShort(3));
}

TEST_F(BinaryFileTest, SeekMovesTheReadPosition)
{
    BinaryFile file;
    OpenWith(file, {0x11, 0x22, 0x33, 0x44});
    // Seek takes the origin first: from offset 2 the bytes 0x33, 0x44 read as 0x4433, and moving
    // back 3 from position 4 lands on 0x22.
    EXPECT_TRUE(file.Seek(SEEK_SET, 2));
    EXPECT_EQ(file.ReadShort(), 0x4433);
    EXPECT_TRUE(file.Seek(SEEK_CUR, -3));
    EXPECT_EQ(file.ReadBool(), 0x22);
    EXPECT_FALSE(file.HadShortRead());
}

TEST_F(BinaryFileTest, ReplacementReachesTheDiskOnlyWhenCommitted)
{
    Put("save.bin", {9, 9, 9});
    const std::string path = PathOf("save.bin");
    {
        // Dropped: the old bytes stay, no temporary file is left behind.
        BinaryFile file;
        ASSERT_TRUE(file.Create(path.c_str()));
        EXPECT_TRUE(file.WriteInt(1));
        EXPECT_TRUE(file.Close());
        // Close ends the replacement without committing, so Commit has nothing left to commit and
        // fails.
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(Get("save.bin"), (Bytes{9, 9, 9}));
    }
    {
        BinaryFile file;
        // Destroying a replacement that was never committed leaves the old bytes in place.
        ASSERT_TRUE(file.Create(path.c_str()));
        EXPECT_EQ(Get("save.bin"), (Bytes{9, 9, 9}));
    }
    EXPECT_EQ(Get("save.bin"), (Bytes{9, 9, 9}));

    BinaryFile file;
    ASSERT_TRUE(file.Create(path.c_str()));
    EXPECT_TRUE(file.WriteShort(0x0201));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(Get("save.bin"), (Bytes{1, 2}));
    // A second Commit fails because the first one finished the replacement.
    EXPECT_FALSE(file.Commit());
}

TEST_F(BinaryFileTest, ReplacementThatCannotStartFailsWithoutTouchingAnything)
{
    Put("plain", {7});
    BinaryFile file;
    // plain is a regular file, so nothing can be created beneath it; every later call fails, and
    // plain keeps its byte.
    EXPECT_FALSE(file.Create(PathOf("plain/inside.bin").c_str()));
    EXPECT_FALSE(file.Create(nullptr));
    EXPECT_FALSE(file.WriteInt(1));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(Get("plain"), (Bytes{7}));
}

TEST_F(BinaryFileTest, OnlyRegularFilesOpen)
{
    // A folder opened as true and read as zeros; a FIFO blocked forever.
    std::filesystem::create_directory("Saves");
    // Both read and update modes must refuse the folder and the FIFO, and a read after the failed
    // Open returns 0.
    ASSERT_EQ(::mkfifo("pipe.sav", 0600), 0);
    for (const char* name : {"Saves", "pipe.sav"})
    {
        SCOPED_TRACE(name);
        BinaryFile file;
        EXPECT_FALSE(file.Open(PathOf(name).c_str(), "rb"));
        EXPECT_FALSE(file.Open(PathOf(name).c_str(), "r+b"));
        EXPECT_EQ(file.ReadInt(), 0);
    }
}

TEST_F(BinaryFileTest, ReplacingASymbolicLinkWritesTheFileItPointsTo)
{
    Put("pilot.sav", {9});
    // The link's target is relative, so it resolves next to link.sav. After Commit, the link is
    // still a link and the bytes are in pilot.sav.
    ASSERT_EQ(::symlink("pilot.sav", "link.sav"), 0);
    BinaryFile file;
    ASSERT_TRUE(file.Create(PathOf("link.sav").c_str()));
    EXPECT_TRUE(file.WriteChar(5));
    EXPECT_TRUE(file.Commit());
    EXPECT_TRUE(std::filesystem::is_symlink("link.sav"));
    EXPECT_EQ(Get("pilot.sav"), (Bytes{5}));
}
}
