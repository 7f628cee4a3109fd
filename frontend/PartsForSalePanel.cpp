/*
 * The shop's for-sale panel: a column of category buttons, made only for categories the shop
 * stocks, plus three ammo-pack buttons. Clicking a category replaces the column with that
 * category's list and a Back button. Each frame, a label dropped from the open list is settled as
 * a purchase against the target it lands on. A part label dropped onto this panel from elsewhere
 * pays the player a third of its price. The player, the cursor and refusals all go through
 * ShopScreen's static functions.
 */
#include "frontend/PartsForSalePanel.h"

#include <string>

#include "frontend/PartDragLabel.h"
#include "frontend/ShipDisplayPanel.h"
#include "frontend/ShopData.h"
#include "frontend/ShopScreen.h"
#include "world/parts/Part.h"
#include "world/ships/Money.h"
#include "world/ships/PartCatalog.h"
#include "world/ships/PlayerShip.h"

namespace
{
const char* const CATEGORY_TEXTS[6] = {"Hulls", "Engines", "Shields", "Power Plants", "Copilots", "Weapons"};
const char* const PACK_TEXTS[3] = {"Bullets (100 pack)", "Energy (50 pack)", "Missiles (25 pack)"};

// Updates the button and reports whether WasClicked gave any kind of click, single or double.
bool Clicked(Button& p_button, float p_dt)
{
    p_button.Update(p_dt);
    int clicks = Button::NO_CLICK;
    p_button.WasClicked(&clicks);
    return clicks != Button::NO_CLICK;
}

// The catalogue's part a label names, or null.
const Part* FindPart(const char* p_name, int p_kind)
{
    // Null when there is no catalogue or no name.
    return g_partCatalog != nullptr && p_name != nullptr ? g_partCatalog->Find(p_name, p_kind) : nullptr;
}
} // namespace

PartsForSalePanel::PartsForSalePanel(const ShopData* p_shop, PartDetailsPanel* p_details, ShipDisplayPanel* p_ship)
    : m_pShop(p_shop), m_back(ShopScreen::GetCursor()), m_pDetails(p_details),
      m_pShip(p_ship), m_ammo{Button(ShopScreen::GetCursor()), Button(ShopScreen::GetCursor()),
                              Button(ShopScreen::GetCursor())},
      m_x(0), m_y(0)
{
    // A null shop, or a category with a count of 0, leaves that slot null; every later loop skips
    // null slots.
    for (int category = 0; category < 6; ++category)
        if (p_shop != nullptr && p_shop->GetCount(category) != 0)
        {
            m_categories[category] = std::make_unique<Button>(ShopScreen::GetCursor());
            MakeButton(*m_categories[category], CATEGORY_TEXTS[category], 120, 33);
        }
    m_frame.SetScale(0.65f);
    m_frame.SetSize(WIDTH, HEIGHT);
    m_frame.SetColor(150, 150, 150, 130);
    MakeButton(m_back, "Back", 100, 30);
    m_back.SetTextOffsets(0, 0, -2, -1);
    m_title.SetFont("Tahoma", 16, 0);
    m_title.SetText(TITLE);
    m_ammoTitle.SetFont("Tahoma", 16, 0);
    m_ammoTitle.SetText("Ammo");
    for (int pack = 0; pack < 3; ++pack)
        MakeButton(m_ammo[pack], PACK_TEXTS[pack], 120, 33);
    // Called only after every widget exists, since SetPosition moves them all.
    SetPosition(0, 0);
}

void PartsForSalePanel::MakeButton(Button& p_button, const char* p_text, int p_width, int p_height)
{
    p_button.LoadImages("art\\button_up.bmp", "art\\button_down.bmp");
    p_button.SetSize(p_width, p_height);
    p_button.SetFont("Tahoma", 10, 0);
    p_button.SetText(p_text, 0.0, 0.0, 0.0, 1.0);
    p_button.SetTextOffsets(0, -1, -1, -1);
}

void PartsForSalePanel::BuyPack(int p_pack)
{
    PlayerShip* player = ShopScreen::GetPlayer();
    if (player == nullptr)
        return;
    // A refused pack changes nothing. All three packs cost the same PACK_PRICE.
    if (!Money::CanPay(player->GetMoney(), PACK_PRICE))
    {
        ShopScreen::RefuseForFunds();
        return;
    }
    player->AddMoney(-PACK_PRICE);
    // Any pack index other than 0 or 1 buys missiles.
    if (p_pack == 0)
        player->AddBullets(100);
    else if (p_pack == 1)
        player->AddEnergy(50);
    else
        player->AddMissiles(25);
    if (m_pShip != nullptr)
        m_pShip->ShowAmmo();
}

void PartsForSalePanel::Open(int p_category)
{
    // Replaces and deletes any list already open.
    m_open = std::make_unique<CategoryList>(m_pShop, p_category, m_pDetails);
    m_open->SetPosition(m_x + 50, m_y + 80);
    m_title.SetText(CATEGORY_TEXTS[p_category]);
}

void PartsForSalePanel::SettlePurchase()
{
    PartDragLabel* label = nullptr;
    DropTarget* target = nullptr;
    if (!m_open->FindDroppedItem(&label, &target))
        return;
    // Work on a copy: the list's label goes before the target takes the part,
    // and nothing of the list is read after the target's refresh.
    PartDragLabel copy;
    copy.SetText(label->GetText());
    copy.SetPartType(label->GetPartType());
    copy.SetPosition(static_cast<float>(label->GetX()), static_cast<float>(label->GetY()));
    m_open->DeleteDragLabel(label);
    // A drop outside every target, or back onto this panel, only ends the drag; nothing is
    // charged.
    if (target == nullptr || target == static_cast<DropTarget*>(this))
        return;
    const Part* part = FindPart(copy.GetText(), copy.GetPartType());
    PlayerShip* player = ShopScreen::GetPlayer();
    // A name the catalogue lacks, or a negative price, is not for sale.
    if (part == nullptr || part->GetPrice() < 0 || player == nullptr)
        return;
    // A part the pilot could not keep (a count the profile file cannot hold)
    // is refused like one the pilot cannot pay for: nothing is charged.
    if (!Money::CanPay(player->GetMoney(), part->GetPrice()) || !target->CanAccept(&copy))
    {
        ShopScreen::RefuseForFunds();
        return;
    }
    // The charge comes first, then the target takes the copy. The copy lives on this stack, so the
    // target has to take what it needs during Accept.
    player->AddMoney(-static_cast<int64_t>(part->GetPrice()));
    target->Accept(&copy);
}

void PartsForSalePanel::Update(float p_dt)
{
    // The ammo buttons work whether or not a list is open.
    for (int pack = 0; pack < 3; ++pack)
        if (Clicked(m_ammo[pack], p_dt))
            BuyPack(pack);
    if (m_open == nullptr)
    {
        // Every button sees every frame, so none takes an old press for a new one.
        int clicked = -1;
        for (int category = 0; category < 6; ++category)
            if (m_categories[category] != nullptr && Clicked(*m_categories[category], p_dt))
                clicked = category;
        // If several buttons were clicked in one frame, the highest index wins.
        if (clicked >= 0)
            Open(clicked);
        return;
    }
    // The list updates before settling, so a drop made this frame is settled now. Back is checked
    // last; after it, the list and its rows are gone.
    m_open->Update(p_dt);
    SettlePurchase();
    if (Clicked(m_back, p_dt))
    {
        m_open.reset();
        m_title.SetText(TITLE);
    }
}

void PartsForSalePanel::Draw()
{
    m_frame.Draw();
    m_title.Draw();
    m_ammoTitle.Draw();
    for (Button& pack : m_ammo)
        pack.Draw();
    // Either the category column or the open list with Back is drawn, never both.
    if (m_open == nullptr)
    {
        for (const std::unique_ptr<Button>& button : m_categories)
            if (button != nullptr)
                button->Draw();
        return;
    }
    m_open->Draw();
    m_back.Draw();
}

void PartsForSalePanel::SetPosition(int p_x, int p_y)
{
    m_x = p_x;
    m_y = p_y;
    m_frame.SetPosition(static_cast<float>(p_x), static_cast<float>(p_y));
    m_title.SetPosition(static_cast<float>(p_x + 33), static_cast<float>(p_y + 10));
    m_ammoTitle.SetPosition(static_cast<float>(p_x + 33), static_cast<float>(p_y + 250));
    // The buttons present close up without gaps.
    int present = 0;
    // With only Hulls and Shields stocked, they land at p_y + 55 and p_y + 92.
    for (const std::unique_ptr<Button>& button : m_categories)
        if (button != nullptr)
            button->SetPosition(static_cast<float>(p_x + 40), static_cast<float>(p_y + 55 + 37 * present++));
    for (int pack = 0; pack < 3; ++pack)
        m_ammo[pack].SetPosition(static_cast<float>(p_x + 40), static_cast<float>(p_y + 300 + 37 * pack));
    if (m_open != nullptr)
        m_open->SetPosition(p_x + 50, p_y + 80);
    // Back stays at p_y + 200 at all times, but it is only updated and drawn while a list is open.
    m_back.SetPosition(static_cast<float>(p_x + 50), static_cast<float>(p_y + 200));
}

bool PartsForSalePanel::Contains(DraggableLabel* p_label)
{
    // The box is half-open: with the panel at (0, 0), a label at x = WIDTH lies outside it.
    const int x = static_cast<int>(p_label->GetX());
    const int y = static_cast<int>(p_label->GetY());
    return m_x <= x && x < m_x + WIDTH && m_y <= y && y < m_y + HEIGHT;
}

void PartsForSalePanel::Accept(DraggableLabel* p_label)
{
    // A label that is not a part label is ignored, and so is a drop when there is no player.
    const auto* label = dynamic_cast<const PartDragLabel*>(p_label);
    PlayerShip* player = ShopScreen::GetPlayer();
    if (label == nullptr || player == nullptr)
        return;
    const Part* part = FindPart(label->GetText(), label->GetPartType());
    if (part == nullptr || part->GetPrice() < 0)
        return;
    // The player is paid a third of the price, rounded down, so a price of 100 pays 33.
    player->AddMoney(part->GetPrice() / 3);
}
