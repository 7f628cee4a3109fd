/*
 * Holds one process-wide flag, which GLState's static methods set and read.
 */
#include "platform/GLState.h"

namespace
{
bool s_alive = false;
}

bool GLState::IsAlive()
{
    return s_alive;
}

void GLState::SetAlive(bool p_alive)
{
    s_alive = p_alive;
}
