/*
 * Holds an object's image and physical description and forwards size, position and heading to
 * them; getters answer 0 where a part is missing. Each part is created once, on first need, and
 * deleted with the object.
 */
#include "engine/draw/gameobject.h"

#include "engine/base/Assert.h"
#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"

GameObject::GameObject() : m_pImage(nullptr), m_pPhysicalDesc(nullptr), m_dead(false)
{
}

GameObject::~GameObject()
{
    delete m_pImage;
    m_pImage = nullptr;
    // A kind that keeps its description as its own member clears this pointer first, since its
    // destructor runs before this one.
    delete m_pPhysicalDesc;
    m_pPhysicalDesc = nullptr;
}

Image* GameObject::GetImage() const
{
    return m_pImage;
}

PhysicalDesc* GameObject::GetPhysicalDesc() const
{
    return m_pPhysicalDesc;
}

void GameObject::InitPhysics()
{
    if (m_pPhysicalDesc)
    {
        return;
    }
    m_pPhysicalDesc = new PhysicalDesc;
    if (m_pImage)
    {
        // The box takes the image's size at offset 0, 0, so the image must be loaded before
        // InitPhysics; without an image no box is set.
        m_pPhysicalDesc->SetBox(GetWidth(), GetHeight(), 0, 0);
    }
}

void GameObject::SetPosition(float p_x, float p_y)
{
    ZEP_ASSERT(m_pPhysicalDesc);
    if (m_pPhysicalDesc)
    {
        m_pPhysicalDesc->SetPosition(p_x, p_y);
    }
}

bool GameObject::LoadImage(const char* p_file)
{
    // A second call keeps the first image and answers true, even if that image's own load failed.
    if (m_pImage)
    {
        return true;
    }
    m_pImage = new Image;
    ZEP_ASSERT(m_pImage);
    return m_pImage->Load(p_file);
}

uint32_t GameObject::GetWidth() const
{
    ZEP_ASSERT(m_pImage);
    return m_pImage ? static_cast<uint32_t>(m_pImage->GetWidth()) : 0;
}

uint32_t GameObject::GetHeight() const
{
    ZEP_ASSERT(m_pImage);
    return m_pImage ? static_cast<uint32_t>(m_pImage->GetHeight()) : 0;
}

void GameObject::SetSize(int p_width, int p_height)
{
    if (m_pImage)
    {
        m_pImage->SetSize(p_width, p_height);
    }
}

void GameObject::SetDead(bool p_dead)
{
    m_dead = p_dead;
}

double GameObject::GetX() const
{
    return m_pPhysicalDesc ? m_pPhysicalDesc->GetX() : 0.0;
}

double GameObject::GetY() const
{
    return m_pPhysicalDesc ? m_pPhysicalDesc->GetY() : 0.0;
}

double GameObject::GetHeading() const
{
    return m_pPhysicalDesc ? m_pPhysicalDesc->GetHeading() : 0.0;
}

void GameObject::SetHeading(double p_degrees)
{
    if (m_pPhysicalDesc)
    {
        m_pPhysicalDesc->SetHeading(p_degrees);
    }
}
