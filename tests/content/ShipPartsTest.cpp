/*
 * Checks the part catalogue built from the generated game data against the data files themselves.
 * Each test starts by switching the working folder to ZEP_DATA_DIR and building a fresh
 * PartCatalog, and ends by destroying it and switching back. NamesOf reads each kind's part names
 * straight out of the files, so the tests can check that the catalogue holds every file's part
 * under that name. The tests cover per-kind counts and the new pilot's default parts, names that
 * are unique across all kinds, and each hull's complete set of frames. They also cover each hull's
 * brighter left side and each power plant's picture.
 */
#include "FileParsers.h"

#include "engine/draw/Image.h"
#include "world/parts/Engine.h"
#include "world/parts/Hull.h"
#include "world/ships/PartCatalog.h"
#include "world/ships/PilotProfile.h"
#include "world/parts/PowerPlant.h"
#include "world/parts/ShieldGenerator.h"
#include "world/weapons/Weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Pixels equal to KEY are a picture's transparent colour key: every hull frame must contain some,
// and the brightness test skips them.
const uint32_t KEY = 0xFF00FF00u;
// Turning frames are numbered from 0000 to TURN_GRADES - 1, so with 4 each turning kind has grades
// 0 to 3, and a grade 4 file must not exist.
constexpr int TURN_GRADES = 4;

// The catalogue as the game builds it in the generated data folder.
class GeneratedParts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old folder is kept so TearDown can return to it; the catalogue is built only after
        // the switch, so any relative path it opens resolves inside the data folder.
        m_oldFolder = fs::current_path();
        fs::current_path(ZEP_DATA_DIR);
        m_catalog = std::make_unique<PartCatalog>();
    }

    void TearDown() override
    {
        // The catalogue is destroyed before the folder is restored, which undoes SetUp's steps in
        // reverse order.
        m_catalog.reset();
        fs::current_path(m_oldFolder);
    }

    // A game path ("Art\ships\x") as the generated file's path.
    static std::string FileOf(std::string p_gamePath)
    {
        // For example, "Art\ships\x" becomes "Art/ships/x" and is then joined under ZEP_DATA_DIR.
        std::replace(p_gamePath.begin(), p_gamePath.end(), '\\', '/');
        return (fs::path(ZEP_DATA_DIR) / p_gamePath).string();
    }

    static testing::AssertionResult Parses(const std::string& p_path, ParsedBmp& p_bmp)
    {
        if (ParseBmp(ReadWholeFile(p_path), p_bmp))
            return testing::AssertionSuccess();
        // Returning an AssertionResult means a failed ASSERT_TRUE(Parses(...)) reports the path
        // and the parser's own error text.
        return testing::AssertionFailure() << p_path << ": " << p_bmp.error;
    }

    // Every part of a kind that came from a file, found again by its name.
    std::vector<const Part*> PartsOf(int p_kind, const std::vector<std::string>& p_names) const
    {
        // A name the catalogue lacks gives a null entry rather than being dropped, so the result
        // stays aligned with p_names.
        std::vector<const Part*> parts;
        for (const std::string& name : p_names)
            parts.push_back(m_catalog->Find(name.c_str(), p_kind));
        return parts;
    }

    fs::path m_oldFolder;
    std::unique_ptr<PartCatalog> m_catalog;
};

// Reads the names of a kind's files straight from the files.
std::vector<std::string> NamesOf(const char* p_template, size_t p_nameOffset)
{
    std::vector<std::string> names;
    std::string path = p_template;
    std::replace(path.begin(), path.end(), '\\', '/');
    // The template itself names the first file, and NextFileName is applied to path after each
    // read, for as many files as CountFiles reports.
    for (int i = 0; i < PartCatalog::CountFiles(p_template); ++i)
    {
        const std::vector<uint8_t> bytes = ReadWholeFile((fs::path(ZEP_DATA_DIR) / path).string());
        if (bytes.size() > p_nameOffset)
        {
            // Each name is a length byte followed by its characters. With offset 0 the first such
            // string is taken. Otherwise the first string is skipped: for the bytes
            // {3,'a','b','c',2,'x','y'}, offset is 1 + 3 = 4, and the name is the 2 bytes after
            // it, "xy". A file no longer than p_nameOffset adds no name.
            const size_t offset = p_nameOffset == 0 ? 0 : 1 + bytes[0];
            names.emplace_back(bytes.begin() + offset + 1, bytes.begin() + offset + 1 + bytes[offset]);
        }
        PartCatalog::NextFileName(path);
    }
    return names;
}

TEST_F(GeneratedParts, EveryKindIsStockedAndANewPilotsPartsAreThere)
{
    EXPECT_GE(m_catalog->GetCount(Part::HULL), 3);
    EXPECT_GE(m_catalog->GetCount(Part::ENGINE), 3);
    EXPECT_GE(m_catalog->GetCount(Part::SHIELD_GENERATOR), 3);
    EXPECT_GE(m_catalog->GetCount(Part::POWER_PLANT), 3);
    // The weapon count is exact, while the other kinds only need at least three parts.
    EXPECT_EQ(m_catalog->GetCount(Part::WEAPON), 1);
    EXPECT_NE(m_catalog->Find(PilotProfile::DEFAULT_HULL, Part::HULL), nullptr);
    EXPECT_NE(m_catalog->Find(PilotProfile::DEFAULT_ENGINE, Part::ENGINE), nullptr);
    EXPECT_NE(m_catalog->Find(PilotProfile::DEFAULT_SHIELD, Part::SHIELD_GENERATOR), nullptr);
    EXPECT_NE(m_catalog->Find(PilotProfile::DEFAULT_WEAPON, Part::WEAPON), nullptr);
}

TEST_F(GeneratedParts, NamesAreUniqueAcrossAllKinds)
{
    // Power plants store their picture's name first, the others their own name.
    const std::pair<int, size_t> kinds[] = {
        {Part::HULL, 0}, {Part::ENGINE, 0}, {Part::SHIELD_GENERATOR, 0}, {Part::POWER_PLANT, 1}};
    // Weapon names come from Weapon::NAMES and not from files, so they are seeded here and any
    // file part that reuses one fails the uniqueness check.
    std::set<std::string> seen(std::begin(Weapon::NAMES), std::end(Weapon::NAMES));
    for (const auto& [kind, nameOffset] : kinds)
    {
        const std::vector<std::string> names = NamesOf(PartCatalog::TEMPLATES[kind], nameOffset);
        // Equal counts show that every file yielded a name and that the catalogue holds no part
        // without a file.
        EXPECT_EQ(static_cast<int>(names.size()), m_catalog->GetCount(kind));
        for (const std::string& name : names)
        {
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(seen.insert(name).second) << name << " is used twice";
            const Part* part = m_catalog->Find(name.c_str(), kind);
            // ASSERT stops the test here because part is dereferenced on the next line.
            ASSERT_NE(part, nullptr) << name;
            EXPECT_GT(part->GetPrice(), 0) << name;
        }
    }
}

TEST_F(GeneratedParts, EveryHullHasItsCompleteSetOfFrames)
{
    const std::vector<std::string> names = NamesOf(PartCatalog::TEMPLATES[Part::HULL], 0);
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const auto* hull = static_cast<const Hull*>(m_catalog->Find(name.c_str(), Part::HULL));
        ASSERT_NE(hull, nullptr);
        const HullData& data = hull->GetData();
        EXPECT_GT(data.armour, 0);
        EXPECT_GT(data.maxRotation, 0);
        const std::string base = FileOf(data.imageBase);

        // The two stills plus four turning kinds for each of grades 0 to 3 make 2 + 4 x 4 = 18
        // files, and all must parse.
        std::vector<std::string> frames = {base + "_short_still0000.bmp", base + "_long_still0000.bmp"};
        for (int grade = 0; grade <= TURN_GRADES; ++grade)
        {
            for (const char* kind : {"_short_left", "_long_left", "_short_right", "_long_right"})
            {
                char suffix[32];
                std::snprintf(suffix, sizeof suffix, "%s%04d.bmp", kind, grade);
                if (grade < TURN_GRADES)
                    frames.push_back(base + suffix);
                else
                    EXPECT_FALSE(fs::exists(base + suffix)) << "the grades end at " << TURN_GRADES;
            }
        }

        ParsedBmp still;
        // The short still is the reference: every other frame must match its size and differ from
        // its pixels.
        ASSERT_TRUE(Parses(frames[0], still));
        for (const std::string& frame : frames)
        {
            ParsedBmp bmp;
            ASSERT_TRUE(Parses(frame, bmp));
            EXPECT_EQ(bmp.bitsPerPixel, 24) << frame;
            EXPECT_EQ(bmp.width, still.width) << frame;
            EXPECT_EQ(bmp.height, still.height) << frame;
            EXPECT_TRUE(std::count(bmp.pixels.begin(), bmp.pixels.end(), KEY) > 0) << frame << " has no key";
            // Only the reference frame skips the pixel comparison, so the long still must also
            // differ from the short one.
            if (frame != frames[0])
            {
                EXPECT_NE(bmp.pixels, still.pixels) << frame << " looks like the still frame";
            }
        }

        // Mount points and the collision box lie on the picture.
        for (int slot = 0; slot < HullData::MOUNT_POINTS; ++slot)
        {
            // Mount coordinates are checked only against the upper edge, while the collision box
            // is checked on both sides.
            EXPECT_LT(hull->GetMountX(slot), still.width);
            EXPECT_LT(hull->GetMountY(slot), still.height);
        }
        EXPECT_GE(data.boxX, 0);
        EXPECT_GE(data.boxY, 0);
        EXPECT_LE(data.boxX + data.boxWidth, still.width);
        EXPECT_LE(data.boxY + data.boxHeight, still.height);
    }
}

// The hulls are lit from the upper left: the left half of a hull is clearly
// brighter than its right half.
TEST_F(GeneratedParts, HullsHaveALightSide)
{
    for (const std::string& name : NamesOf(PartCatalog::TEMPLATES[Part::HULL], 0))
    {
        const auto* hull = static_cast<const Hull*>(m_catalog->Find(name.c_str(), Part::HULL));
        ASSERT_NE(hull, nullptr) << name;
        ParsedBmp still;
        ASSERT_TRUE(Parses(FileOf(hull->GetData().imageBase) + "_short_still0000.bmp", still));
        double light[2] = {0.0, 0.0};
        int counted[2] = {0, 0};
        // Only rows above the bottom of the collision box are measured.
        const int hullBottom = hull->GetData().boxY + hull->GetData().boxHeight;
        for (int y = 0; y < hullBottom; ++y)
        {
            for (int x = 0; x < still.width; ++x)
            {
                const uint32_t pixel = still.pixels[static_cast<size_t>(y) * still.width + x];
                // The middle column belongs to neither half. At width 64, column 32 is skipped,
                // leaving 32 columns on the left and 31 on the right; averages make the unequal
                // counts comparable.
                if (pixel == KEY || x == still.width / 2)
                    continue;
                const int side = x < still.width / 2 ? 0 : 1;
                // The brightness of one pixel is the sum of its three 8-bit channels, from 0 to
                // 765.
                light[side] += ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
                ++counted[side];
            }
        }
        ASSERT_GT(counted[0], 0) << name;
        ASSERT_GT(counted[1], 0) << name;
        // The left average must exceed the right by 20%: with a right average of 300, the left
        // needs more than 360.
        EXPECT_GT(light[0] / counted[0], 1.2 * light[1] / counted[1]) << name;
    }
}

TEST_F(GeneratedParts, PowerPlantsShowTheirPictures)
{
    // Power plant files store their picture's name first, so the part's name is read as the second
    // string.
    const std::vector<std::string> names = NamesOf(PartCatalog::TEMPLATES[Part::POWER_PLANT], 1);
    for (const std::string& name : names)
    {
        const auto* plant = static_cast<const PowerPlant*>(m_catalog->Find(name.c_str(), Part::POWER_PLANT));
        ASSERT_NE(plant, nullptr) << name;
        ParsedBmp bmp;
        EXPECT_TRUE(Parses(FileOf(plant->GetData().imageFile), bmp));
        EXPECT_NE(plant->GetImage(), nullptr) << name;
    }
}
}
