/*
 * Shows the pilot's money as a framed caption and value. The value text is rebuilt from the shop's
 * player on construction and on every update, so a purchase shows by the next frame.
 */
#include "frontend/FundsPanel.h"

#include <cstdio>

#include "frontend/ShopScreen.h"
#include "world/ships/PlayerShip.h"

FundsPanel::FundsPanel()
{
    m_frame.SetScale(0.65f);
    m_frame.SetSize(200, 40);
    m_frame.SetColor(150, 150, 150, 130);
    m_caption.SetFont("Tahoma", 16, 0);
    m_caption.SetText("Funds:");
    m_value.SetFont("Tahoma", 13, 0);
    // The screen is drawn once before its panels' first update: that frame
    // shows the money too.
    ShowMoney();
}

void FundsPanel::Update(float)
{
    ShowMoney();
}

void FundsPanel::ShowMoney()
{
    PlayerShip* player = ShopScreen::GetPlayer();
    char text[24];
    // The money is cast to int for %d, and 24 characters hold any int's sign and digits plus the
    // dollar sign and terminator; 1500 gives "$1500".
    std::snprintf(text, sizeof text, "$%d", player != nullptr ? static_cast<int>(player->GetMoney()) : 0);
    m_value.SetText(text);
}

void FundsPanel::Draw()
{
    m_frame.Draw();
    m_caption.Draw();
    m_value.Draw();
}

void FundsPanel::SetPosition(int p_x, int p_y)
{
    m_frame.SetPosition(static_cast<float>(p_x), static_cast<float>(p_y));
    m_caption.SetPosition(static_cast<float>(p_x + 10), static_cast<float>(p_y + 17));
    m_value.SetPosition(static_cast<float>(p_x + 85), static_cast<float>(p_y + 20));
}
