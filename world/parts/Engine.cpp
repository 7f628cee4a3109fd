/*
 * Engine part: Load fills its engine record through Part::LoadRecord and leaves the record
 * unchanged on failure.
 */
#include "world/parts/Engine.h"

Engine::Engine() = default;

bool Engine::Load(const char* p_path)
{
    return LoadRecord(m_data, ReadEngineData, p_path);
}

int Engine::GetType() const
{
    return ENGINE;
}

const EngineData& Engine::GetData() const
{
    return m_data;
}
