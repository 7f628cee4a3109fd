#pragma once
#include "world/parts/Part.h"
#include "formats/PartFiles.h"

// A ship's drive: its lowest and highest speed and its acceleration, read
// from an engine file (.eng).
class Engine : public Part
{
public:
    Engine();

    // Loading: false (and the part unchanged) when the file does not open.
    bool Load(const char* p_path);

    // Values
    int GetType() const override;
    const EngineData& GetData() const;

private:
    EngineData m_data;
};
