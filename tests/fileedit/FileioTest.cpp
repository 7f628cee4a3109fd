/*
 * Tests the enemy record file and the single-value file class it is built on, all inside a scratch
 * folder. Expected bytes come from EnemyBytes. Fill and ExpectRecord copy or compare its ten
 * fields against the CNmeFile members, so a test can save a record and check the raw bytes, or
 * load bytes and check the fields. Entries lists the folder after a save, a failed save or an
 * abandoned write, to show that no second file appeared. The CZephraneFile tests fix the rules the
 * record code depends on: written bytes only appear on close, reads throw CZF_ReadError when
 * nothing readable is open, and text longer than 255 characters is refused.
 */
#include "EnemyBytes.h"

#include "formats/Fileio.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{
class RecordFileTest : public ScratchFolder
{
protected:
    // Every entry of the scratch folder, to see that nothing was left behind.
    std::vector<std::string> Entries() const
    {
        // Only direct entries are listed, so a save into a subfolder shows up as just that
        // folder's name.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted before the tests compare them
        // with a vector literal.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The values sit at the edges of their fields. maxAccel 65535 is the largest two-byte value,
    // and shields 3000000000 does not fit a signed 32-bit int. The image name is 18 characters (8
    // + 1 + 9), which gives the first byte 0x12.
    static EnemyBytes Ship1()
    {
        EnemyBytes enemy;
        enemy.image = "Entities\\ship1.bmp";
        enemy.minSpeed = 100;
        enemy.maxSpeed = 4464;
        enemy.maxAccel = 65535;
        enemy.rotInc = 90;
        enemy.weapon = "Laser";
        enemy.health = 300000;
        enemy.shields = 3000000000u;
        enemy.ai = 1;
        enemy.faction = 0;
        return enemy;
    }

    static void Fill(CNmeFile& p_record, const EnemyBytes& p_enemy)
    {
        p_record.m_image = p_enemy.image;
        p_record.m_minSpeed = p_enemy.minSpeed;
        p_record.m_maxSpeed = p_enemy.maxSpeed;
        p_record.m_maxAccel = p_enemy.maxAccel;
        p_record.m_rotInc = p_enemy.rotInc;
        p_record.m_weapon = p_enemy.weapon;
        p_record.m_health = p_enemy.health;
        p_record.m_shields = p_enemy.shields;
        p_record.m_ai = p_enemy.ai;
        p_record.m_faction = p_enemy.faction;
    }

    static void ExpectRecord(const CNmeFile& p_record, const EnemyBytes& p_enemy)
    {
        EXPECT_EQ(p_record.m_image, p_enemy.image);
        EXPECT_EQ(p_record.m_minSpeed, p_enemy.minSpeed);
        EXPECT_EQ(p_record.m_maxSpeed, p_enemy.maxSpeed);
        EXPECT_EQ(p_record.m_maxAccel, p_enemy.maxAccel);
        EXPECT_EQ(p_record.m_rotInc, p_enemy.rotInc);
        EXPECT_EQ(p_record.m_weapon, p_enemy.weapon);
        EXPECT_EQ(p_record.m_health, p_enemy.health);
        EXPECT_EQ(p_record.m_shields, p_enemy.shields);
        EXPECT_EQ(p_record.m_ai, p_enemy.ai);
        EXPECT_EQ(p_record.m_faction, p_enemy.faction);
    }
};
}

// A default record is 19 zero bytes and then faction 1: the image length byte, four two-byte
// speeds, the weapon length byte, two four-byte values and the AI byte (1 + 8 + 1 + 8 + 1 = 19).
TEST_F(RecordFileTest, ADefaultRecordIsTwentyBytesAndComesBack)
{
    CNmeFile record;
    ASSERT_TRUE(record.save("default.nme"));
    EXPECT_EQ(ReadFile("default.nme"), std::string(19, '\0') + "\x01");

    CNmeFile loaded;
    // These are set to values other than the defaults, so the check below proves that load
    // overwrote them.
    loaded.m_faction = 0;
    loaded.m_weapon = "old";
    ASSERT_TRUE(loaded.load("default.nme"));
    ExpectRecord(loaded, EnemyBytes());
}

TEST_F(RecordFileTest, WritesTheGameRecordByteForByteAndReadsItBack)
{
    CNmeFile record;
    Fill(record, Ship1());
    ASSERT_TRUE(record.save("ship1.nme"));

    const std::string bytes = ReadFile("ship1.nme");
    // 43 = 1 + 18 image bytes + 8 speed bytes + 1 + 5 weapon bytes + 4 health + 4 shields + 1 AI +
    // 1 faction. Health therefore starts at offset 33.
    ASSERT_EQ(bytes.size(), 43u);
    EXPECT_EQ(bytes[0], '\x12');
    // Health 300000, least significant byte first, right after the weapon.
    EXPECT_EQ(bytes.substr(33, 4), std::string("\xE0\x93\x04\x00", 4));
    EXPECT_EQ(bytes, Ship1().Bytes());

    CNmeFile loaded;
    ASSERT_TRUE(loaded.load("ship1.nme"));
    ExpectRecord(loaded, Ship1());
}

TEST_F(RecordFileTest, AFileEndingInsideTheTenFieldsDoesNotLoad)
{
    const std::string whole = Ship1().Bytes();
    // Every prefix, from empty to one byte short, must fail to load.
    for (size_t length = 0; length < whole.size(); ++length)
    {
        SCOPED_TRACE(length);
        MakeFile("cut.nme", whole.substr(0, length));
        CNmeFile record;
        record.m_faction = 7;
        EXPECT_FALSE(record.load("cut.nme"));
        // What was read stays; the faction waits for the whole record.
        EXPECT_EQ(record.m_faction, 7);
        // From 21 bytes on, the file holds the image length byte, all 18 image characters and the
        // two-byte minimum speed. In that case the image name is expected to survive the failed
        // load.
        if (length >= 21)
        {
            EXPECT_EQ(record.m_image, "Entities\\ship1.bmp");
        }
    }

    // One byte short: everything up to the AI index was read.
    MakeFile("cut.nme", whole.substr(0, 42));
    // 42 bytes stop just before the faction. A fresh record keeps its default faction of 1, while
    // everything before it holds the file's values.
    CNmeFile record;
    EXPECT_FALSE(record.load("cut.nme"));
    EXPECT_EQ(record.m_shields, 3000000000u);
    EXPECT_EQ(record.m_ai, 1);
    EXPECT_EQ(record.m_faction, 1);
}

TEST_F(RecordFileTest, AWholeEnemyFileLoadsItsTenFieldsAndSavesOnlyThose)
{
    // The box fields the game reads after the faction: (-20, -15), 40 x 30.
    const std::string full = Ship1().Bytes() + std::string("\xEC\xFF\xF1\xFF\x28\x00\x1E\x00", 8);
    MakeFile("full.nme", full);
    CNmeFile record;
    ASSERT_TRUE(record.load("full.nme"));
    ExpectRecord(record, Ship1());
    ASSERT_TRUE(record.save("full.nme"));
    EXPECT_EQ(ReadFile("full.nme"), Ship1().Bytes());
}

TEST_F(RecordFileTest, PathsAreFoundWhateverTheirCaseAndSeparators)
{
    // The file is made with one spelling and read and written through others: backslashes, and
    // different letter case in both folder and file name.
    MakeFile("Entity/Air000.nme", Ship1().Bytes());
    CNmeFile record;
    ASSERT_TRUE(record.load("entity\\AIR000.nme"));
    ExpectRecord(record, Ship1());

    // A save through such a name replaces the file that is there.
    record.m_health = 5;
    ASSERT_TRUE(record.save("ENTITY\\air000.NME"));
    EnemyBytes changed = Ship1();
    changed.health = 5;
    EXPECT_EQ(ReadFile("Entity/Air000.nme"), changed.Bytes());
    // The folder still holds only Entity. The save found the existing file and did not make a
    // second one under the spelling it was given.
    EXPECT_EQ(Entries(), std::vector<std::string>{"Entity"});
}

TEST_F(RecordFileTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    CNmeFile record;
    Fill(record, Ship1());
    // Each call is expected to fail: a folder that does not exist, a system folder, and an empty
    // name.
    EXPECT_FALSE(record.save("missing/folder/x.nme"));
    EXPECT_FALSE(record.save("/proc/x.nme"));
    EXPECT_FALSE(record.save(""));

    // Texts that a length byte cannot announce are refused before the file is touched.
    MakeFile("kept.nme", "old bytes");
    // 256 is one more than a single length byte can hold, for either text.
    record.m_image = std::string(256, 'i');
    EXPECT_FALSE(record.save("kept.nme"));
    record.m_image = "ok";
    record.m_weapon = std::string(256, 'w');
    EXPECT_FALSE(record.save("kept.nme"));
    EXPECT_EQ(ReadFile("kept.nme"), "old bytes");

    record.m_image = std::string(255, 'i');
    record.m_weapon = std::string(255, 'w');
    EXPECT_TRUE(record.save("kept.nme"));
    // 530 bytes: the 20 fixed bytes of a default record plus 255 characters of each text.
    EXPECT_EQ(ReadFile("kept.nme").size(), 20u + 255u + 255u);
    // Nothing besides the saved file remains in the folder.
    EXPECT_EQ(Entries(), std::vector<std::string>{"kept.nme"});
}

TEST_F(RecordFileTest, SingleValuesFollowTheFileRules)
{
    CZephraneFile file;
    // Nothing open: writes answer false, reads throw.
    EXPECT_FALSE(file.writeByte(1));
    EXPECT_FALSE(file.writeString("abc"));
    EXPECT_THROW(file.readByte(), CZF_ReadError);
    EXPECT_THROW(file.readString(), CZF_ReadError);
    // Closing with nothing open still answers true.
    EXPECT_TRUE(file.close());

    ASSERT_TRUE(file.openWrite("values.bin"));
    EXPECT_TRUE(file.writeShort(0xBEEF));
    EXPECT_TRUE(file.writeLong(0x01020304));
    // An empty text writes its length byte and answers false.
    EXPECT_FALSE(file.writeString(""));
    EXPECT_TRUE(file.writeString("hi"));
    // A reader that writes nothing: the file is not readable while being written.
    EXPECT_THROW(file.readByte(), CZF_ReadError);
    // Not there until closed.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "values.bin"));
    EXPECT_TRUE(file.close());
    // The short is written as EF BE and the long as 04 03 02 01, least significant byte first. The
    // empty text is its length byte 00 alone, and "hi" is 02 followed by the two characters.
    EXPECT_EQ(ReadFile("values.bin"), std::string("\xEF\xBE\x04\x03\x02\x01\x00\x02hi", 10));

    ASSERT_TRUE(file.openRead("values.bin"));
    EXPECT_EQ(file.readShort(), 0xBEEF);
    EXPECT_EQ(file.readLong(), 0x01020304u);
    EXPECT_STREQ(file.readString(), "");
    EXPECT_STREQ(file.readString(), "hi");
    EXPECT_THROW(file.readByte(), CZF_ReadError);
    // A failed open leaves the file with nothing to read, even though a read was open just before.
    EXPECT_FALSE(file.openRead("absent.bin"));
    EXPECT_THROW(file.readByte(), CZF_ReadError);
}

// The file object goes out of scope without close. The old content stays and no other entry is
// left in the folder.
TEST_F(RecordFileTest, AWriteNeverClosedLeavesTheOldFile)
{
    MakeFile("old.nme", "old");
    {
        CZephraneFile file;
        ASSERT_TRUE(file.openWrite("old.nme"));
        file.writeLong(1);
    }
    EXPECT_EQ(ReadFile("old.nme"), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"old.nme"});
}
