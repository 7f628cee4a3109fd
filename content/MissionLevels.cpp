#include "content/MissionLevels.h"

#include <cstdint>
#include <filesystem>

#include "formats/BinaryFile.h"
#include "formats/LevelFile.h"

namespace
{
// The drone wears the fighter's hull: it is what pilots will meet.
constexpr const char* DRONE_IMAGE = "Art\\ships\\raider.bmp";
constexpr uint16_t DRONE_SIZE = 48;
constexpr uint32_t DRONE_HEALTH = 40;
// The player starts 100 units inside the playable area, which begins
// 15 tiles of 128 in, heading east: the drone waits a short way ahead, its
// centre on the line of the player's 64-unit hull.
constexpr int32_t DRONE_X = 2250;
constexpr int32_t DRONE_Y = 2020 + 32 - DRONE_SIZE / 2;
constexpr int TRAINING_SIDE = 40;

bool WriteDrone(const std::string& p_path)
{
    BinaryFile file;
    if (!file.Create(p_path.c_str()))
        return false;
    const int16_t inset = DRONE_SIZE / 8;
    const uint16_t box = DRONE_SIZE - 2 * inset;
    // No speed, no turn, no weapon, no shield, the fighting brain (which has
    // nothing to fight with), the enemy side and its collision box.
    const bool ok = file.WriteString(DRONE_IMAGE) && file.WriteShort(0) && file.WriteShort(0) && file.WriteShort(0) &&
                    file.WriteShort(0) && file.WriteString("") && file.WriteUnsignedInt(DRONE_HEALTH) &&
                    file.WriteUnsignedInt(0) && file.WriteBool(0) && file.WriteBool(1) &&
                    file.WriteSignedShort(inset) && file.WriteSignedShort(inset) && file.WriteShort(box) &&
                    file.WriteShort(box);
    return file.Commit() && ok;
}

LevelFile Training()
{
    LevelFile level;
    level.m_tileSet = "Art\\space000.bmp";
    level.m_side = TRAINING_SIDE;
    // A calm field with a lit tile on every seventh cell.
    level.m_tiles.resize(static_cast<size_t>(TRAINING_SIDE) * TRAINING_SIDE);
    for (size_t i = 0; i < level.m_tiles.size(); ++i)
        level.m_tiles[i] = static_cast<uint16_t>(i % 7 == 3 ? 1 + i % 5 : 0);
    level.m_entities.push_back({"range", "beacon.bmp", 2700, 2300});
    level.m_enemies.push_back({"005", "drone1", DRONE_X, DRONE_Y});
    return level;
}
}

bool MissionLevels::WriteAll(const std::string& p_root, std::vector<std::string>& p_errors)
{
    const std::filesystem::path root(p_root);
    bool ok = true;
    const std::string drone = (root / DRONE_FILE).string();
    if (!WriteDrone(drone))
    {
        p_errors.push_back("cannot write " + drone);
        ok = false;
    }
    const std::string level = (root / TRAINING_LEVEL).string();
    if (!Training().Write(level.c_str()))
    {
        p_errors.push_back("cannot write " + level);
        ok = false;
    }
    return ok;
}
