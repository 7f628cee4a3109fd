/*
 * Keeps a carrier still and launches fighters from it. Update runs a countdown down by the frame
 * time; when it falls below zero, Update picks a new countdown and builds a fighter at the
 * carrier. Launch then gives that fighter the carrier's target, an unlimited range and a heading
 * toward the target, and the fighter is handed to the current level.
 */
#include "world/ships/SpawnerBrain.h"

#include <cmath>
#include <cstdlib>

#include "engine/draw/PhysicalDesc.h"
#include "formats/GameRandom.h"
#include "world/ships/EnemyShip.h"
#include "world/space/Level.h"

SpawnerBrain::SpawnerBrain(Ship* p_owner) : m_pShip(p_owner), m_countdown(0.0f)
{
    SetOwner(p_owner);
    GameRandom::SeedFromClock();
}

void SpawnerBrain::Launch(EnemyShip& p_fighter) const
{
    // The wing goes after what the carrier aims at: the player's ship, at
    // which the level aims every ship it places.
    Entity* player = GetTarget();
    p_fighter.SetBrainTarget(player);
    if (AIBrain* brain = p_fighter.GetBrain())
        brain->SetRange(WING_RANGE);
    PhysicalDesc* desc = p_fighter.GetPhysicalDesc();
    if (player == nullptr || desc == nullptr)
        return;
    const double dx = player->GetCenterX() - m_pShip->GetX();
    const double dy = player->GetCenterY() - m_pShip->GetY();
    if (dx == 0.0 && dy == 0.0)
        return;
    // Heading 0 points up the screen (toward smaller y) and grows clockwise: a target straight to
    // the right (dx > 0, dy = 0) gives atan2(dx, 0) = 90 degrees, and one to the left gives -90,
    // stored as 270.
    const double heading = std::atan2(dx, -dy) * PhysicalDesc::RAD_TO_DEG;
    desc->SetHeading(heading < 0.0 ? heading + 360.0 : heading);
}

int32_t SpawnerBrain::Update(int32_t, float p_dt)
{
    if (m_pShip == nullptr)
        return 0;
    m_countdown -= p_dt;
    if (m_countdown < 0.0f)
    {
        // Next() % 15 is 0 to 14, so the next launch comes 10 to 24 units of frame time later.
        m_countdown = static_cast<float>(GameRandom::Next() % 15 + 10);
        auto* fighter = new EnemyShip;
        fighter->Load(FIGHTER);
        fighter->SetPosition(static_cast<float>(m_pShip->GetX()), static_cast<float>(m_pShip->GetY()));
        Launch(*fighter);
        // The level takes ownership; with no level the fighter has nowhere to live and is freed.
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
