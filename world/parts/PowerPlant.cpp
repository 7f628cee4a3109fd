/*
 * Power plant part: Load reads its record, then loads the shop picture and keeps the file's
 * number.
 */
#include "world/parts/PowerPlant.h"
#include "formats/PathResolver.h"

PowerPlant::PowerPlant() = default;

bool PowerPlant::Load(const char* p_path)
{
    if (!LoadRecord(m_data, ReadPowerPlantData, p_path))
        return false;
    // The picture path passes through PathResolver::InsideOnly, and Load's result does not depend
    // on the picture.
    LoadImage(PathResolver::InsideOnly(m_data.imageFile).c_str());
    m_number = m_data.number;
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
