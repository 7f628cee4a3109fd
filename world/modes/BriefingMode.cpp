/*
 * Runs the briefing screen: Init loads the backdrop, builds the three buttons and sets the
 * briefing text, Update polls the cursor and the buttons and maps clicks to menu codes, and Draw
 * shows either the shop view or the briefing. While a shop view exists it gets every update and
 * draws in place of the briefing, until its Update returns true and it is released.
 */
#include "world/modes/BriefingMode.h"

#include "engine/input/Cursor.h"
#include "engine/widgets/button.h"
#include "engine/widgets/menu.h"
#include "world/campaign/Mission.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"

namespace
{
// Shared by every briefing screen; while null, the Shop button does nothing.
BriefingMode::ShopFactory s_shopFactory = nullptr;

std::unique_ptr<Button> MakeButton(const char* p_text, float p_x, float p_y)
{
    auto button = std::make_unique<Button>(&g_cursor);
    button->LoadImages("art\\button_up.bmp", "art\\button_down.bmp");
    button->SetFont("Tahoma", 14, 0);
    button->SetText(p_text, 0, 0, 0, 1);
    button->SetTextOffsets(0, 0, -2, -1);
    button->SetPosition(p_x, p_y);
    return button;
}

bool WasClicked(Button* p_button)
{
    int kind = Button::NO_CLICK;
    p_button->WasClicked(&kind);
    // Any kind other than NO_CLICK counts as a click.
    return kind != Button::NO_CLICK;
}
}

BriefingMode::BriefingMode()
{
    Initialize();
}

BriefingMode::~BriefingMode()
{
    Shutdown();
}

void BriefingMode::SetShopFactory(ShopFactory p_factory)
{
    s_shopFactory = p_factory;
}

bool BriefingMode::Initialize()
{
    return true;
}

bool BriefingMode::Init(Mouse*)
{
    // A shop left open from an earlier visit is closed so the briefing shows first.
    m_pShopView.reset();
    m_background.Load("art\\planets.bmp");
    m_pStart = MakeButton("Start Mission", 850, 680);
    m_pShop = MakeButton("Shop", 705, 680);
    m_pQuit = MakeButton("Quit", 560, 680);
    m_text.SetFont("Tahoma", 18, 0);
    m_text.SetColor(0.9, 0.9, 0.9, 1);
    m_text.SetPosition(250, 300);
    m_text.SetWidth(600);
    m_text.SetText(g_mission.GetBriefing().c_str());
    return true;
}

bool BriefingMode::Shutdown()
{
    m_pStart.reset();
    m_pShop.reset();
    m_pQuit.reset();
    m_pShopView.reset();
    return true;
}

int BriefingMode::Update(float p_dt)
{
    g_cursor.Update(p_dt);
    if (m_pShopView)
    {
        if (m_pShopView->Update(p_dt))
            m_pShopView.reset();
        return Menu::CODE_STAY;
    }
    // Before Init the buttons do not exist, so there is nothing to poll.
    if (!m_pStart)
        return Menu::CODE_STAY;
    m_pStart->Update(p_dt);
    m_pShop->Update(p_dt);
    m_pQuit->Update(p_dt);
    // Start is checked first, so it wins when several buttons report a click in the same frame.
    if (WasClicked(m_pStart.get()))
        return Menu::CODE_MISSION;
    if (WasClicked(m_pShop.get()) && s_shopFactory != nullptr)
        m_pShopView = s_shopFactory(g_mission.GetShopFile().c_str(), &m_background, GetPlayer(), &g_cursor);
    if (WasClicked(m_pQuit.get()))
    {
        // Quitting resets the campaign to its first mission before going back to the menus.
        g_mission.LoadFirstMission();
        return Menu::CODE_MENUS;
    }
    return Menu::CODE_STAY;
}

bool BriefingMode::Draw()
{
    if (m_pShopView)
    {
        m_pShopView->Draw();
    }
    else
    {
        m_background.DrawAt(0, 0, 0, false);
        if (g_multiplayer)
            m_scoreboard.Draw();
        if (m_pStart)
        {
            m_pStart->Draw();
            m_pShop->Draw();
            m_pQuit->Draw();
        }
        m_text.Draw();
    }
    g_cursor.Draw();
    return true;
}

bool BriefingMode::HandleInput(InputSystem*)
{
    return true;
}
