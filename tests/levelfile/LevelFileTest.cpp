/*
 * Checks LevelFile's binary level format through real files in a scratch folder. The format is a
 * length-prefixed tile-set text, a 16-bit side, the tiles as little-endian 16-bit values in
 * quadtree stream order, an entity list, a sound byte and an enemy list. Tests cover round trips,
 * the exact byte layout, side checks, truncation at every length, oversized counts, text limits
 * and NUL handling. The fixture's Bytes and ReadBytes helpers turn a level into file bytes and
 * bytes back into a level, so each test goes through Write and Read.
 */
#include "formats/LevelFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

namespace
{
using Result = LevelFile::ReadResult;

// A level with something in every field: tile values that differ per cell
// (blanks among them), two entities and two enemies with their own texts.
LevelFile SampleLevel(int p_side)
{
    LevelFile level;
    level.m_tileSet = "Art\\nebula000.bmp";
    // The side must be a valid one for Write to succeed; the loop fills side*side tiles, with
    // cells 3, 10, 17, ... (i % 7 == 3) blank and the rest i*31 mod 65000, so for side 5 cell 1
    // holds 31 and cell 3 is blank.
    level.m_side = p_side;
    for (int i = 0; i < p_side * p_side; ++i)
        level.m_tiles.push_back(i % 7 == 3 ? LevelFile::BLANK_TILE : static_cast<uint16_t>(i * 31 % 65000));
    // The second entity has an empty name and a y of 1<<30, so empty texts and large 32-bit
    // coordinates are both covered.
    level.m_entities = {{"gate", "crate.bmp", 64, 128}, {"", "beacon.bmp", -40, 1 << 30}};
    // Enemy numbers are three-character texts; the second enemy has an empty name and a negative
    // x.
    level.m_enemies = {{"007", "leader", 300, 400}, {"123", "", -1, 0}};
    return level;
}

// Compares every field of two levels; the list sizes are asserted first so the index loops never
// read past the shorter list.
void ExpectSame(const LevelFile& p_a, const LevelFile& p_b)
{
    EXPECT_EQ(p_a.m_tileSet, p_b.m_tileSet);
    EXPECT_EQ(p_a.m_side, p_b.m_side);
    EXPECT_EQ(p_a.m_tiles, p_b.m_tiles);
    ASSERT_EQ(p_a.m_entities.size(), p_b.m_entities.size());
    for (size_t i = 0; i < p_a.m_entities.size(); ++i)
    {
        EXPECT_EQ(p_a.m_entities[i].m_name, p_b.m_entities[i].m_name);
        EXPECT_EQ(p_a.m_entities[i].m_bitmap, p_b.m_entities[i].m_bitmap);
        EXPECT_EQ(p_a.m_entities[i].m_x, p_b.m_entities[i].m_x);
        EXPECT_EQ(p_a.m_entities[i].m_y, p_b.m_entities[i].m_y);
    }
    EXPECT_EQ(p_a.m_soundFlag, p_b.m_soundFlag);
    ASSERT_EQ(p_a.m_enemies.size(), p_b.m_enemies.size());
    for (size_t i = 0; i < p_a.m_enemies.size(); ++i)
    {
        EXPECT_EQ(p_a.m_enemies[i].m_digits, p_b.m_enemies[i].m_digits);
        EXPECT_EQ(p_a.m_enemies[i].m_name, p_b.m_enemies[i].m_name);
        EXPECT_EQ(p_a.m_enemies[i].m_x, p_b.m_enemies[i].m_x);
        EXPECT_EQ(p_a.m_enemies[i].m_y, p_b.m_enemies[i].m_y);
    }
}

class LevelFileTest : public ScratchFolder
{
protected:
    // Writes the level to bytes.lvl and returns the file's contents; a failed write is reported as
    // a test failure without stopping the caller.
    std::string Bytes(const LevelFile& p_level)
    {
        EXPECT_TRUE(p_level.Write("bytes.lvl"));
        return ReadFile("bytes.lvl");
    }

    // Puts the given bytes into input.lvl and reads them back, so tests can feed hand-made or
    // cut-down files to Read.
    Result ReadBytes(const std::string& p_bytes, LevelFile& p_level)
    {
        MakeFile("input.lvl", p_bytes);
        return p_level.Read("input.lvl");
    }
};

TEST_F(LevelFileTest, EveryValidSideRoundTripsByteForByte)
{
    // Sides range from a single 5x5 block (5) up to 160, a 32x32 grid of blocks; each pass reuses
    // the same file names.
    for (int side : {5, 10, 20, 40, 160})
    {
        SCOPED_TRACE(side);
        const LevelFile written = SampleLevel(side);
        ASSERT_TRUE(written.Write("level.lvl"));
        LevelFile read;
        // Reads by an upper-case name, so the test expects the written file to be found regardless
        // of letter case.
        ASSERT_EQ(read.Read("LEVEL.LVL"), Result::LOADED);
        ExpectSame(written, read);
        // Writing what was read gives the same bytes again.
        ASSERT_TRUE(read.Write("again.lvl"));
        // Comparing both files shows that nothing is lost or reordered between Read and Write.
        EXPECT_EQ(ReadFile("level.lvl"), ReadFile("again.lvl"));
    }
}

TEST_F(LevelFileTest, TheByteLayoutIsPackedLittleEndian)
{
    LevelFile level;
    level.m_tileSet = "Art\\a000.bmp";
    level.m_side = 5;
    level.m_tiles.assign(25, 0x0102);
    level.m_tiles[0] = LevelFile::BLANK_TILE;
    level.m_entities = {{"n", "b.bmp", 0x01020304, -2}};
    level.m_enemies = {{LevelFile::EnemyDigits(7), "", 5, 6}};
    const std::string bytes = Bytes(level);

    // Tile-set text: a length byte of 12, then the 12 characters, then side 5 as two little-endian
    // bytes.
    std::string expected = std::string("\x0c") + "Art\\a000.bmp" + std::string("\x05\x00", 2);
    // Cell 0 is BLANK_TILE, stored as ff ff; the other 24 cells hold 0x0102, stored low byte
    // first.
    expected += std::string("\xff\xff", 2);
    for (int i = 1; i < 25; ++i)
        expected += std::string("\x02\x01", 2);
    // Entity count 1 as a 32-bit little-endian value.
    expected += std::string("\x01\x00\x00\x00", 4);
    // The entity: length-prefixed name and bitmap texts, then x 0x01020304 and y -2 as 32-bit
    // little-endian two's complement.
    expected += std::string("\x01n\x05"
                            "b.bmp") +
                std::string("\x04\x03\x02\x01\xfe\xff\xff\xff", 8);
    // Sound flag byte 0, then enemy count 1.
    expected += std::string("\x00\x01\x00\x00\x00", 5);
    // The enemy: three digit bytes from EnemyDigits(7) with no length prefix, an empty name
    // written as a lone zero length byte, then x 5 and y 6.
    expected += std::string("007\x00", 4) + std::string("\x05\x00\x00\x00\x06\x00\x00\x00", 8);
    EXPECT_EQ(bytes, expected);
}

TEST(LevelFileOrder, TheStreamVisitsLeavesInQuadtreeOrder)
{
    struct Case
    {
        int side;
        std::vector<std::pair<int, int>> origins;
    };
    // Each 5x5 block is listed by its top-left cell. Quadrants go top-left, top-right,
    // bottom-left, bottom-right; for side 20, each 10x10 quadrant is split the same way before the
    // next one starts.
    const Case cases[] = {
        {10, {{0, 0}, {5, 0}, {0, 5}, {5, 5}}},
        {20,
         {{0, 0},
          {5, 0},
          {0, 5},
          {5, 5},
          {10, 0},
          {15, 0},
          {10, 5},
          {15, 5},
          {0, 10},
          {5, 10},
          {0, 15},
          {5, 15},
          {10, 10},
          {15, 10},
          {10, 15},
          {15, 15}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.side);
        std::vector<int> expected;
        for (auto [x0, y0] : c.origins)
        {
            // Cells inside one block go row by row, left to right, as column + row*side; for side
            // 10, block (5,0) yields 5..9, then 15..19, and so on.
            for (int row = y0; row < y0 + 5; ++row)
                for (int column = x0; column < x0 + 5; ++column)
                    expected.push_back(column + row * c.side);
        }
        // StreamOrder must return the grid indices in the order the file stores the tiles.
        EXPECT_EQ(LevelFile::StreamOrder(c.side), expected);
    }
}

TEST_F(LevelFileTest, TileValuesLieInTheFileInStreamOrder)
{
    LevelFile level;
    // Side 10 with no tile-set text: the header is one zero length byte plus two side bytes, so
    // stream position i is read below from bytes 3+2i and 4+2i, low byte first.
    level.m_side = 10;
    for (int i = 0; i < 100; ++i)
        level.m_tiles.push_back(static_cast<uint16_t>(i)); // cell (c, r) holds c + 10 r
    const std::string bytes = Bytes(level);
    std::vector<int> values;
    for (int i = 0; i < 100; ++i)
        values.push_back(static_cast<unsigned char>(bytes[3 + 2 * i]) | static_cast<unsigned char>(bytes[4 + 2 * i])
                                                                            << 8);
    // Block (0,0) gives 0-4, then 10-14, then 20 onward; position 25 starts block (5,0) with 5-9
    // and 15; position 50 starts block (0,5) at cell 50, and position 75 starts block (5,5) at
    // cell 55.
    const std::vector<int> start = {0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 20};
    EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 11), start);
    EXPECT_EQ(std::vector<int>(values.begin() + 25, values.begin() + 31), (std::vector<int>{5, 6, 7, 8, 9, 15}));
    EXPECT_EQ(values[50], 50);
    EXPECT_EQ(values[75], 55);
    EXPECT_EQ(values[99], 99);
}

TEST_F(LevelFileTest, OnlySidesOfFiveTimesAPowerOfTwoUpTo160AreRead)
{
    for (int side = 0; side <= 330; ++side)
    {
        // Valid sides are 5 times 1, 2, 4, 8, 16 and 32; the loop runs to 330, so 320 (the next
        // doubling) and sides that need the high byte are checked too.
        const bool valid = side == 5 || side == 10 || side == 20 || side == 40 || side == 80 || side == 160;
        EXPECT_EQ(LevelFile::IsValidSide(side), valid) << side;
        // A file with an empty tile-set text and the side as two little-endian bytes.
        std::string bytes = std::string("\0", 1) + static_cast<char>(side & 0xff) + static_cast<char>(side >> 8);
        LevelFile level;
        // A valid side is followed by its tiles and two empty lists.
        const std::string tail(valid ? 2 * side * side + 9 : 64, '\0');
        const Result result = ReadBytes(bytes + tail, level);
        EXPECT_EQ(result == Result::BAD_SIDE, !valid) << side;
        EXPECT_EQ(result == Result::LOADED, valid) << side;
    }
    // Write refuses the same sides even with a matching side*side grid, including side 0 with no
    // tiles.
    for (int side : {0, 7, 15, 30, 320})
    {
        LevelFile level = SampleLevel(10);
        level.m_side = side;
        level.m_tiles.assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
        EXPECT_FALSE(level.Write("refused.lvl")) << side;
    }
    LevelFile wrongGrid = SampleLevel(10);
    // One tile short of 100: Write checks the grid size against the side.
    wrongGrid.m_tiles.pop_back();
    EXPECT_FALSE(wrongGrid.Write("refused.lvl"));
    // None of the refused writes creates the file.
    EXPECT_FALSE(std::filesystem::exists("refused.lvl"));
}

// Every prefix of a good file: short of the tile stream it is refused;
// inside the object lists it keeps exactly the records that are whole.
TEST_F(LevelFileTest, ATruncatedFileIsRefusedOrCutAtEveryLength)
{
    const LevelFile full = SampleLevel(10);
    const std::string bytes = Bytes(full);
    // Header plus 100 two-byte tiles for side 10; any shorter prefix, length 0 included, gives
    // SHORT_TILES.
    const size_t tilesEnd = 1 + full.m_tileSet.size() + 2 + 200;
    size_t lastEntities = 0;
    size_t lastEnemies = 0;
    // The length stops one below the full size, so every prefix is incomplete; the longest lacks
    // only the last byte of the second enemy.
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        SCOPED_TRACE(length);
        LevelFile level;
        const Result result = ReadBytes(bytes.substr(0, length), level);
        if (length < tilesEnd)
        {
            EXPECT_EQ(result, Result::SHORT_TILES);
            continue;
        }
        // From the end of the tiles on, Read keeps what it got and reports CUT_SHORT.
        ASSERT_EQ(result, Result::CUT_SHORT);
        EXPECT_EQ(level.m_tiles, full.m_tiles);
        ASSERT_LE(level.m_entities.size(), full.m_entities.size());
        ASSERT_LE(level.m_enemies.size(), full.m_enemies.size());
        // A longer prefix never loses records: the counts only grow.
        EXPECT_GE(level.m_entities.size(), lastEntities);
        EXPECT_GE(level.m_enemies.size(), lastEnemies);
        // Enemies come after the entity list, so reading any enemy means both entities were whole.
        if (!level.m_enemies.empty())
        {
            EXPECT_EQ(level.m_entities.size(), full.m_entities.size());
        }
        for (size_t i = 0; i < level.m_entities.size(); ++i)
            EXPECT_EQ(level.m_entities[i].m_bitmap, full.m_entities[i].m_bitmap);
        for (size_t i = 0; i < level.m_enemies.size(); ++i)
            EXPECT_EQ(level.m_enemies[i].m_name, full.m_enemies[i].m_name);
        lastEntities = level.m_entities.size();
        lastEnemies = level.m_enemies.size();
    }
    // At the longest prefix both entities and the first enemy are complete; the second enemy, cut
    // in its last byte, is dropped.
    EXPECT_EQ(lastEntities, 2u);
    EXPECT_EQ(lastEnemies, 1u);
}

TEST_F(LevelFileTest, HugeCountsKeepOnlyTheRecordsThatAreThere)
{
    LevelFile level = SampleLevel(5);
    level.m_enemies.clear();
    std::string bytes = Bytes(level);
    // Side 5 gives 50 tile bytes, so the entity count directly follows the header and tiles.
    const size_t entityCountAt = 1 + level.m_tileSet.size() + 2 + 50;
    // A count of 0xFFFFFFFF: Read must stop at the end of the file instead of trusting it.
    bytes.replace(entityCountAt, 4, std::string("\xff\xff\xff\xff", 4));
    LevelFile read;
    // After the two real entities, the sound byte and the four zero enemy-count bytes start a
    // third entity with two empty texts. Only three bytes remain for its x, so it is cut.
    EXPECT_EQ(ReadBytes(bytes, read), Result::CUT_SHORT);
    EXPECT_EQ(read.m_entities.size(), 2u);
    EXPECT_TRUE(read.m_enemies.empty());

    // The same with the enemy count, after a complete entity list.
    bytes = Bytes(level);
    // With the enemy list empty, the file ends in the enemy count; it becomes 0x80000000, with the
    // top bit set.
    bytes.replace(bytes.size() - 4, 4, std::string("\x00\x00\x00\x80", 4));
    // One whole enemy: digits 042, name abc, and eight bytes for x and y. A second enemy would
    // need more bytes, so Read stops after one.
    bytes += std::string("042\x03"
                         "abc",
                         7) +
             std::string(8, '\x01');
    EXPECT_EQ(ReadBytes(bytes, read), Result::CUT_SHORT);
    ASSERT_EQ(read.m_enemies.size(), 1u);
    EXPECT_EQ(read.m_enemies[0].m_name, "abc");
    EXPECT_EQ(LevelFile::EnemyNumber(read.m_enemies[0].m_digits), 42);
}

TEST_F(LevelFileTest, SoundFlagAndOddEnemyDigitsAreKeptAsStored)
{
    LevelFile level = SampleLevel(5);
    // A nonzero sound byte and digits that are not all numeric must both survive a round trip
    // unchanged.
    level.m_soundFlag = 1;
    level.m_enemies[0].m_digits = "9x\x01";
    ASSERT_TRUE(level.Write("odd.lvl"));
    LevelFile read;
    ASSERT_EQ(read.Read("odd.lvl"), Result::LOADED);
    ExpectSame(level, read);
}

TEST(LevelFileDigits, EnemyNumbersConvertBothWays)
{
    // EnemyDigits pads to three digits with zeros and keeps only the first three characters of a
    // longer number: 1234 becomes 123.
    const std::pair<int, const char*> numbers[] = {{0, "000"}, {7, "007"}, {42, "042"}, {123, "123"}, {1234, "123"}};
    for (auto [number, digits] : numbers)
        EXPECT_EQ(LevelFile::EnemyDigits(number), digits) << number;
    // EnemyNumber reads an optional sign and leading decimal digits and stops at the first other
    // character; with no digits it gives 0, as with three NUL bytes.
    const std::pair<std::string, int> texts[] = {{"007", 7},   {"12x", 12}, {"abc", 0},
                                                 {"-12", -12}, {"+5a", 5},  {std::string("\0\0\0", 3), 0}};
    for (const auto& [digits, number] : texts)
        EXPECT_EQ(LevelFile::EnemyNumber(digits), number) << digits;
}

TEST_F(LevelFileTest, TextsLongerThanALengthByteFailTheWriteAndTouchNothing)
{
    MakeFile("kept.lvl", "old level");
    // A length byte holds at most 255, so 255 characters must write and 256 must fail.
    const std::string longest(255, 'a');
    const std::string tooLong(256, 'a');
    using Edit = void (*)(LevelFile&, const std::string&);
    const Edit edits[] = {
        [](LevelFile& l, const std::string& t) { l.m_tileSet = t; },
        [](LevelFile& l, const std::string& t) { l.m_entities[1].m_name = t; },
        [](LevelFile& l, const std::string& t) { l.m_entities[0].m_bitmap = t; },
        [](LevelFile& l, const std::string& t) { l.m_enemies[1].m_name = t; },
    };
    for (Edit edit : edits)
    {
        LevelFile level = SampleLevel(5);
        edit(level, tooLong);
        // The failed write leaves the old contents of kept.lvl untouched.
        EXPECT_FALSE(level.Write("kept.lvl"));
        EXPECT_EQ(ReadFile("kept.lvl"), "old level");
        // The same level then gets the 255-character text and must round trip.
        edit(level, longest);
        ASSERT_TRUE(level.Write("long.lvl"));
        LevelFile read;
        ASSERT_EQ(read.Read("long.lvl"), Result::LOADED);
        ExpectSame(level, read);
    }
    LevelFile level = SampleLevel(5);
    // Enemy digits are stored as exactly three bytes, so a two-character text also fails the
    // write.
    level.m_enemies[0].m_digits = "07";
    EXPECT_FALSE(level.Write("kept.lvl"));
    EXPECT_EQ(ReadFile("kept.lvl"), "old level");
}

// A file-size limit makes the disk "fill up" part-way through the write.
TEST_F(LevelFileTest, AFailedSaveLeavesTheOldFileWhole)
{
    MakeFile("level.lvl", "the old level");
    // Side 160 means 51200 tile bytes, far past the 4096-byte limit, so the write fails part-way.
    const LevelFile level = SampleLevel(160);

    bool written = true;
    {
        // The limit is scoped so that it is lifted again before the later writes and checks.
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsActive());
        written = level.Write("level.lvl");
    }

    EXPECT_FALSE(written);
    // The old file must still hold its previous contents after the failed write.
    EXPECT_EQ(ReadFile("level.lvl"), "the old level");
    EXPECT_FALSE(level.Write("no such folder/level.lvl"));
    LevelFile missing;
    // A missing file gives NOT_OPENED, while an existing empty file gives SHORT_TILES.
    EXPECT_EQ(missing.Read("no such file.lvl"), Result::NOT_OPENED);
}
} // namespace

namespace
{
// A text ends at its first NUL byte, as the game has always read it: the
// rest of the stored bytes is skipped, the next field read whole, and what
// is read writes back and reads again to the same bytes.
TEST_F(LevelFileTest, TextsEndAtTheirFirstNul)
{
    using namespace std::string_literals;
    LevelFile level = SampleLevel(10);
    level.m_tileSet = "Art\\nebula000.bmp\0old"s;
    // NULs sit inside names and bitmaps, including one at the very start of a name and two at the
    // end of a bitmap.
    level.m_entities = {{"ga\0te"s, "crate.bmp\0\0"s, 64, 128}, {"\0hidden"s, "beacon.bmp", 5, 6}};
    level.m_enemies = {{"0\0"
                        "7"s,
                        "lead\0er"s, 300, 400}};
    LevelFile read;
    ASSERT_EQ(ReadBytes(Bytes(level), read), Result::LOADED);
    EXPECT_EQ(read.m_tileSet, "Art\\nebula000.bmp");
    ASSERT_EQ(read.m_entities.size(), 2u);
    EXPECT_EQ(read.m_entities[0].m_name, "ga");
    EXPECT_EQ(read.m_entities[0].m_bitmap, "crate.bmp");
    EXPECT_EQ(read.m_entities[1].m_name, "");
    EXPECT_EQ(read.m_entities[1].m_bitmap, "beacon.bmp");
    // Reading the right x after a cut name shows that the skipped bytes were consumed by their
    // length byte, not by the NUL.
    EXPECT_EQ(read.m_entities[1].m_x, 5);
    ASSERT_EQ(read.m_enemies.size(), 1u);
    EXPECT_EQ(read.m_enemies[0].m_name, "lead");
    // The number is three stored bytes, not a text: kept whole.
    EXPECT_EQ(read.m_enemies[0].m_digits, "0\0"
                                          "7"s);
    EXPECT_EQ(read.m_enemies[0].m_y, 400);

    // Writes back the shortened texts; reading and writing that file again must give the same
    // bytes.
    const std::string once = Bytes(read);
    LevelFile again;
    ASSERT_EQ(ReadBytes(once, again), Result::LOADED);
    EXPECT_EQ(Bytes(again), once);
}
} // namespace
