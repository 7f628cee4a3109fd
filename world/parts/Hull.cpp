/*
 * Hull part: Load reads the hull record through Part::LoadRecord. Only on success does it copy the
 * mount points into a separate array, which the mount getters read.
 */
#include "world/parts/Hull.h"

#include "engine/base/Assert.h"

Hull::Hull() = default;

bool Hull::Load(const char* p_path)
{
    if (!LoadRecord(m_data, ReadHullData, p_path))
        return false;
    for (int slot = 0; slot < HullData::MOUNT_POINTS; ++slot)
        m_mounts[slot] = m_data.mounts[slot];
    return true;
}

int Hull::GetType() const
{
    return HULL;
}

const HullData& Hull::GetData() const
{
    return m_data;
}

uint16_t Hull::GetMountX(int p_slot) const
{
    // A slot outside 0 to MOUNT_POINTS-1 trips the assert, and where execution goes on it reads as
    // 0.
    ZEP_ASSERT(p_slot >= 0 && p_slot < HullData::MOUNT_POINTS);
    return p_slot >= 0 && p_slot < HullData::MOUNT_POINTS ? m_mounts[p_slot].x : 0;
}

uint16_t Hull::GetMountY(int p_slot) const
{
    ZEP_ASSERT(p_slot >= 0 && p_slot < HullData::MOUNT_POINTS);
    return p_slot >= 0 && p_slot < HullData::MOUNT_POINTS ? m_mounts[p_slot].y : 0;
}
