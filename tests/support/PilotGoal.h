#pragma once
#include <vector>

#include "support/PilotView.h"

class MissionMode;

// What a pilot goes for in a mission, chosen from one look of its view: a
// ship on the radar (a moving one first, to be seen and fought), else the
// next placed object it has not flown through yet (beacons and stations are
// where objectives are met), else a ship that holds its place, else the dot
// on the radar's rim nearest its nose. A pilot told to survive stays where
// it is and meets only ships that come close. It remembers, as a player
// does, which objects it has flown through and which dots it has seen on
// the screen as foes.
class PilotGoal
{
public:
    // A placed object counts as visited when the pilot comes this close to
    // its edge.
    static constexpr double TOUCH = 40.0;
    // A placed object not yet visited this near is flown through before any
    // ship is chased: a pass that turns away at the last moment may leave it
    // untouched, and the pilot would not come back.
    static constexpr double FINISH_RANGE = 400.0;
    // Ships this close come for the pilot: they are met even while holding
    // out.
    static constexpr double CLOSE_RANGE = 1500.0;

    struct Target
    {
        const PilotView::Contact* contact = nullptr;
        // A ship to fight (else a place to fly to).
        bool fight = false;
        // Seen on the screen as a foe, now or before.
        bool foe = false;
    };

    // How to fly at a target.
    struct Orders
    {
        // Turn the nose at it (else fly straight on).
        bool chase = true;
        bool accelerate = false;
        bool brake = false;
    };

    // A ship farther than this is closed in on at full thrust; one nearer
    // than the braking range and within the angle ahead is met slowly, to
    // turn with it.
    static constexpr double CLOSING_RANGE = 1200.0;
    static constexpr double BRAKE_RANGE = 400.0;
    static constexpr double AHEAD_DEGREES = 60.0;
    // In a fight the pilot keeps its speed within the band around this.
    static constexpr double FIGHT_SPEED = 90.0;
    static constexpr double SPEED_BAND = 30.0;
    // A foe that stays this close for this long is broken away from,
    // straight on at full thrust for the break's time.
    static constexpr double CIRCLING_RANGE = 250.0;
    static constexpr double CIRCLING_SECONDS = 4.0;
    static constexpr double BREAK_SECONDS = 2.0;

    // A new flight: nothing visited, nothing known.
    void Forget();
    // Takes in the look (what the pilot flies through, which ships show as
    // foes), then chooses from it. p_heading is where the pilot believes its
    // nose points.
    Target Choose(const PilotView::Sight& p_sight, double p_heading, bool p_holding);

    // How to fly at the target chosen from the look, seen p_bearing degrees
    // off the nose.
    Orders Manoeuvre(const Target& p_target, const PilotView::Sight& p_sight, double p_bearing);

    // Whether the objectives window asks only to stay alive.
    static bool HoldingOut(MissionMode& p_mission);

private:
    bool Visited(const void* p_id) const;
    bool Foe(const void* p_id) const;

    std::vector<const void*> m_visited;
    std::vector<const void*> m_foes;
    // Since when the foe fought has stayed close, and until when the pilot
    // breaks away from it.
    double m_besideSince = 0.0;
    double m_breakUntil = -1.0;
};
