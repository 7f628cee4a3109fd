/*
 * Builds the shop screen's five panels around one ShopData, registers three of them as drop
 * targets and runs their frames. The player, the cursor and the funds message live in file-scope
 * statics that the panels reach through the static getters. Panels are inserted at the front, so
 * the last one added is updated and drawn first. Update steps the message, the panels and Done; a
 * click on Done saves the player's profile and reports the screen finished.
 */
#include "frontend/ShopScreen.h"

#include <string>

#include "engine/widgets/DraggableLabel.h"
#include "engine/widgets/DropTarget.h"
#include "engine/draw/Image.h"
#include "engine/draw/font.h"
#include "frontend/FundsPanel.h"
#include "frontend/InventoryPanel.h"
#include "frontend/PartDetailsPanel.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShipDisplayPanel.h"
#include "frontend/ShopPanel.h"
#include "frontend/TimedMessageBox.h"
#include "world/ships/PlayerShip.h"

namespace
{
// Set by each new screen and not reset by the destructor, so both keep pointing at the last
// screen's player and cursor after it closes.
PlayerShip* s_player = nullptr;
Cursor* s_cursor = nullptr;
// Made by the first screen that needs it, gone with that screen, so each
// shop starts without a message showing.
std::unique_ptr<TimedMessageBox> s_messageBox;
} // namespace

ShopScreen::ShopScreen(const char* p_shopFile, Image* p_background, PlayerShip* p_player, Cursor* p_cursor)
    : m_done(p_cursor), m_pBackground(p_background)
{
    // Made only when absent, so a screen built while another one exists shares that screen's box.
    if (s_messageBox == nullptr)
        s_messageBox = std::make_unique<TimedMessageBox>(FUNDS_MESSAGE);
    // The player must be set before the panels are built, because the ship display's constructor
    // reads it through GetPlayer.
    SetPlayer(p_player);
    SetCursor(p_cursor);

    m_done.LoadImages("art\\button_up.bmp", "art\\button_down.bmp");
    m_done.SetFont("Tahoma", 14, 0);
    m_done.SetText("Done", 0.0, 0.0, 0.0, 1.0);
    m_done.SetTextOffsets(0, 0, -2, -1);
    m_done.SetPosition(850.0f, 680.0f);

    // The load's result is not checked: a partial file keeps what was read, and a missing name
    // leaves the title empty.
    m_shopData.Load(p_shopFile);
    m_title.SetFont("Tahoma", 30, Font::BOLD);
    m_title.SetText(m_shopData.GetName() != nullptr ? m_shopData.GetName() : "");
    m_title.SetPosition(35.0f, 35.0f);

    auto funds = std::make_unique<FundsPanel>();
    funds->SetPosition(800, 40);
    auto inventory = std::make_unique<InventoryPanel>();
    inventory->SetPosition(20, 115);
    auto details = std::make_unique<PartDetailsPanel>(inventory.get());
    details->SetPosition(235, 450);
    // Inventory and details point at each other, so the back link is set once both exist.
    inventory->SetDetailsPanel(details.get());
    auto ship = std::make_unique<ShipDisplayPanel>(inventory.get());
    ship->SetPosition(455, 130);
    // The parts-for-sale panel keeps a pointer to m_shopData, which lives as long as the screen.
    auto forSale = std::make_unique<PartsForSalePanel>(&m_shopData, details.get(), ship.get());
    forSale->SetPosition(800, 115);

    // The newest registered is asked first: the ship display, then the
    // inventory, then the parts for sale.
    ClearDropTargets();
    RegisterDropTarget(forSale.get());
    RegisterDropTarget(inventory.get());
    RegisterDropTarget(ship.get());

    // Updated and drawn in this order: ship display, details, inventory, parts
    // for sale, funds.
    AddWidget(std::move(funds));
    AddWidget(std::move(forSale));
    AddWidget(std::move(inventory));
    AddWidget(std::move(details));
    AddWidget(std::move(ship));
}

ShopScreen::~ShopScreen()
{
    ClearDropTargets();
    // Newest first, as they were updated.
    for (std::unique_ptr<ShopPanel>& panel : m_panels)
        panel.reset();
    s_messageBox.reset();
}

void ShopScreen::AddWidget(std::unique_ptr<ShopPanel> p_panel)
{
    // Inserting at the front reverses the order of the adds: of the five panels added above, the
    // ship display comes first and funds last.
    m_panels.insert(m_panels.begin(), std::move(p_panel));
}

bool ShopScreen::Update(float p_dt)
{
    if (s_messageBox != nullptr)
        s_messageBox->Update(p_dt);
    for (const std::unique_ptr<ShopPanel>& panel : m_panels)
        panel->Update(p_dt);
    m_done.Update(p_dt);
    // NO_CLICK is preset so that an unchanged value means Done was not clicked.
    int clicks = Button::NO_CLICK;
    m_done.WasClicked(&clicks);
    if (clicks == Button::NO_CLICK)
        return false;
    // Without a player, Done still closes the screen, with nothing to save.
    if (s_player == nullptr)
        return true;
    // A failed save is only shown; the screen still reports itself finished.
    if (!s_player->SaveProfile())
        PilotProfile::ShowSaveFailure(s_player->GetProfile().GetFileName());
    return true;
}

bool ShopScreen::Draw()
{
    // The background is skipped when null.
    if (m_pBackground != nullptr)
        m_pBackground->DrawAt(0.0, 0.0, 0.0, false);
    m_title.Draw();
    for (const std::unique_ptr<ShopPanel>& panel : m_panels)
        panel->Draw();
    m_done.Draw();
    // The message goes last so it shows above the panels and Done.
    if (s_messageBox != nullptr)
        s_messageBox->Draw();
    return true;
}

// The pointers stay owned by m_panels and are valid only while the screen lives.
std::vector<ShopPanel*> ShopScreen::GetPanels() const
{
    std::vector<ShopPanel*> panels;
    for (const std::unique_ptr<ShopPanel>& panel : m_panels)
        panels.push_back(panel.get());
    return panels;
}

PlayerShip* ShopScreen::GetPlayer()
{
    return s_player;
}

void ShopScreen::SetPlayer(PlayerShip* p_player)
{
    s_player = p_player;
}

Cursor* ShopScreen::GetCursor()
{
    return s_cursor;
}

void ShopScreen::SetCursor(Cursor* p_cursor)
{
    s_cursor = p_cursor;
    // Labels take the same cursor through their static setter.
    DraggableLabel::SetLabelCursor(p_cursor);
}

TimedMessageBox* ShopScreen::GetMessageBox()
{
    return s_messageBox.get();
}

void ShopScreen::RefuseForFunds()
{
    // Does nothing when no screen has made the box.
    if (s_messageBox != nullptr)
        s_messageBox->Show(MESSAGE_SECONDS);
}
