#pragma once
#include <string>

#include "engine/widgets/StaticText.h"

// The scoreboard of a two-pilot game, shown on the briefing screen: both
// pilots with their kills and the money of their saved profiles, the pilot
// whose turn it is in light red. It is a snapshot taken when it is built.
class Scoreboard : public StaticText
{
public:
    // A label and its value.
    struct ScoreLine
    {
        StaticText m_label;
        StaticText m_value;
    };
    // One pilot.
    struct ScoreColumn
    {
        StaticText m_name;
        ScoreLine m_money;
        ScoreLine m_kills;
    };

    // The profiles each pilot's money is read from.
    static constexpr const char* PROFILES[2] = {"multiplayer\\player1.sav", "multiplayer\\player2.sav"};

    // Reads the kill tally and both profiles.
    Scoreboard();
    ~Scoreboard() override;

    // The title, then each column.
    bool Draw() override;

    const ScoreColumn& GetColumn(int p_index) const { return m_columns[p_index]; }

private:
    ScoreColumn m_columns[2];
};
