/*
 * Checks the loading of shop files. Test bytes are built with ShopFile::Bytes from a name and up
 * to six category lists, written into a scratch folder and read with ShopData::Load. A load
 * succeeds only when the whole shop was read. On failure ShopData keeps the name and the parts
 * read before the point where reading stopped, and ExpectContents compares the name and all six
 * categories in every case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "content/ShopFile.h"
#include "frontend/ShopData.h"
#include "support/ScratchFolder.h"

namespace
{
using Bytes = std::vector<uint8_t>;
using Categories = std::vector<std::vector<std::string>>;

ShopFile::Shop MakeShop(const std::string& p_name, const Categories& p_categories)
{
    ShopFile::Shop shop;
    shop.name = p_name;
    // Category lists past the sixth are ignored, and categories not given stay empty.
    for (size_t i = 0; i < p_categories.size() && i < 6; ++i)
        shop.categories[i] = p_categories[i];
    return shop;
}

Bytes ShopBytes(const std::string& p_name, const Categories& p_categories)
{
    return ShopFile::Bytes(MakeShop(p_name, p_categories));
}

Bytes Cut(Bytes p_bytes, size_t p_size)
{
    // resize shortens the bytes to p_size, or pads them with zeros when p_size is larger.
    p_bytes.resize(p_size);
    return p_bytes;
}

Bytes Append(Bytes p_bytes, const Bytes& p_more)
{
    p_bytes.insert(p_bytes.end(), p_more.begin(), p_more.end());
    return p_bytes;
}

std::vector<std::string> Numbered(int p_count)
{
    std::vector<std::string> names;
    for (int i = 0; i < p_count; ++i)
        names.push_back("Part " + std::to_string(i));
    return names;
}

// A shop whose fourth category (power plants) holds "Ember Cell" and
// "Fusion Core", cut inside the second of them.
Bytes EndsInsideFourthCategory()
{
    const Bytes whole = ShopBytes(
        "Depot", {{"Cargo Hull"}, {"Ion Lance"}, {"Aegis Weave"}, {"Ember Cell", "Fusion Core"}, {}, {"BFG"}});
    const Bytes head = ShopBytes("Depot", {{"Cargo Hull"}, {"Ion Lance"}, {"Aegis Weave"}, {"Ember Cell"}});
    // The head's four categories less its last two count bytes, then the
    // length byte and four characters of "Fusion Core".
    return Cut(whole, head.size() - 2 + 1 + 4);
}

struct LoadCase
{
    const char* label;
    Bytes bytes;
    bool loaded;
    std::optional<std::string> name;
    Categories categories;
};

class ShopDataFile : public ScratchFolder
{
protected:
    static void Put(const std::string& p_path, const Bytes& p_bytes)
    {
        // Writes the bytes in binary mode, replacing any earlier file of that name; the stream
        // closes at the end of the statement.
        std::ofstream(p_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(p_bytes.data()), static_cast<std::streamsize>(p_bytes.size()));
    }

    static void ExpectContents(const ShopData& p_data, const std::optional<std::string>& p_name,
                               const Categories& p_categories, const char* p_label)
    {
        SCOPED_TRACE(p_label);
        // An expected name of nullopt means GetName must return nullptr.
        if (p_name)
        {
            // ASSERT_NE ends only this helper, so a null name skips the string comparison instead
            // of dereferencing null.
            ASSERT_NE(p_data.GetName(), nullptr);
            EXPECT_EQ(p_data.GetName(), *p_name);
        }
        else
            EXPECT_EQ(p_data.GetName(), nullptr);
        for (int category = 0; category < 6; ++category)
        {
            // Categories not listed in the case are expected to be empty, so short lists still
            // check all six.
            const std::vector<std::string> expected =
                category < static_cast<int>(p_categories.size()) ? p_categories[category] : std::vector<std::string>{};
            EXPECT_EQ(p_data.GetCount(category), static_cast<int>(expected.size())) << "category " << category;
            EXPECT_EQ(p_data.GetNames(category), expected) << "category " << category;
        }
    }
};

TEST_F(ShopDataFile, TheSmallShopIsFortyOneBytes)
{
    const Bytes bytes = ShopBytes("Kiln", {{"Cargo Hull", "Cargo Hull"}, {}, {}, {}, {}, {"Laser"}});
    EXPECT_EQ(bytes.size(), 41u);
}

TEST_F(ShopDataFile, LoadsWhatWasReadCompletely)
{
    const std::string garbageName = "\x03"
                                    "abc"
                                    "\x01\x02\xfe";
    // Failing cases keep what was read before the fault. The empty part name leaves Cargo Hull and
    // Ion Lance, the cut file keeps Ember Cell but not the half-read Fusion Core, and the cut
    // after the name keeps only the name. An empty shop name keeps nothing, while a count of 255
    // and bytes after the last category still load.
    const LoadCase cases[] = {
        {"two hulls and a laser",
         ShopBytes("Kiln", {{"Cargo Hull", "Cargo Hull"}, {}, {}, {}, {}, {"Laser"}}),
         true,
         "Kiln",
         {{"Cargo Hull", "Cargo Hull"}, {}, {}, {}, {}, {"Laser"}}},
        {"no bytes", {}, false, std::nullopt, {}},
        {"a count of 255", ShopBytes("Bulk", {{}, Numbered(255)}), true, "Bulk", {{}, Numbered(255)}},
        {"an empty name", ShopBytes("", {{"Cargo Hull"}}), false, std::nullopt, {}},
        {"an empty part name",
         ShopBytes("Gap", {{"Cargo Hull"}, {"Ion Lance", "", "Sparrow Drive"}, {"Aegis Weave"}}),
         false,
         "Gap",
         {{"Cargo Hull"}, {"Ion Lance"}}},
        {"an end inside the fourth category",
         EndsInsideFourthCategory(),
         false,
         "Depot",
         {{"Cargo Hull"}, {"Ion Lance"}, {"Aegis Weave"}, {"Ember Cell"}}},
        {"an end right after the name", Cut(ShopBytes("Stub", {}), 5), false, "Stub", {}},
        {"trailing bytes",
         Append(ShopBytes("Tail", {{}, {}, {}, {}, {}, {"Bomb"}}), {3, 'x', 'y', 'z', 9}),
         true,
         "Tail",
         {{}, {}, {}, {}, {}, {"Bomb"}}},
        {"garbage: a count past the end", Bytes(garbageName.begin(), garbageName.end()), false, "abc", {}},
        {"garbage: a name longer than the file", Bytes{0xff, 'Q', 0x00, 0x7f}, false, std::nullopt, {}},
    };
    for (const LoadCase& test : cases)
    {
        // Each case overwrites the same file and reads it with a fresh ShopData.
        Put("shop.shp", test.bytes);
        ShopData data;
        EXPECT_EQ(data.Load("shop.shp"), test.loaded) << test.label;
        ExpectContents(data, test.name, test.categories, test.label);
    }
}

TEST_F(ShopDataFile, AMissingFileLoadsNothing)
{
    ShopData data;
    // A missing file and a null path both fail and leave nothing loaded.
    EXPECT_FALSE(data.Load("Campaign\\nowhere.shp"));
    EXPECT_FALSE(data.Load(nullptr));
    ExpectContents(data, std::nullopt, {}, "missing");
}

TEST_F(ShopDataFile, FindsTheFileWhateverTheCaseOfItsPath)
{
    // MakeFile provides the Campaign folder, which Put's stream needs because it does not create
    // folders.
    MakeFile("Campaign/keep.txt");
    Put("Campaign/Default_Shop.shp", ShopBytes("Home", {{"Cargo Hull"}}));
    ShopData data;
    // The lowercase path with backslashes still finds Campaign/Default_Shop.shp.
    EXPECT_TRUE(data.Load("campaign\\default_shop.shp"));
    ExpectContents(data, "Home", {{"Cargo Hull"}}, "resolved");
}

TEST_F(ShopDataFile, ASecondLoadReplacesTheFirst)
{
    Put("a.shp", ShopBytes("First", {{"Cargo Hull"}, {"Ion Lance"}}));
    Put("b.shp", ShopBytes("Second", {{}, {}, {}, {}, {}, {"Laser"}}));
    ShopData data;
    ASSERT_TRUE(data.Load("a.shp"));
    // The second load replaces the first shop's name and categories instead of merging with them.
    ASSERT_TRUE(data.Load("b.shp"));
    ExpectContents(data, "Second", {{}, {}, {}, {}, {}, {"Laser"}}, "second");
    // Free returns the data to the empty state of a new ShopData.
    data.Free();
    ExpectContents(data, std::nullopt, {}, "freed");
}
} // namespace
