/*
 * Keeps each target's list of aiming brains in step with every brain's target, and holds the level
 * pointer through which brains add objects.
 */
#include "world/space/AIBrain.h"

#include "world/space/Entity.h"

Level* g_currentLevel = nullptr;

AIBrain::AIBrain() : m_pTarget(nullptr), m_pOwner(nullptr), m_range(0), m_pPrevAimer(nullptr), m_pNextAimer(nullptr)
{
}

AIBrain::~AIBrain()
{
    SetTarget(nullptr);
    m_pOwner = nullptr;
}

void AIBrain::SetTarget(Entity* p_target)
{
    // Setting the same target again returns early, so a brain is never linked into one list twice.
    if (p_target == m_pTarget)
        return;
    if (m_pTarget != nullptr)
    {
        // With no previous brain, this one heads the list, so the target's head moves on to the
        // next brain.
        if (m_pPrevAimer != nullptr)
            m_pPrevAimer->m_pNextAimer = m_pNextAimer;
        else
            m_pTarget->m_pAimers = m_pNextAimer;
        if (m_pNextAimer != nullptr)
            m_pNextAimer->m_pPrevAimer = m_pPrevAimer;
        m_pPrevAimer = nullptr;
        m_pNextAimer = nullptr;
    }
    m_pTarget = p_target;
    if (p_target != nullptr)
    {
        m_pNextAimer = p_target->m_pAimers;
        if (m_pNextAimer != nullptr)
            m_pNextAimer->m_pPrevAimer = this;
        p_target->m_pAimers = this;
    }
}

int32_t AIBrain::Update(int32_t, float)
{
    return -1;
}

void AIBrain::SetLevel(Level* p_level)
{
    g_currentLevel = p_level;
}
