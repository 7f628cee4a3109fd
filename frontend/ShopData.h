#pragma once
#include <string>
#include <vector>

class BinaryFile;

// What one shop offers before a mission, read from its shop file (.shp): the
// shop's name and, in six categories, the names of the parts for sale. The
// categories are the part kind codes: hulls, engines, shield generators,
// power plants, copilots and weapons (weapons by kind name).
//
// The file is packed: the name as a string (a length byte and that many
// characters), two stored bytes the game never uses, then per category a
// count byte and that many name strings. Nothing after the sixth category is
// read.
class ShopData
{
public:
    static constexpr int CATEGORY_COUNT = 6;

    // Lifetime: no name, every category empty.
    ShopData();
    ~ShopData();
    ShopData(const ShopData&) = delete;
    ShopData& operator=(const ShopData&) = delete;

    // Reading (what an earlier load held is forgotten first)
    // True when the whole file was read. A read that comes short, or an
    // empty string (the name or a part name), ends the load with false;
    // what was read completely stays, and the category being read keeps
    // the names read before, its count becoming their number. Such an end
    // is told to DataErrors with its reason.
    bool Load(const char* p_path);
    // Forgets the name and every category.
    void Free();

    // Contents
    // Null until a name was read.
    const char* GetName() const;
    // 0 for a category outside 0 to 5.
    int GetCount(int p_category) const;
    // The names of a category in file order (empty outside 0 to 5).
    const std::vector<std::string>& GetNames(int p_category) const;

private:
    // The fields after the open; false at the first that came short or empty.
    bool ReadFields(BinaryFile& p_file);

    std::string m_name;
    bool m_hasName;
    std::vector<std::string> m_names[CATEGORY_COUNT];
};
