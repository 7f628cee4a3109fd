/*
 * Draws the heads-up display: a radar at the top left, a status panel at the top right reaching
 * into the radar's width, a stack of timed messages with the newest on top, and a money line
 * during mission play. Init builds the panels with no ship, and SetPlayer rebuilds the status
 * panel around the ship it is given. Update ages messages, drops expired ones and lays the rest
 * out again. Draw resets the modelview matrix when GL is alive, then paints messages, money, radar
 * and status in that order.
 */
#include "world/hud/Hud.h"

#include "engine/shell/Application.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"
#include "platform/GL.h"
#include "platform/GLState.h"
#include "world/ships/PlayerShip.h"

namespace
{
constexpr int MISSION_MODE = 2;
constexpr int MONEY_X = 25;
constexpr int MONEY_Y = 700;
// The status panel stands this far into the radar's width from the right.
constexpr int STATUS_OVERLAP = 96;
}

Hud::Hud()
    : m_radarX(0), m_radarY(0), m_statusX(0), m_statusY(0), m_pPlayer(nullptr),
      m_pMoneyFont(g_fontList.Get("Tahoma", 14, Font::BOLD))
{
    // The font comes from the initializer list and the panels from Init; the destructor's Release
    // pairs with that Get.
    Init();
}

Hud::~Hud()
{
    g_fontList.Release(m_pMoneyFont);
}

bool Hud::Init()
{
    m_pRadar = std::make_unique<Radar>();
    m_pRadar->LoadImage("art\\hudradar.bmp");
    m_pStatus = std::make_unique<StatusBars>(nullptr);
    m_pStatus->LoadImage("art\\hudstats.bmp");
    m_radarX = 0;
    m_radarY = 0;
    // With a 1024-wide screen and a 256-wide radar, the panel starts at x = 1024 - 256 + 96 = 864.
    m_statusX = Application::SCREEN_WIDTH - static_cast<double>(m_pRadar->GetWidth()) + STATUS_OVERLAP;
    m_statusY = 0;
    return true;
}

void Hud::SetPlayer(PlayerShip* p_player)
{
    m_pPlayer = p_player;
    // The panel measures ammunition against what the ship has now.
    m_pStatus = std::make_unique<StatusBars>(p_player);
    m_pStatus->LoadImage("art\\hudstats.bmp");
}

void Hud::AddMessage(const char* p_text, float p_stay, float p_perCharacter)
{
    // Pushing to the front puts the newest message at the top of the layout, and every older one
    // moves down.
    m_messages.push_front(std::make_unique<HudMessage>(p_text, p_stay, p_perCharacter));
    LayOutMessages();
}

void Hud::LayOutMessages()
{
    float y = 0.0f;
    for (auto& message : m_messages)
    {
        message->SetPosition(MESSAGE_X, MESSAGE_TOP + y);
        // Each message starts below the previous one by that message's height plus the gap.
        y += static_cast<float>(message->GetHeight()) + MESSAGE_GAP;
    }
}

void Hud::Update(float p_dt)
{
    bool removed = false;
    for (auto message = m_messages.begin(); message != m_messages.end();)
    {
        if ((*message)->Advance(p_dt))
        {
            ++message;
            continue;
        }
        // erase returns the following message, so the loop does not advance here.
        message = m_messages.erase(message);
        removed = true;
    }
    // Messages move only when one goes, not as their text grows.
    if (removed)
        LayOutMessages();
}

bool Hud::Draw()
{
    if (GLState::IsAlive())
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    for (auto& message : m_messages)
        message->Draw();
    // Money is shown only in mode 2 and only with a player ship and a loaded font; otherwise the
    // line is left out.
    if (g_app != nullptr && g_app->GetModeId() == MISSION_MODE && m_pPlayer != nullptr && m_pMoneyFont != nullptr)
        DrawMoney();
    // The positions are doubles narrowed to the 16-bit coordinates that DrawAt takes.
    m_pRadar->DrawAt(static_cast<uint16_t>(m_radarX), static_cast<uint16_t>(m_radarY));
    m_pStatus->DrawAt(static_cast<uint16_t>(m_statusX), static_cast<uint16_t>(m_statusY), m_pPlayer);
    return true;
}

void Hud::DrawMoney()
{
    m_pMoneyFont->PrintColoredFormatted(1, 1, 1, 1, MONEY_X, MONEY_Y, "Money: $%d", m_pPlayer->GetMoney());
}
