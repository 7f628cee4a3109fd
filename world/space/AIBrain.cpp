#include "world/space/AIBrain.h"

Level* g_currentLevel = nullptr;

AIBrain::AIBrain() : m_pTarget(nullptr), m_pOwner(nullptr), m_range(0)
{
}

AIBrain::~AIBrain()
{
    m_pTarget = nullptr;
    m_pOwner = nullptr;
}

int32_t AIBrain::Update(int32_t, float)
{
    return -1;
}

void AIBrain::SetLevel(Level* p_level)
{
    g_currentLevel = p_level;
}
