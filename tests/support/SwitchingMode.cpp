/*
 * Update returns the mode code given at construction, on every call.
 */
#include "support/SwitchingMode.h"

SwitchingMode::SwitchingMode(int p_next) : m_next(p_next)
{
}

int SwitchingMode::Update(float)
{
    return m_next;
}
