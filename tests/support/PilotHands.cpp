/*
 * Simulates a player's hands on five keys with a limited rate of key changes. Want records each
 * accepted change in a time-ordered list and forwards it to the attached key sink. ChangesLeft
 * drops changes older than two seconds and counts those within the last second against the rate.
 * HeldBetween replays that list backwards to measure how long a key was down. Times passed in
 * should not decrease, since pruning assumes the oldest change is at the front.
 */
#include "support/PilotHands.h"

#include <algorithm>

#include "support/KeySink.h"

namespace
{
// Changes older than this tell a pilot nothing any more.
constexpr double MEMORY_SECONDS = 2.0;
constexpr SDL_Scancode KEYS[] = {PilotHands::SHOOT_FORWARD, PilotHands::ACCELERATE, PilotHands::DECELERATE,
                                 PilotHands::ROTATE_LEFT, PilotHands::ROTATE_RIGHT};
}

PilotHands::PilotHands(int p_changesPerSecond) : m_changesPerSecond(p_changesPerSecond)
{
}

void PilotHands::Attach(KeySink* p_keys)
{
    m_pKeys = p_keys;
}

int PilotHands::Index(SDL_Scancode p_key) const
{
    const auto* key = std::find(std::begin(KEYS), std::end(KEYS), p_key);
    // A key not in KEYS gives 5, one past the end, which callers treat as unknown.
    return static_cast<int>(key - std::begin(KEYS));
}

bool PilotHands::IsDown(SDL_Scancode p_key) const
{
    const int index = Index(p_key);
    return index < 5 && m_down[index];
}

int PilotHands::ChangesLeft(double p_time)
{
    while (!m_changes.empty() && m_changes.front().time < p_time - MEMORY_SECONDS)
        m_changes.pop_front();
    int made = 0;
    for (const Change& change : m_changes)
        if (change.time > p_time - 1.0 + 1e-9)
            ++made;
    // With a rate of 3 and changes at 9.2, 9.5 and 9.9, a call at 10.0 leaves 0. At 10.25 the 9.2
    // change falls outside the last second, so 1 is left.
    return std::max(0, m_changesPerSecond - made);
}

bool PilotHands::Want(SDL_Scancode p_key, bool p_down, double p_time)
{
    const int index = Index(p_key);
    // An unknown key, a key already in the wanted state, or an exhausted rate refuses the change
    // without sending anything.
    if (index >= 5 || m_down[index] == p_down || ChangesLeft(p_time) == 0)
        return false;
    m_changes.push_back({p_time, p_key, p_down});
    m_down[index] = p_down;
    if (m_pKeys != nullptr && p_down)
        m_pKeys->KeyDown(p_key);
    else if (m_pKeys != nullptr)
        m_pKeys->KeyUp(p_key);
    return true;
}

void PilotHands::LetGo()
{
    for (int index = 0; index < 5; ++index)
        if (m_down[index])
        {
            if (m_pKeys != nullptr)
                m_pKeys->KeyUp(KEYS[index]);
            m_down[index] = false;
        }
    // Releases here are not counted as changes. The history is cleared, so the rate starts afresh
    // and HeldBetween sees every key as up at all earlier times.
    m_changes.clear();
}

double PilotHands::HeldBetween(SDL_Scancode p_key, double p_from, double p_to) const
{
    // Walk back from the present state through the remembered changes.
    double held = 0.0;
    bool down = IsDown(p_key);
    double end = p_to;
    for (auto change = m_changes.rbegin(); change != m_changes.rend() && end > p_from; ++change)
    {
        if (change->key != p_key)
            continue;
        const double start = std::max(change->time, p_from);
        if (down && end > start)
            held += end - start;
        end = std::min(end, change->time);
        // Before this change the key was in the opposite state, so the walk flips it. The next
        // span ends at this change's time.
        down = !change->down;
    }
    if (down && end > p_from)
        held += end - p_from;
    return held;
}
