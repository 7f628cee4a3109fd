/*
 * Chooses the stock of the campaign shops and writes the shop files. ForStage takes a growing
 * prefix of each kind's catalogue list, and ShopFiles pulls shop file names from a campaign
 * script. WriteAll writes the default shop, then each distinct file as a stage in order of first
 * mention.
 */
#include "content/ShopStock.h"

#include "content/CampaignScripts.h"
#include "content/ShipParts.h"

#include <algorithm>
#include <sstream>

namespace
{
// A failed write is recorded in p_errors rather than ending the run.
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
    // A stage count of zero or less counts as one, and the stage is clamped into 0..stages-1, e.g.
    // stage 7 of 5 becomes 4.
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
        // The rest of the list is shared out linearly over the stages: with 10 names and 5 stages,
        // stage 2 adds 8*2/4 = 4 (six names in all) and stage 4 adds all 8; a single stage adds
        // none.
        const size_t extra =
            (names.size() - first) * static_cast<size_t>(stage) / static_cast<size_t>(stages > 1 ? stages - 1 : 1);
        shop.categories[kind].assign(names.begin(), names.begin() + static_cast<long>(first + extra));
    }
    return shop;
}

std::vector<std::string> ShopStock::ShopFiles(const std::string& p_script)
{
    std::vector<std::string> files;
    std::istringstream lines(p_script);
    std::string line;
    while (std::getline(lines, line))
    {
        // Strips a carriage return so scripts with CRLF line ends still match.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("Shop=", 0) != 0)
            continue;
        const std::string file = line.substr(5);
        if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    }
    return files;
}

bool ShopStock::WriteAll(const std::string& p_root, std::vector<std::string>& p_errors)
{
    // The shop keepers along the way, from the training grounds to the fleet.
    static const char* const NAMES[] = {"Academy Quartermaster", "Patrol Outfitters", "Border Arms Exchange",
                                        "Holdout Salvage Yard", "Fleet Armory"};
    constexpr int NAME_COUNT = static_cast<int>(sizeof NAMES / sizeof NAMES[0]);
    bool ok = WriteShop(p_root + "/Campaign/default_shop.shp", ForStage("Frontier Outfitters", 0, 1), p_errors);
    // The single-player campaign sets the order; the two-pilot one visits
    // the same shops.
    std::vector<std::string> files = ShopFiles(CampaignScripts::SinglePlayer());
    for (const std::string& file : ShopFiles(CampaignScripts::Multiplayer()))
        if (std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    const int count = static_cast<int>(files.size());
    for (int stage = 0; stage < count; ++stage)
    {
        const char* name = NAMES[stage < NAME_COUNT ? stage : NAME_COUNT - 1];
        // WriteShop is called before && ok, so a failure never skips the later shops.
        ok = WriteShop(p_root + "/Campaign/" + files[stage], ForStage(name, stage, count), p_errors) && ok;
    }
    return ok;
}
