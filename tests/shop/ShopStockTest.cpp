/*
 * Checks the shop files the content generator writes: each campaign shop loads, sells only
 * catalogue parts and no copilots, stocks at least as many parts as the one before it in campaign
 * order, and the last sells every part of each other kind. The campaign script's shop names must
 * also come back once each, in order of first mention.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/CampaignScripts.h"
#include "content/ShipParts.h"
#include "content/ShopStock.h"
#include "frontend/ShopData.h"
#include "support/ScratchFolder.h"

namespace
{
class ShopStockTest : public ScratchFolder
{
};

TEST_F(ShopStockTest, EveryCampaignShopLoadsAndStocksMoreAsTheCampaignGoesOn)
{
    std::vector<std::string> errors;
    // A file under Campaign/ makes the folder before WriteAll fills it.
    MakeFile("Campaign/keep.txt");
    ASSERT_TRUE(ShopStock::WriteAll(m_folder.string(), errors)) << (errors.empty() ? "" : errors[0]);
    std::vector<std::string> files = {"default_shop.shp"};
    for (const std::string& file : ShopStock::ShopFiles(CampaignScripts::SinglePlayer()))
        files.push_back(file);
    ASSERT_GE(files.size(), 3u) << "the campaign names its shops";
    // Running total of the previous campaign shop; the default shop stands outside the chain and
    // is skipped.
    int previous = 0;
    for (const std::string& file : files)
    {
        SCOPED_TRACE(file);
        ShopData shop;
        ASSERT_TRUE(shop.Load(("Campaign\\" + file).c_str()));
        ASSERT_NE(shop.GetName(), nullptr);
        EXPECT_GT(std::string(shop.GetName()).size(), 0u);
        EXPECT_EQ(shop.GetCount(4), 0) << "copilots cannot be bought";
        int total = 0;
        for (int kind = 0; kind < 6; ++kind)
        {
            const std::vector<std::string> catalogue = ShipParts::Names(kind);
            for (const std::string& name : shop.GetNames(kind))
                EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), name), catalogue.end()) << name;
            total += shop.GetCount(kind);
        }
        if (file != "default_shop.shp")
        {
            EXPECT_GE(total, previous);
            previous = total;
        }
    }
    // The last shop sells everything there is.
    ShopData last;
    ASSERT_TRUE(last.Load(("Campaign\\" + files.back()).c_str()));
    // Vector equality: the last shop lists every part of each kind, in catalogue order.
    for (int kind : {0, 1, 2, 3, 5})
        EXPECT_EQ(last.GetNames(kind), ShipParts::Names(kind)) << kind;
}

TEST_F(ShopStockTest, ShopFilesAreNamedOnceInTheOrderOfFirstMention)
{
    // a.shp is named twice and b.shp once; \r\n line ends read like \n and the Shopkeeper key is
    // not taken for Shop, so two files come back in the order first named.
    EXPECT_EQ(ShopStock::ShopFiles("[A]\nShop=a.shp\r\n[B]\nShop=b.shp\n[C]\nShop=a.shp\nShopkeeper=x\nLevel=l.lvl\n"),
              (std::vector<std::string>{"a.shp", "b.shp"}));
}
} // namespace
