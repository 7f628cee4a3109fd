/*
 * Shield generator part: Load fills its shield record through Part::LoadRecord and leaves the
 * record unchanged on failure.
 */
#include "world/parts/ShieldGenerator.h"

ShieldGenerator::ShieldGenerator() = default;

bool ShieldGenerator::Load(const char* p_path)
{
    return LoadRecord(m_data, ReadShieldData, p_path);
}

int ShieldGenerator::GetType() const
{
    return SHIELD_GENERATOR;
}

const ShieldData& ShieldGenerator::GetData() const
{
    return m_data;
}
