#include "content/ShopStock.h"

#include "content/ShipParts.h"

namespace
{
bool WriteShop(const std::string& p_path, const ShopFile::Shop& p_shop, std::vector<std::string>& p_errors)
{
    if (ShopFile::Write(p_path, p_shop))
        return true;
    p_errors.push_back("cannot write " + p_path);
    return false;
}
} // namespace

ShopFile::Shop ShopStock::ForStage(const std::string& p_name, int p_stage, int p_stageCount)
{
    ShopFile::Shop shop;
    shop.name = p_name;
    const int stages = p_stageCount > 0 ? p_stageCount : 1;
    const int stage = p_stage < 0 ? 0 : (p_stage >= stages ? stages - 1 : p_stage);
    for (int kind = 0; kind < 6; ++kind)
    {
        const std::vector<std::string> names = ShipParts::Names(kind);
        if (names.empty())
            continue;
        // Two of each kind at the start (one of a kind that has only one),
        // all of them by the last shop.
        const size_t first = names.size() < 2 ? names.size() : 2;
        const size_t extra = (names.size() - first) * static_cast<size_t>(stage) /
                             static_cast<size_t>(stages > 1 ? stages - 1 : 1);
        shop.categories[kind].assign(names.begin(), names.begin() + static_cast<long>(first + extra));
    }
    return shop;
}

bool ShopStock::WriteDefault(const std::string& p_root, std::vector<std::string>& p_errors)
{
    return WriteShop(p_root + "/Campaign/default_shop.shp", ForStage("Frontier Outfitters", 0, 1), p_errors);
}

bool ShopStock::WriteCampaign(const std::string& p_root, const std::vector<std::string>& p_files,
                              const std::vector<std::string>& p_names, std::vector<std::string>& p_errors)
{
    bool ok = true;
    const int count = static_cast<int>(p_files.size());
    for (int i = 0; i < count; ++i)
    {
        const std::string name = i < static_cast<int>(p_names.size()) ? p_names[i] : "Outfitters";
        ok = WriteShop(p_root + "/Campaign/" + p_files[i], ForStage(name, i, count), p_errors) && ok;
    }
    return ok;
}
