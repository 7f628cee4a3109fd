/*
 * Loads a power plant from its data file and takes its image, name, number and price from the
 * record. If the read fails, the part stays as it was.
 */
#include "world/PowerPlant.h"

PowerPlant::PowerPlant() = default;

bool PowerPlant::Load(const char* p_path)
{
    PowerPlantData data;
    if (!ReadPowerPlantData(data, p_path))
        return false;
    // Members are assigned only after a successful read, so a failed load changes nothing.
    m_data = data;
    LoadImage(m_data.imageFile.c_str());
    SetName(m_data.name);
    m_number = m_data.number;
    m_price = m_data.price;
    return true;
}

int PowerPlant::GetType() const
{
    return POWER_PLANT;
}

const PowerPlantData& PowerPlant::GetData() const
{
    return m_data;
}
