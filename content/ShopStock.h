#pragma once

#include "content/ShopFile.h"

#include <string>
#include <vector>

// What the campaigns' shops sell: every shop offers the cheaper parts of each
// kind the catalogue has (weapons by kind name, never copilots, which cannot
// be bought), and a shop later in a campaign offers more of the dearer ones.
class ShopStock
{
public:
    // The shop of stage p_stage (from 0) of a campaign of p_stageCount shops.
    static ShopFile::Shop ForStage(const std::string& p_name, int p_stage, int p_stageCount);

    // "Campaign/default_shop.shp", the shop of a mission that names none.
    static bool WriteDefault(const std::string& p_root, std::vector<std::string>& p_errors);
    // One shop per file name under "Campaign", in campaign order, each
    // better stocked than the one before.
    static bool WriteCampaign(const std::string& p_root, const std::vector<std::string>& p_files,
                              const std::vector<std::string>& p_names, std::vector<std::string>& p_errors);
};
