/*
 * Tests PartCatalog, which loads the parts of each kind from numbered files in a scratch GOB/Parts
 * folder and finds them by name and kind. NextFileName steps the three-digit number in a path, and
 * counting a kind walks from 000 until a file is missing or 999 is passed. Weapons mix built-in
 * ones that need no files with a machine gun read from the first weapon file, which
 * GetDefaultWeapon(1) also returns. The fixture's Put helpers write the part files before each
 * catalogue is built.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "parts/PartFixtures.h"
#include "world/parts/Hull.h"
#include "world/weapons/MachineGun.h"
#include "world/ships/PartCatalog.h"
#include "world/weapons/Weapon.h"

namespace
{
using PartCatalogTest = PartFolder;

TEST(PartCatalogNumbering, NextFileNameCarriesAndStopsAfter999)
{
    struct Case
    {
        const char* before;
        const char* after; // null: refused, path unchanged
    };
    // The three digits before the extension count up with carry: 009 becomes 010, and 099 becomes
    // 100.
    const Case cases[] = {
        {"GOB\\Parts\\hull000.hul", "GOB\\Parts\\hull001.hul"},
        {"GOB\\Parts\\hull009.hul", "GOB\\Parts\\hull010.hul"},
        {"GOB\\Parts\\hull099.hul", "GOB\\Parts\\hull100.hul"},
        {"GOB\\Parts\\powerplant998.pwp", "GOB\\Parts\\powerplant999.pwp"},
        {"GOB\\Parts\\hull999.hul", nullptr},
        {"x.hul", nullptr},
        {"hullabc.hul", nullptr},
    };
    for (const Case& c : cases)
    {
        std::string path = c.before;
        const bool advanced = PartCatalog::NextFileName(path);
        EXPECT_EQ(advanced, c.after != nullptr) << c.before;
        EXPECT_EQ(path, c.after != nullptr ? c.after : c.before) << c.before;
    }
}

TEST_F(PartCatalogTest, EachKindLoadsItsFilesUpToTheFirstGap)
{
    PutHull(0, "Cargo Hull");
    PutHull(1, "Dart Hull");
    // 003 follows a gap at 002, so counting stops at two hulls and Lost Hull is never loaded.
    PutHull(3, "Lost Hull");
    PutEngine(0, "Cargo Thrusters");
    PutShield(0, "Tin-foil Plating");
    PutShield(1, "Bulwark");
    PutPowerPlant(1, "Never Counted"); // no 000: the kind is empty

    PartCatalog catalog;
    EXPECT_EQ(catalog.GetCount(Part::HULL), 2);
    EXPECT_EQ(catalog.GetCount(Part::ENGINE), 1);
    EXPECT_EQ(catalog.GetCount(Part::SHIELD_GENERATOR), 2);
    EXPECT_EQ(catalog.GetCount(Part::POWER_PLANT), 0);
    // Kinds with no files at all also count zero.
    EXPECT_EQ(catalog.GetCount(Part::COPILOT), 0);
    EXPECT_EQ(catalog.GetCount(Part::WEAPON), 0);
    EXPECT_EQ(catalog.Find("Lost Hull", Part::HULL), nullptr);
    EXPECT_EQ(catalog.Find("Never Counted", Part::POWER_PLANT), nullptr);

    Part* dart = catalog.Find("Dart Hull", Part::HULL);
    ASSERT_NE(dart, nullptr);
    EXPECT_EQ(dart->GetType(), Part::HULL);
    EXPECT_STREQ(dart->GetName(), "Dart Hull");
    EXPECT_EQ(catalog.Find("Dart Hull", Part::HULL), dart); // one shared object
}

TEST_F(PartCatalogTest, FindMatchesNameWithCaseAndKind)
{
    PutHull(0, "Cargo Hull");
    // Two hulls whose names differ only in case load as separate parts.
    PutHull(1, "cargo hull");
    PutEngine(0, "Cargo Thrusters");

    PartCatalog catalog;
    Part* upper = catalog.Find("Cargo Hull", Part::HULL);
    Part* lower = catalog.Find("cargo hull", Part::HULL);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_NE(upper, lower);

    struct Miss
    {
        const char* name;
        int kind;
    };
    // Misses cover letter case, a name under another kind, null and empty names, and the kinds -1,
    // 6 and 255, under which neither a hull nor a built-in weapon is found.
    const Miss misses[] = {
        {"CARGO HULL", Part::HULL},
        {"Cargo hull", Part::HULL},
        {"Cargo Thrusters", Part::HULL},
        {"Cargo Hull", Part::ENGINE},
        {nullptr, Part::HULL},
        {"", Part::HULL},
        {"Cargo Hull", -1},
        {"Cargo Hull", 6},
        {"Laser", 6},
        {"Laser", 255},
        {"laser", Part::WEAPON},
        {"Cargo Hull", Part::WEAPON},
    };
    for (const Miss& miss : misses)
        EXPECT_EQ(catalog.Find(miss.name, miss.kind), nullptr)
            << (miss.name ? miss.name : "(null)") << " as kind " << miss.kind;
}

TEST_F(PartCatalogTest, WeaponsAreFoundByKindNameAndTheFirstMachineGunAnswers)
{
    // 3 and 9 become the minimum and maximum damage checked below.
    PutWeapon(0, "Machine Gun", 3, 9);
    PutWeapon(1, "Heavy Gun", 10, 30);

    PartCatalog catalog;
    EXPECT_EQ(catalog.GetCount(Part::WEAPON), 2);
    auto* gun = dynamic_cast<MachineGun*>(catalog.Find("Machine Gun", Part::WEAPON));
    ASSERT_NE(gun, nullptr);
    // The machine gun found by name is the same object as default weapon 1.
    EXPECT_EQ(gun, catalog.GetDefaultWeapon(1));
    EXPECT_EQ(gun->GetDamage(), 9);
    EXPECT_EQ(gun->GetMinDamage(), 3);
    EXPECT_EQ(gun->GetPrice(), 5000); // the file's price never counts
    EXPECT_EQ(gun->GetAmmoKind(), Weapon::AMMO_BULLETS);
    // Heavy Gun is counted from weapon001 but cannot be found by name; of the weapon files, only
    // the first one's machine gun can be.
    EXPECT_EQ(catalog.Find("Heavy Gun", Part::WEAPON), nullptr);
    // Default weapon 0 is null even when weapon files are present.
    EXPECT_EQ(catalog.GetDefaultWeapon(0), nullptr);

    struct BuiltIn
    {
        const char* name;
        int32_t price;
        int32_t maxDamage;
        uint8_t ammo;
    };
    // Built-in weapons with their fixed price, maximum damage and ammunition kind.
    const BuiltIn builtIns[] = {
        {"Laser", 10000, 20, Weapon::AMMO_ENERGY},   {"Multi-Laser", 20000, 20, Weapon::AMMO_ENERGY},
        {"Bomb", 10000, 35, Weapon::AMMO_MISSILES},  {"Missile", 35000, 45, Weapon::AMMO_MISSILES},
        {"BFG", 100000, 50001, Weapon::AMMO_ENERGY},
    };
    for (const BuiltIn& b : builtIns)
    {
        auto* weapon = dynamic_cast<Weapon*>(catalog.Find(b.name, Part::WEAPON));
        ASSERT_NE(weapon, nullptr) << b.name;
        EXPECT_STREQ(weapon->GetName(), b.name);
        EXPECT_EQ(weapon->GetPrice(), b.price) << b.name;
        EXPECT_EQ(weapon->GetDamage(), b.maxDamage) << b.name;
        EXPECT_EQ(weapon->GetAmmoKind(), b.ammo) << b.name;
        EXPECT_EQ(weapon->GetType(), Part::WEAPON);
    }
}

TEST_F(PartCatalogTest, BuiltInWeaponsNeedNoFilesAndMachineGunsDo)
{
    // An empty parts folder, so only the built-ins exist.
    PartCatalog catalog;
    EXPECT_NE(catalog.Find("Laser", Part::WEAPON), nullptr);
    EXPECT_NE(catalog.Find("BFG", Part::WEAPON), nullptr);
    EXPECT_EQ(catalog.Find("Machine Gun", Part::WEAPON), nullptr);
    EXPECT_EQ(catalog.GetDefaultWeapon(1), nullptr);
    EXPECT_EQ(catalog.Find("Cargo Hull", Part::HULL), nullptr);
}

TEST_F(PartCatalogTest, DamagedFilesStayInPlaceWithoutBreakingTheOthers)
{
    PutHull(0, "First Hull");
    Put("GOB/Parts/hull001.hul", {});              // empty: a part with an empty name
    Put("GOB/Parts/hull002.hul", {200, 'x', 'y'}); // name longer than the file
    PutHull(3, "Last Hull");
    Put("GOB/Parts/weapon000.wpn", {0, 11, 'M', 'a', 'c'}); // cut in its name
    Put("GOB/Parts/engine000.eng", Bytes(4096, 0xFF));      // garbage

    PartCatalog catalog;
    // Each damaged file still counts, so the numbering reaches Last Hull at 003: four hulls.
    EXPECT_EQ(catalog.GetCount(Part::HULL), 4);
    EXPECT_NE(catalog.Find("First Hull", Part::HULL), nullptr);
    EXPECT_NE(catalog.Find("Last Hull", Part::HULL), nullptr);
    // The hull with the empty name exists, but Find rejects an empty name.
    EXPECT_EQ(catalog.Find("", Part::HULL), nullptr);
    // Garbage still makes one engine.
    EXPECT_EQ(catalog.GetCount(Part::ENGINE), 1);
    ASSERT_NE(catalog.GetDefaultWeapon(1), nullptr);
    // The weapon file's name length says 11, but only Mac follows; the name keeps those three
    // bytes and the damage reads as 0.
    EXPECT_STREQ(catalog.GetDefaultWeapon(1)->GetName(), "Mac");
    EXPECT_EQ(catalog.GetDefaultWeapon(1)->GetDamage(), 0);
}

TEST_F(PartCatalogTest, CountingEndsAfterTheThousandthFile)
{
    // With the number wrapping from 999 back to 000, this folder would be
    // counted for ever.
    for (int number = 0; number <= PartCatalog::MAX_FILE_NUMBER; ++number)
    {
        char name[48];
        std::snprintf(name, sizeof name, "GOB/Parts/copilot%03d.cop", number);
        // Creates an empty file for every number from 000 up to MAX_FILE_NUMBER.
        MakeFile(name);
    }
    // CountFiles takes the kind's file-name template and stops when NextFileName will not pass
    // 999, giving 1000.
    EXPECT_EQ(PartCatalog::CountFiles(PartCatalog::TEMPLATES[Part::COPILOT]), 1000);
}
}
