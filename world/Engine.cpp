/*
 * Reads engine data into a temporary first, so a failed load leaves the data, name and price
 * unchanged.
 */
#include "world/Engine.h"

Engine::Engine() = default;

bool Engine::Load(const char* p_path)
{
    EngineData data;
    if (!ReadEngineData(data, p_path))
        return false;
    m_data = data;
    SetName(m_data.name);
    m_price = m_data.price;
    return true;
}

int Engine::GetType() const
{
    return ENGINE;
}

const EngineData& Engine::GetData() const
{
    return m_data;
}
