#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes shop files (.shp): the shop's name, two stored bytes the game does
// not use, and six categories of part names (hulls, engines, shield
// generators, power plants, copilots, weapons by kind name). The generator
// writes the campaigns' shops with it and the tests build their fixtures
// with it.
class ShopFile
{
public:
    struct Shop
    {
        std::string name;
        // By category; names longer than 255 characters are cut.
        std::vector<std::string> categories[6];
    };

    static std::vector<uint8_t> Bytes(const Shop& p_shop);
    // False when the file cannot be written; its folder must exist.
    static bool Write(const std::string& p_path, const Shop& p_shop);
};
