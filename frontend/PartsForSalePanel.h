#pragma once
#include <memory>

#include "engine/widgets/DropTarget.h"
#include "engine/widgets/StaticBox.h"
#include "engine/widgets/StaticText.h"
#include "engine/widgets/button.h"
#include "frontend/CategoryList.h"
#include "frontend/ShopPanel.h"

class PartDetailsPanel;
class ShipDisplayPanel;
class ShopData;

// The shop's side of the counter: a button per category the shop stocks,
// opening the category's list (names dragged out of it onto the ship or the
// inventory are bought at the catalogue's price), the ammunition packs at
// 500 each, and the buyer of any part dropped on it (a third of its price).
class PartsForSalePanel : public ShopPanel, public DropTarget
{
public:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 435;
    static constexpr int32_t PACK_PRICE = 500;
    static constexpr const char* TITLE = "Parts For Sale";

    PartsForSalePanel(const ShopData* p_shop, PartDetailsPanel* p_details, ShipDisplayPanel* p_ship);

    void Update(float p_dt) override;
    void Draw() override;
    void SetPosition(int p_x, int p_y) override;

    // On the frame.
    bool Contains(DraggableLabel* p_label) override;
    // Buys the part back: a third of its catalogue price, rounded down.
    void Accept(DraggableLabel* p_label) override;

    // The parts of the screen a player clicks
    Button* GetCategoryButton(int p_category) { return m_categories[p_category].get(); }
    Button& GetAmmoButton(int p_pack) { return m_ammo[p_pack]; }
    Button& GetBackButton() { return m_back; }
    CategoryList* GetOpenCategory() { return m_open.get(); }
    const char* GetTitle() const { return m_title.GetText(); }

private:
    static void MakeButton(Button& p_button, const char* p_text, int p_width, int p_height);
    void BuyPack(int p_pack);
    void Open(int p_category);
    // Settles a name dragged out of the open category.
    void SettlePurchase();

    const ShopData* m_pShop;
    std::unique_ptr<Button> m_categories[6];
    StaticBox m_frame;
    std::unique_ptr<CategoryList> m_open;
    Button m_back;
    StaticText m_title;
    PartDetailsPanel* m_pDetails;
    ShipDisplayPanel* m_pShip;
    StaticText m_ammoTitle;
    Button m_ammo[3];
    int m_x;
    int m_y;
};
