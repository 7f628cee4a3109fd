/*
 * Tests CargoList, a list of part names with quantities that looks up each new name in the global
 * part catalogue. Before each test, the fixture writes a hull, two engines and a machine gun into
 * a scratch catalogue and installs it; Laser and BFG come from the catalogue's built-in weapons.
 * Walk turns the list into name and quantity pairs in ForEach order, so tests can compare the
 * whole list at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parts/PartFixtures.h"
#include "world/ships/CargoList.h"
#include "world/parts/Part.h"
#include "world/ships/PartCatalog.h"

namespace
{
// A catalogue of a few parts as the global one, for the list to look in.
class CargoListTest : public CatalogFolder
{
protected:
    void SetUp() override
    {
        CatalogFolder::SetUp();
        PutHull(0, "Cargo Hull");
        PutEngine(0, "Cargo Thrusters");
        PutEngine(1, "Ion Drive");
        PutWeapon(0, "Machine Gun");
        // Installs the catalogue as the global one; with no catalogue, Add adds nothing.
        InstallCatalog();
    }

    // The entries from the first: name and quantity.
    static std::vector<std::pair<std::string, int>> Walk(const CargoList& p_list)
    {
        std::vector<std::pair<std::string, int>> entries;
        p_list.ForEach(
            [&entries](Part* p_part, int p_quantity, int) { entries.emplace_back(p_part->GetName(), p_quantity); });
        return entries;
    }
};

TEST_F(CargoListTest, AddingANameAgainRaisesItsQuantityAndRemovingLowersIt)
{
    CargoList list;
    list.Add("Laser", Part::WEAPON, 1);
    list.Add("Laser", Part::WEAPON, 1);
    // A repeated name raises the quantity instead of adding a second entry.
    EXPECT_EQ(list.Size(), 1);
    EXPECT_EQ(list.Count("Laser", Part::WEAPON), 2);

    list.Remove("Laser", Part::WEAPON, 1);
    EXPECT_EQ(list.Count("Laser", Part::WEAPON), 1);
    // Removing the last one deletes the entry, and Count of a name that is not held is 0.
    list.Remove("Laser", Part::WEAPON, 1);
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(list.Count("Laser", Part::WEAPON), 0);
}

TEST_F(CargoListTest, NewEntriesGoInFrontAndTheKindIsNotComparedOnceHeld)
{
    CargoList list;
    list.Add("Ion Drive", Part::ENGINE, 1);
    list.Add("Cargo Hull", Part::HULL, 3);
    list.Add("Ion Drive", Part::HULL, 1); // held: the name alone decides
    using Walked = std::vector<std::pair<std::string, int>>;
    // Cargo Hull, added second, is walked first because new entries go in front.
    EXPECT_EQ(Walk(list), (Walked{{"Cargo Hull", 3}, {"Ion Drive", 2}}));

    int kinds = 0;
    // Collects the kinds as decimal digits in walk order; Ion Drive keeps ENGINE, the kind it was
    // first added with.
    list.ForEach([&kinds](Part*, int, int p_kind) { kinds = kinds * 10 + p_kind; });
    EXPECT_EQ(kinds, Part::HULL * 10 + Part::ENGINE);
}

TEST_F(CargoListTest, PartsTheCatalogueLacksAreNotAdded)
{
    CargoList list;
    list.Add("Cargo Hull", Part::HULL, 1);
    // Each pair fails the catalogue lookup: an unknown name, a real name with the wrong kind, a
    // different letter case, an unknown kind or a null name.
    const std::pair<const char*, int> missing[] = {
        {"Warp Core", Part::HULL},
        {"Ion Drive", Part::HULL},
        {"cargo hull", Part::HULL},
        {"Laser", Part::HULL},
        {"Laser", 9},
        {nullptr, Part::WEAPON},
    };
    for (const auto& [name, kind] : missing)
        list.Add(name, kind, 1);
    EXPECT_EQ(list.Size(), 1);
}

TEST_F(CargoListTest, RemovingMoreThanHeldDeletesAndUnknownNamesChangeNothing)
{
    CargoList list;
    list.Add("Cargo Hull", Part::HULL, 2);
    list.Add("Laser", Part::WEAPON, 1);
    list.Add("BFG", Part::WEAPON, 1);
    list.Remove("Warp Core", Part::HULL, 1);
    EXPECT_EQ(list.Size(), 3);
    // 5 is more than the 1 held, so the entry is deleted, and the entries on either side keep
    // their order.
    list.Remove("Laser", Part::WEAPON, 5); // the middle entry
    using Walked = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(Walk(list), (Walked{{"BFG", 1}, {"Cargo Hull", 2}}));
    list.Clear();
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(list.Count("BFG", Part::WEAPON), 0);
}

TEST(CargoListWithoutCatalogue, AddsNothing)
{
    // This plain test has no fixture, so no catalogue is installed.
    ASSERT_EQ(g_partCatalog, nullptr);
    CargoList list;
    list.Add("Laser", Part::WEAPON, 1);
    EXPECT_EQ(list.Size(), 0);
}
}
