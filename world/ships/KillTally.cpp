/*
 * Counts kills per pilot in two slots. m_current picks the slot AddKill raises and flips between 0
 * and 1.
 */
#include "world/ships/KillTally.h"

KillTally g_killTally;

KillTally::KillTally()
{
    Reset();
}

void KillTally::Reset()
{
    m_kills[0] = 0;
    m_kills[1] = 0;
    m_current = 0;
}

void KillTally::AddKill()
{
    ++m_kills[m_current];
}

void KillTally::SwitchPlayer()
{
    // Flips 0 to 1 and 1 to 0.
    m_current = 1 - m_current;
}

uint32_t KillTally::GetKills(int p_player) const
{
    return p_player == 0 || p_player == 1 ? m_kills[p_player] : 0;
}
