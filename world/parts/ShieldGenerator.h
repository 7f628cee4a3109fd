#pragma once
#include "world/parts/Part.h"
#include "formats/PartFiles.h"

// A ship's shield: its strength and what it absorbs per hit, read from a
// shield generator file (.sgr).
class ShieldGenerator : public Part
{
public:
    ShieldGenerator();

    // Loading: false (and the part unchanged) when the file does not open.
    bool Load(const char* p_path);

    // Values
    int GetType() const override;
    const ShieldData& GetData() const;

private:
    ShieldData m_data;
};
