#pragma once
#include "world/parts/Part.h"
#include "formats/PartFiles.h"

// A power plant: a part the shop lists and sells but no ship fits. Its file
// (.pwp) also names the picture the shop shows and holds three numbers the
// game keeps without using.
class PowerPlant : public Part
{
public:
    PowerPlant();

    // Loading: false (and the part unchanged) when the file does not open.
    bool Load(const char* p_path);

    // Values
    int GetType() const override;
    const PowerPlantData& GetData() const;

private:
    PowerPlantData m_data;
};
