#pragma once
#include "world/parts/Part.h"
#include "formats/PartFiles.h"

// The body of a ship: its armour, turn rate, collision box, the base name of
// its animation frames and the mount points of its four weapon slots, read
// from a hull file (.hul).
class Hull : public Part
{
public:
    Hull();

    // Loading: false (and the part unchanged) when the file does not open.
    bool Load(const char* p_path);

    // Values
    int GetType() const override;
    const HullData& GetData() const;
    // Mount point of weapon slot 0 to 3, in the hull image's pixels.
    uint16_t GetMountX(int p_slot) const;
    uint16_t GetMountY(int p_slot) const;

private:
    HullData m_data;
    HullData::MountPoint m_mounts[HullData::MOUNT_POINTS];
};
