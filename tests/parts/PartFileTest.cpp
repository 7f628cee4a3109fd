/*
 * Checks that part records (hull, engine, shield generator, power plant, copilot) load from their
 * files field by field. Hull files come from WriteHullData and are checked byte by byte. The other
 * records are laid out by hand, so a writer and a reader that agree on a wrong order would still
 * be caught. Further cases cover how file names are looked up, which picture paths a power plant
 * may use, and how Load behaves when the file is missing, short or empty. Files are written
 * through the PartFolder fixture's Put and PutHull helpers.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "content/BmpWriter.h"
#include "engine/draw/Image.h"
#include "engine/draw/TextureList.h"
#include "parts/PartFixtures.h"
#include "world/parts/Copilot.h"
#include "world/parts/Engine.h"
#include "world/parts/Hull.h"
#include "world/parts/PowerPlant.h"
#include "world/parts/ShieldGenerator.h"

namespace
{
using PartFileTest = PartFolder;

TEST_F(PartFileTest, HullFileHoldsItsFieldsAtTheirOffsetsAndLoadsBack)
{
    HullData data;
    data.name = "Cargo Hull";
    data.imageBase = "Art\\ships\\cargo_hull"; // 20 characters
    data.price = 0x01020304;
    data.armour = -7;
    data.maxRotation = 200;
    // Each slot gets its own x and y, so a slot read from the wrong place or an x and y swapped
    // would fail the checks below.
    for (int slot = 0; slot < HullData::MOUNT_POINTS; ++slot)
        data.mounts[slot] = {static_cast<uint16_t>(10 + slot), static_cast<uint16_t>(40 + slot)};
    data.boxX = -3;
    data.boxY = 4;
    data.boxWidth = 60;
    data.boxHeight = 58;
    // The name is given with backslashes, but Get below reads it with slashes, so the writer
    // stores it as nested folders.
    ASSERT_TRUE(WriteHullData(data, "GOB\\Parts\\hull000.hul"));

    const Bytes bytes = Get("GOB/Parts/hull000.hul");
    // A length byte plus 10 characters of name, then a length byte plus 20 characters of image
    // base, make 32 bytes; 34 bytes of fixed fields follow and end with the box height.
    ASSERT_EQ(bytes.size(), 66u);
    EXPECT_EQ(bytes[0], 10);
    EXPECT_EQ(bytes[11], 20);
    // The price offset is the two length bytes plus the two texts: 2 + 10 + 20 = 32.
    const size_t price = 2 + 10 + 20;
    // Fields are little-endian, so 0x01020304 is stored lowest byte first.
    EXPECT_EQ((Bytes{bytes.begin() + price, bytes.begin() + price + 4}), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(bytes[price + 8], 200);   // rotation
    EXPECT_EQ(bytes[price + 10], 10);   // slot 0 x
    EXPECT_EQ(bytes[price + 12], 40);   // slot 0 y
    // The box fields take two bytes each: x at +26, y at +28, width at +30 and height at +32,
    // which ends the file at 32 + 34 = 66.
    EXPECT_EQ(bytes[price + 26], 0xFD); // box x, low byte of -3
    EXPECT_EQ(bytes[price + 32], 58);   // box height

    Hull hull;
    // The file on disk is "GOB/Parts/hull000.hul", so a name differing in case and separators must
    // still be found.
    ASSERT_TRUE(hull.Load("gob\\parts\\HULL000.HUL"));
    EXPECT_STREQ(hull.GetName(), "Cargo Hull");
    EXPECT_EQ(hull.GetPrice(), 0x01020304);
    EXPECT_EQ(hull.GetType(), Part::HULL);
    EXPECT_EQ(hull.GetData().imageBase, data.imageBase);
    EXPECT_EQ(hull.GetData().armour, -7);
    EXPECT_EQ(hull.GetData().boxX, -3);
    EXPECT_EQ(hull.GetData().boxHeight, 58);
    for (int slot = 0; slot < HullData::MOUNT_POINTS; ++slot)
    {
        EXPECT_EQ(hull.GetMountX(slot), 10 + slot);
        EXPECT_EQ(hull.GetMountY(slot), 40 + slot);
    }
}

// Hand-made files pin the field order of each record independently of the
// writers.
TEST_F(PartFileTest, EngineShieldAndPowerPlantReadTheirFieldsInFileOrder)
{
    // Name length 3 with "Jet", a 4-byte price 0x2710 = 10000, then 2-byte fields: minSpeed 40,
    // maxSpeed 0x012C = 300, maxAcceleration 90.
    Put("engine000.eng", {3, 'J', 'e', 't', 0x10, 0x27, 0, 0, 40, 0, 0x2C, 0x01, 90, 0});
    Engine engine;
    ASSERT_TRUE(engine.Load("engine000.eng"));
    EXPECT_STREQ(engine.GetName(), "Jet");
    EXPECT_EQ(engine.GetPrice(), 10000);
    EXPECT_EQ(engine.GetData().minSpeed, 40);
    EXPECT_EQ(engine.GetData().maxSpeed, 300);
    EXPECT_EQ(engine.GetData().maxAcceleration, 90);
    EXPECT_EQ(engine.GetType(), Part::ENGINE);

    // A 4-byte price 0x03E8 = 1000, then a 4-byte strength whose FF bytes read as -1 when signed,
    // then a 2-byte absorption.
    Put("shield000.sgr", {2, 'S', 'h', 0xE8, 0x03, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 7, 0});
    ShieldGenerator shield;
    ASSERT_TRUE(shield.Load("shield000.sgr"));
    EXPECT_STREQ(shield.GetName(), "Sh");
    EXPECT_EQ(shield.GetPrice(), 1000);
    EXPECT_EQ(shield.GetData().strength, -1);
    EXPECT_EQ(shield.GetData().absorption, 7);
    EXPECT_EQ(shield.GetType(), Part::SHIELD_GENERATOR);

    // Unlike the other records, the power plant's picture name ("p") comes before its name ("PP").
    // Then come a 4-byte number 5, price 0x4E20 = 20000, a 4-byte extra of 9 and two single bytes.
    Put("plant000.pwp", {1, 'p', 2, 'P', 'P', 5, 0, 0, 0, 0x20, 0x4E, 0, 0, 9, 0, 0, 0, 1, 2});
    PowerPlant plant;
    ASSERT_TRUE(plant.Load("plant000.pwp"));
    EXPECT_STREQ(plant.GetName(), "PP");
    EXPECT_EQ(plant.GetNumber(), 5);
    EXPECT_EQ(plant.GetPrice(), 20000);
    EXPECT_EQ(plant.GetData().imageFile, "p");
    EXPECT_EQ(plant.GetData().extra, 9);
    EXPECT_EQ(plant.GetData().extraByte2, 2);
    // No "p" picture exists, yet an image is still returned; the next test shows a missing picture
    // gives one of width 0.
    EXPECT_NE(plant.GetImage(), nullptr);
    EXPECT_EQ(plant.GetType(), Part::POWER_PLANT);
}

TEST_F(PartFileTest, APictureNamedOutsideTheDataFolderIsRefusedLikeAMissingOne)
{
    // The working folder is "data"; a bitmap lies beside it and one inside it.
    std::filesystem::create_directories("data/GOB/Parts");
    ASSERT_TRUE(BmpWriter::Write24("outside.bmp", RgbImage(4, 3, Rgb{1, 2, 3})));
    ASSERT_TRUE(BmpWriter::Write24("data/inside.bmp", RgbImage(4, 3, Rgb{1, 2, 3})));
    // The working folder becomes "data", so "outside.bmp" now lies one level up.
    ASSERT_EQ(::chdir("data"), 0);
    TextureList textures;
    // Pictures go into a local texture list for this test, and the global one is put back
    // afterwards.
    TextureList* saved = g_textureList;
    g_textureList = &textures;
    struct Case
    {
        std::string picture;
        int width;
    };
    // Only the name inside the folder loads at its real width of 4. Parent references with either
    // separator, the name PathOf gives for the outside file, and a missing file all give width 0.
    for (const Case& c : {Case{"inside.bmp", 4}, Case{"..\\outside.bmp", 0}, Case{"../outside.bmp", 0},
                          Case{PathOf("outside.bmp"), 0}, Case{"absent.bmp", 0}})
    {
        // The picture's name, then the rest of a power plant record.
        Bytes file = {1, 'p', 2, 'P', 'P', 5, 0, 0, 0, 0x20, 0x4E, 0, 0, 9, 0, 0, 0, 1, 2};
        // The two leading bytes are the picture's length byte and "p"; they are replaced by this
        // case's name with its own one-byte length in front.
        file.erase(file.begin(), file.begin() + 2);
        file.insert(file.begin(), c.picture.begin(), c.picture.end());
        file.insert(file.begin(), static_cast<unsigned char>(c.picture.size()));
        Put("plant.pwp", file);
        PowerPlant plant;
        ASSERT_TRUE(plant.Load("plant.pwp"));
        // Reading back the exact name proves the replaced length byte framed the rest of the
        // record correctly.
        ASSERT_EQ(plant.GetData().imageFile, c.picture);
        ASSERT_NE(plant.GetImage(), nullptr);
        EXPECT_EQ(plant.GetImage()->GetWidth(), c.width) << c.picture;
    }
    g_textureList = saved;
    ASSERT_EQ(::chdir(".."), 0);
}

TEST_F(PartFileTest, LoadingReplacesTheNameAndAMissingFileChangesNothing)
{
    PutHull(0, "Old Hull", 10);
    PutHull(1, "New Hull", 20);
    Hull hull;
    EXPECT_FALSE(hull.Load("GOB\\Parts\\hull009.hul"));
    // A part that has never loaded has no name at all, not an empty one.
    EXPECT_EQ(hull.GetName(), nullptr);
    EXPECT_EQ(hull.GetPrice(), 0);

    ASSERT_TRUE(hull.Load("GOB\\Parts\\hull000.hul"));
    EXPECT_STREQ(hull.GetName(), "Old Hull");
    ASSERT_TRUE(hull.Load("GOB\\Parts\\hull001.hul"));
    EXPECT_STREQ(hull.GetName(), "New Hull");
    EXPECT_EQ(hull.GetPrice(), 20);

    // A failed load leaves the previously loaded name and price in place.
    EXPECT_FALSE(hull.Load("GOB\\Parts\\hull009.hul"));
    EXPECT_STREQ(hull.GetName(), "New Hull");
    EXPECT_EQ(hull.GetPrice(), 20);

    PowerPlant plant;
    EXPECT_FALSE(plant.Load("GOB\\Parts\\powerplant000.pwp"));
    EXPECT_EQ(plant.GetName(), nullptr);
    EXPECT_EQ(plant.GetImage(), nullptr);
}

TEST_F(PartFileTest, ShortAndEmptyFilesLoadWithZerosForWhatIsMissing)
{
    // Name "Hu", the image base cut after one of its three characters.
    Put("short.hul", {2, 'H', 'u', 3, 'a'});
    Hull hull;
    // A truncated file still loads: a text keeps the characters that are there, and every field
    // after the cut reads as zero.
    ASSERT_TRUE(hull.Load("short.hul"));
    EXPECT_STREQ(hull.GetName(), "Hu");
    EXPECT_EQ(hull.GetData().imageBase, "a");
    EXPECT_EQ(hull.GetPrice(), 0);
    EXPECT_EQ(hull.GetData().boxWidth, 0);

    Put("empty.eng", {});
    Engine engine;
    ASSERT_TRUE(engine.Load("empty.eng"));
    // An existing but empty file gives an empty name rather than null, unlike the missing file in
    // the test above.
    EXPECT_STREQ(engine.GetName(), "");
    EXPECT_EQ(engine.GetData().maxSpeed, 0);
}

TEST_F(PartFileTest, CopilotsReadNothing)
{
    Copilot copilot;
    // No copilot file was ever written, yet Load succeeds and sets no name.
    EXPECT_TRUE(copilot.Load("GOB\\Parts\\copilot000.cop"));
    EXPECT_EQ(copilot.GetName(), nullptr);
    EXPECT_EQ(copilot.GetType(), Part::COPILOT);
}
}
