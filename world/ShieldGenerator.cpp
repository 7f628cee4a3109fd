/*
 * Loads a shield generator's record from its data file and takes its name and price. If the read
 * fails, nothing changes.
 */
#include "world/ShieldGenerator.h"

ShieldGenerator::ShieldGenerator() = default;

// Members are set only once the whole record has been read.
bool ShieldGenerator::Load(const char* p_path)
{
    ShieldData data;
    if (!ReadShieldData(data, p_path))
        return false;
    m_data = data;
    SetName(m_data.name);
    m_price = m_data.price;
    return true;
}

int ShieldGenerator::GetType() const
{
    return SHIELD_GENERATOR;
}

const ShieldData& ShieldGenerator::GetData() const
{
    return m_data;
}
