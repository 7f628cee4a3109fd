#pragma once
#include <cstdint>
#include <string>

#include "engine/draw/TextureList.h"
#include "support/ScratchFolder.h"

// A scratch data folder with a small parts catalogue installed as the game's
// ("Test Hull", "Test Engine", "Test Shield" and a "Machine Gun" weapon file),
// a hull bitmap, and the global player ship. Everything goes with the test.
class ShipFolder : public ScratchFolder
{
protected:
    // Hull values the fixtures write.
    static constexpr int32_t HULL_ARMOUR = 80;
    static constexpr uint16_t HULL_ROTATION = 90;
    static constexpr int32_t SHIELD_STRENGTH = 100;
    static constexpr uint16_t SHIELD_ABSORB = 12;
    // The hull's bitmap: "art\hulls\test.bmp", 24 x 16.
    static constexpr int FRAME_WIDTH = 24;
    static constexpr int FRAME_HEIGHT = 16;
    static constexpr const char* HULL_BASE = "art\\hulls\\test.bmp";

    void SetUp() override;
    void TearDown() override;

    // A 24-bit bitmap of p_width x p_height in one colour.
    static void PutBitmap(const std::string& p_path, int p_width, int p_height);
    // An enemy file of all fourteen fields (p_withBox) or the editor's ten.
    struct Enemy
    {
        std::string image = HULL_BASE;
        uint16_t minSpeed = 100;
        uint16_t maxSpeed = 300;
        uint16_t maxAccel = 150;
        uint16_t rotation = 120;
        std::string weapon = "Laser";
        uint32_t health = 150;
        uint32_t shields = 40;
        uint8_t ai = 0;
        uint8_t faction = 1;
        int16_t boxX = -20;
        int16_t boxY = -15;
        uint16_t boxWidth = 40;
        uint16_t boxHeight = 30;
    };
    static std::string EnemyBytes(const Enemy& p_enemy, bool p_withBox);

    // A texture cache of the test's own: sizes are read, nothing uploaded.
    TextureList m_textures;
    TextureList* m_pSavedTextures = nullptr;
};
