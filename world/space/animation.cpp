/*
 * Implements the animation entity. Setup allocates one block of image slots, AddFrame fills them
 * in order, Update advances the current slot by accumulated time and then wraps or marks the
 * animation dead, and Draw shows that slot at the entity's position. The frame index starts at -1
 * and becomes 0 with the first added frame, so drawing returns false until a frame exists.
 * MakeExplosion chains these calls to build the eight-frame explosion.
 */
#include "world/space/animation.h"

#include <cstdio>

#include "engine/base/Assert.h"
#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"

namespace
{
// printf pattern for the explosion frames: frame 3 gives exp03.bmp, and the whole path fits the
// 32-byte buffer in MakeExplosion.
constexpr const char* EXPLOSION_FRAME = "art\\explosion\\exp%02u.bmp";
}

Animation::Animation()
    : m_capacity(0), m_NumImages(0), m_CurrentImage(-1), m_frameTime(1.0f), m_loop(1), m_elapsed(0.0f)
{
    m_pPhysicalDesc = new PhysicalDesc;
}

Animation::~Animation()
{
    FreeFrames();
}

void Animation::DropMotion()
{
    delete m_pPhysicalDesc;
    m_pPhysicalDesc = nullptr;
}

bool Animation::Setup(uint32_t p_capacity, float p_frameTime, uint8_t p_loop)
{
    // Old frames go first and the index returns to -1, so no slot of an earlier block is drawn.
    FreeFrames();
    m_CurrentImage = -1;
    m_frames = std::make_unique<Image[]>(p_capacity);
    m_capacity = p_capacity;
    m_frameTime = p_frameTime;
    m_loop = p_loop;
    m_NumImages = 0;
    return true;
}

bool Animation::AddFrame(const char* p_file)
{
    if (!m_frames || static_cast<uint32_t>(m_NumImages) >= m_capacity)
    {
        return false;
    }
    m_frames[m_NumImages].Load(p_file);
    // The first frame loaded makes the animation drawable.
    if (m_CurrentImage == -1)
    {
        m_CurrentImage = 0;
    }
    ++m_NumImages;
    return true;
}

bool Animation::FreeFrames()
{
    m_frames.reset();
    m_capacity = 0;
    m_NumImages = 0;
    return true;
}

bool Animation::SetFrameTime(float p_frameTime)
{
    m_frameTime = p_frameTime;
    return true;
}

bool Animation::SetLoop(uint8_t p_loop)
{
    m_loop = p_loop;
    return true;
}

bool Animation::IsLastFrame() const
{
    return m_CurrentImage + 1 == m_NumImages;
}

bool Animation::Update(float p_dt)
{
    SetStamp(GetStamp() + 1);
    m_elapsed += p_dt;
    if (m_elapsed >= m_frameTime)
    {
        ++m_CurrentImage;
        // Past the last slot, a looping animation wraps to 0. Any other steps back to the last
        // slot, so it stays drawable, and sets m_dead directly because SetDead is ignored.
        // Example: with 8 frames of 0.1 s, the eighth advance, about 0.8 s in, kills it.
        if (m_CurrentImage >= m_NumImages)
        {
            if (m_loop == 1)
            {
                m_CurrentImage = 0;
            }
            else
            {
                --m_CurrentImage;
                m_dead = true;
            }
        }
        m_elapsed -= m_frameTime;
    }
    if (m_pPhysicalDesc)
    {
        m_pPhysicalDesc->Update(p_dt);
    }
    return true;
}

bool Animation::Draw()
{
    return DrawAt(GetX(), GetY(), GetHeading());
}

bool Animation::DrawAt(double p_x, double p_y, double p_angle)
{
    if (!m_frames || m_CurrentImage < 0)
    {
        return false;
    }
    ZEP_ASSERT(m_CurrentImage < m_NumImages);
    if (m_CurrentImage >= m_NumImages)
    {
        return false;
    }
    m_frames[m_CurrentImage].DrawAt(p_x, p_y, p_angle, true);
    return true;
}

uint32_t Animation::GetWidth() const
{
    return (m_frames && m_NumImages > 0) ? static_cast<uint32_t>(m_frames[0].GetWidth()) : 0;
}

uint32_t Animation::GetHeight() const
{
    return (m_frames && m_NumImages > 0) ? static_cast<uint32_t>(m_frames[0].GetHeight()) : 0;
}

void Animation::SetDead(bool)
{
}

std::unique_ptr<Animation> Animation::MakeExplosion(float p_x, float p_y, double p_heading)
{
    auto explosion = std::make_unique<Animation>();
    // Loop 0, so the explosion dies after its last frame instead of repeating.
    explosion->Setup(EXPLOSION_FRAMES, EXPLOSION_FRAME_TIME, 0);
    char file[32];
    for (uint32_t frame = 0; frame < EXPLOSION_FRAMES; ++frame)
    {
        std::snprintf(file, sizeof(file), EXPLOSION_FRAME, frame);
        explosion->AddFrame(file);
    }
    explosion->SetPosition(p_x, p_y);
    explosion->SetHeading(p_heading);
    explosion->SetFaction(Entity::FRIENDLY);
    return explosion;
}
