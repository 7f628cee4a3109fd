#include "world/ships/SpawnerBrain.h"

#include <cstdlib>

#include "engine/PhysicalDesc.h"
#include "formats/GameRandom.h"
#include "world/ships/EnemyShip.h"
#include "world/space/Level.h"
#include "world/ships/PlayerShip.h"

SpawnerBrain::SpawnerBrain(Ship* p_owner) : m_pShip(p_owner), m_countdown(0.0f)
{
    SetOwner(p_owner);
    GameRandom::SeedFromClock();
}

int32_t SpawnerBrain::Update(int32_t, float p_dt)
{
    if (m_pShip == nullptr)
        return 0;
    m_countdown -= p_dt;
    if (m_countdown < 0.0f)
    {
        m_countdown = static_cast<float>(GameRandom::Next() % 15 + 10);
        auto* fighter = new EnemyShip;
        fighter->Load(FIGHTER);
        fighter->SetPosition(static_cast<float>(m_pShip->GetX()), static_cast<float>(m_pShip->GetY()));
        fighter->SetBrainTarget(GetPlayer());
        if (g_currentLevel != nullptr)
            g_currentLevel->AddObject(fighter, Level::SHIPS);
        else
            delete fighter;
    }
    if (PhysicalDesc* desc = m_pShip->GetPhysicalDesc())
        desc->SetSpeed(0.0);
    m_pShip->SetDead(false);
    return 0;
}
