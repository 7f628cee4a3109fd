/*
 * Serialises a Shop into the .shp byte layout: a length-prefixed name, two zero bytes, then for
 * each category a count byte and that many length-prefixed names. Write saves those bytes.
 */
#include "content/ShopFile.h"

#include "content/FileBytes.h"

namespace
{
void PutString(std::vector<uint8_t>& p_out, const std::string& p_text)
{
    const size_t length = p_text.size() < 255 ? p_text.size() : 255;
    p_out.push_back(static_cast<uint8_t>(length));
    p_out.insert(p_out.end(), p_text.begin(), p_text.begin() + static_cast<long>(length));
}
} // namespace

std::vector<uint8_t> ShopFile::Bytes(const Shop& p_shop)
{
    std::vector<uint8_t> bytes;
    PutString(bytes, p_shop.name);
    bytes.push_back(0);
    bytes.push_back(0);
    for (const std::vector<std::string>& names : p_shop.categories)
    {
        // More than 255 names cannot be counted in one byte, so the rest are dropped.
        const size_t count = names.size() < 255 ? names.size() : 255;
        bytes.push_back(static_cast<uint8_t>(count));
        for (size_t i = 0; i < count; ++i)
            PutString(bytes, names[i]);
    }
    return bytes;
}

bool ShopFile::Write(const std::string& p_path, const Shop& p_shop)
{
    return FileBytes::Write(p_path, Bytes(p_shop));
}
