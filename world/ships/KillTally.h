#pragma once
#include <cstdint>

// The enemy ships each pilot of a two-player game has destroyed during his
// own turns. Destroyed ships count for the pilot whose turn it is; the turn
// passes only when mission play hands it over.
class KillTally
{
public:
    // Both counts 0, player one's turn.
    KillTally();
    void Reset();

    // Counting
    void AddKill();
    void SwitchPlayer();

    // Player one's count for 0, player two's for 1, 0 for anything else.
    uint32_t GetKills(int p_player) const;
    // 0 or 1: whose kills AddKill counts.
    int GetCurrent() const { return m_current; }

private:
    uint32_t m_kills[2];
    int m_current;
};

// The one tally of the run.
extern KillTally g_killTally;
