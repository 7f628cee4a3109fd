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

    // "Campaign/default_shop.shp" (the shop of a mission that names none)
    // and every shop the campaign files name, under "Campaign".
    static bool WriteAll(const std::string& p_root, std::vector<std::string>& p_errors);
    // The shop files a campaign script names ("Shop=" lines), each once, in
    // the order of first mention.
    static std::vector<std::string> ShopFiles(const std::string& p_script);
};
