/*
 * Gives world objects their frame step, brain hookup and optional name. Update counts the object's
 * stamp, runs the brain with the state it returned last frame, then moves the physics. The
 * destructor clears every brain aiming at the object and frees its own brain. It then marks its
 * registry entry gone before freeing the name that lookup needs.
 */
#include "world/space/Entity.h"

#include <cmath>
#include <cstring>

#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/sound/sound.h"
#include "world/space/AIBrain.h"

namespace
{
constexpr int32_t RADAR_SCALE = 5;
}

Entity::Entity()
    : m_brainState(0), m_radarScale(RADAR_SCALE), m_faction(ENEMY), m_stamp(0), m_pRegistry(nullptr), m_pAimers(nullptr)
{
}

Entity::~Entity()
{
    // A ship destroyed in a fight, or gone from the level, must not leave
    // the brains that hunted it aiming at freed memory.
    while (m_pAimers != nullptr)
        m_pAimers->SetTarget(nullptr);
    m_pBrain.reset();
    // Runs while the name is still held, since MarkGone finds the entry by it.
    MarkGone();
    m_pName.reset();
}

bool Entity::Update(float p_dt)
{
    ++m_stamp;
    if (m_pBrain)
    {
        m_brainState = m_pBrain->Update(m_brainState, p_dt);
    }
    if (m_pPhysicalDesc)
    {
        m_pPhysicalDesc->Update(p_dt);
    }
    return true;
}

bool Entity::Draw()
{
    if (m_pImage)
    {
        m_pImage->DrawAt(std::trunc(GetX()), std::trunc(GetY()), 0.0, true);
    }
    return true;
}

bool Entity::DrawAt(double p_x, double p_y, double p_angle)
{
    if (m_pImage)
    {
        m_pImage->DrawAt(p_x, p_y, p_angle, true);
    }
    return true;
}

double Entity::GetCenterX() const
{
    return 0.0;
}

double Entity::GetCenterY() const
{
    return 0.0;
}

void Entity::TakeDamage(uint32_t)
{
}

void Entity::Destroy()
{
}

void Entity::SetName(const char* p_name)
{
    m_pName.reset();
    if (p_name)
    {
        const size_t length = std::strlen(p_name);
        m_pName = std::make_unique<char[]>(length + 1);
        // Copies length + 1 bytes, so the terminating null comes along.
        std::memcpy(m_pName.get(), p_name, length + 1);
    }
}

void Entity::EnterName(const std::string& p_name, Registry& p_registry)
{
    SetName(p_name.c_str());
    // An existing entry of the same name now points here.
    p_registry[p_name] = this;
    m_pRegistry = &p_registry;
}

void Entity::MarkGone()
{
    if (m_pName && m_pRegistry != nullptr)
        (*m_pRegistry)[m_pName.get()] = nullptr;
}

void Entity::SetPlayerShip(Entity*)
{
}

void Entity::SetBrain(std::unique_ptr<AIBrain> p_brain)
{
    m_pBrain = std::move(p_brain);
}

void Entity::SetBrainTarget(Entity* p_target)
{
    if (m_pBrain)
    {
        m_pBrain->SetTarget(p_target);
    }
}

void Entity::PlaySound(int p_number)
{
    if (g_soundSystem != nullptr)
        g_soundSystem->Play(p_number);
}
