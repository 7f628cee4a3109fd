/*
 * Builds a fixed layout of a title and two pilot columns, 200 pixels apart, from the kill tally
 * and each pilot's saved profile, all read once in the constructor. Draw paints the title and then
 * every label and value of both columns.
 */
#include "world/campaign/Scoreboard.h"

#include <string>

#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"
#include "world/ships/KillTally.h"
#include "world/ships/PilotProfile.h"
#include "world/space/PlayState.h"
#include "formats/PathResolver.h"

namespace
{
constexpr float COLUMN_STEP = 200.0f;

void SetLine(Scoreboard::ScoreLine& p_line, const char* p_label, const std::string& p_value, float p_labelX,
             float p_valueX, float p_y)
{
    p_line.m_label.SetFont("Tahoma", 14, Font::BOLD);
    p_line.m_label.SetText(p_label);
    p_line.m_label.SetPosition(p_labelX, p_y);
    p_line.m_value.SetFont("Tahoma", 14, 0);
    p_line.m_value.SetText(p_value.c_str());
    p_line.m_value.SetPosition(p_valueX, p_y);
}
}

Scoreboard::Scoreboard()
{
    SetFont("Tahoma", 20, Font::BOLD);
    SetText("Scoreboard");
    SetPosition(420, 50);
    // The kills stand under the digits of the money, behind its "$".
    Font* valueFont = g_fontList.Get("Tahoma", 14, 0);
    // The "$" width is cut to whole pixels so the kills line up on a pixel. If "$" measured 8.6,
    // the kill values would start at 468 while the money starts at 460 with its "$". The font is
    // released at once because only this measurement needs it.
    const float dollarWidth = static_cast<float>(static_cast<int>(valueFont->GetTextWidth("$")));
    g_fontList.Release(valueFont);
    for (int i = 0; i < 2; ++i)
    {
        ScoreColumn& column = m_columns[i];
        // The second column's texts start 200 pixels right of the first's: names at 360 and 560.
        const float shift = COLUMN_STEP * static_cast<float>(i);
        column.m_name.SetFont("Tahoma", 16, Font::BOLD);
        column.m_name.SetText(("Player " + std::to_string(i + 1)).c_str());
        column.m_name.SetPosition(360 + shift, 100);
        // Only the name of the pilot whose turn it is gets recoloured; the other keeps its default
        // colour.
        if (i == g_currentPlayer)
            column.m_name.SetColor(1, 0.5, 0.5, 1);
        SetLine(column.m_kills, "Kills:", std::to_string(g_killTally.GetKills(i)), 375 + shift,
                460 + dollarWidth + shift, 130);
        // Before the first two-player game there are no pilots to read: not a
        // data error, and the money shows as 0 all the same.
        PilotProfile profile(PROFILES[i]);
        // Load runs only when IsTaken answers true for the profile path; otherwise the profile is
        // shown as constructed.
        if (PathResolver::IsTaken(PROFILES[i]))
            profile.Load(nullptr);
        SetLine(column.m_money, "Money:", "$" + std::to_string(profile.GetMoney()), 375 + shift, 460 + shift, 155);
    }
}

Scoreboard::~Scoreboard() = default;

bool Scoreboard::Draw()
{
    StaticText::Draw();
    for (ScoreColumn& column : m_columns)
    {
        column.m_name.Draw();
        column.m_money.m_label.Draw();
        column.m_money.m_value.Draw();
        column.m_kills.m_label.Draw();
        column.m_kills.m_value.Draw();
    }
    return true;
}
