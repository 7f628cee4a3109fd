/*
 * Picks a pilot's target from one look and turns it into flying orders. Choose first records
 * touched objects and seen foes in the member lists. It then tries, in order: a close unvisited
 * object, a moving wanted ship in range, any unvisited object, any wanted ship, and finally the
 * unvisited rim dot needing the least turn. Manoeuvre takes the chosen target with the same look
 * and keeps timing state across calls to break off circling fights. Forget clears all of it for a
 * new flight.
 */
#include "support/PilotGoal.h"

#include <algorithm>
#include <cmath>

#include "world/modes/MissionMode.h"
#include "world/hud/ObjectivesWindow.h"

void PilotGoal::Forget()
{
    m_visited.clear();
    m_foes.clear();
    m_besideSince = 0.0;
    m_breakUntil = -1.0;
}

bool PilotGoal::Visited(const void* p_id) const
{
    return std::find(m_visited.begin(), m_visited.end(), p_id) != m_visited.end();
}

bool PilotGoal::Foe(const void* p_id) const
{
    return std::find(m_foes.begin(), m_foes.end(), p_id) != m_foes.end();
}

PilotGoal::Target PilotGoal::Choose(const PilotView::Sight& p_sight, double p_heading, bool p_holding)
{
    using Dot = PilotView::Dot;
    for (const PilotView::Contact& contact : p_sight.contacts)
    {
        // An object is touched when it lies within TOUCH plus half its size. For example, size 100
        // at distance 85 counts, since 85 < 90.
        if (contact.dot == Dot::OBJECT && contact.distance < TOUCH + contact.size / 2 && !Visited(contact.id))
            m_visited.push_back(contact.id);
        if (contact.foe && !Foe(contact.id))
            m_foes.push_back(contact.id);
    }
    // A ship shown on the screen as no foe is left alone.
    auto wanted = [this](const PilotView::Contact& p_ship) { return !p_ship.onScreen || Foe(p_ship.id); };
    auto fight = [this](const PilotView::Contact& p_ship) { return Target{&p_ship, true, Foe(p_ship.id)}; };

    // While holding out, objects are never chosen. Otherwise an unvisited one within FINISH_RANGE
    // beats every ship.
    if (!p_holding)
        for (const PilotView::Contact& contact : p_sight.contacts)
            if (contact.dot == Dot::OBJECT && !Visited(contact.id) && contact.distance < FINISH_RANGE)
                return {&contact, false, false};
    // Moving ships are met out to radar range, or only within CLOSE_RANGE while holding out. The
    // first match in contact order wins.
    for (const PilotView::Contact& contact : p_sight.contacts)
        if (contact.dot == Dot::SHIP && contact.Moving() && wanted(contact) &&
            contact.distance <= (p_holding ? CLOSE_RANGE : PilotView::RADAR_RANGE))
            return fight(contact);
    if (p_holding)
        return {};
    for (const PilotView::Contact& contact : p_sight.contacts)
        if (contact.dot == Dot::OBJECT && !Visited(contact.id))
            return {&contact, false, false};
    for (const PilotView::Contact& contact : p_sight.contacts)
        if (contact.dot == Dot::SHIP && wanted(contact))
            return fight(contact);
    // Among the unvisited rim dots, the one with the smallest absolute bearing from the nose wins.
    // Starting at 360 lets any dot qualify; with none, the target's contact is null.
    const PilotView::Contact* ahead = nullptr;
    double turn = 360.0;
    for (const PilotView::Contact& contact : p_sight.contacts)
        if (contact.dot == Dot::RIM && !Visited(contact.id))
        {
            const double bearing = std::fabs(p_sight.Bearing(contact.x, contact.y, p_heading));
            if (bearing < turn)
            {
                turn = bearing;
                ahead = &contact;
            }
        }
    return {ahead, false, false};
}

PilotGoal::Orders PilotGoal::Manoeuvre(const Target& p_target, const PilotView::Sight& p_sight, double p_bearing)
{
    const double time = p_sight.time;
    const bool ahead = std::fabs(p_bearing) < AHEAD_DEGREES;
    // The circling timer restarts whenever there is no foe fought within CIRCLING_RANGE, so only
    // unbroken closeness counts toward a break.
    if (p_target.contact == nullptr || !p_target.fight || p_target.contact->distance > CIRCLING_RANGE)
        m_besideSince = time;
    // With nothing to go for, the pilot flies straight on and brakes.
    if (p_target.contact == nullptr)
        return {false, false, true};
    const double distance = p_target.contact->distance;
    // Places are chased at full thrust without braking.
    if (!p_target.fight)
        return {true, true, false};
    // A foe that stays close, circling, is left for a while: the pilot
    // flies straight on and comes round for another pass.
    if (time < m_breakUntil)
        return {false, true, false};
    // For example, if the foe has been close since 10.0 and the time is now 14.5, the break runs
    // to 16.5. The timer then restarts from 16.5.
    if (time - m_besideSince > CIRCLING_SECONDS)
    {
        m_breakUntil = time + BREAK_SECONDS;
        m_besideSince = m_breakUntil;
        return {false, true, false};
    }
    // Slow down for a ship ahead, to turn with it, but not to a crawl that
    // lets it circle; keep the speed while it is beside or behind.
    return {true, distance > CLOSING_RANGE || p_sight.speed < FIGHT_SPEED - SPEED_BAND,
            distance < BRAKE_RANGE && ahead && p_sight.speed > FIGHT_SPEED + SPEED_BAND};
}

bool PilotGoal::HoldingOut(MissionMode& p_mission)
{
    // Only the first line of each unfinished entry is checked for the prefix "Survive"; entries
    // with no lines are skipped.
    for (const auto& entry : p_mission.GetObjectivesWindow()->GetEntries())
        if (!entry->m_done && entry->m_text.GetNumLines() > 0 && entry->m_text.GetLine(0).rfind("Survive", 0) == 0)
            return true;
    return false;
}
