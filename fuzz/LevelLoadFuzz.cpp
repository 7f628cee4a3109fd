// Seeds: *.lvl
// Level files come from the level editor and from modders: whatever the
// bytes, the game's loader builds a world or refuses the file, and the world
// it leaves runs a frame without a crash. The runs take place in a scratch
// folder holding one 128 x 128 tile, "Art\tile000.bmp", so that files naming
// it get as far as their objects.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "support/FuzzFile.h"
#include "engine/TextureList.h"
#include "world/Level.h"
#include "world/PlayerShip.h"

namespace
{
void Put(std::string& p_bytes, uint32_t p_value, int p_count)
{
    for (int i = 0; i < p_count; ++i)
        p_bytes.push_back(static_cast<char>((p_value >> (8 * i)) & 0xFF));
}

void MakeScene()
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zep_level_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Art");
    std::filesystem::current_path(folder);
    constexpr int SIDE = 128;
    std::string bmp = "BM";
    for (uint32_t value : {54u + SIDE * SIDE * 3u, 0u, 54u, 40u, uint32_t(SIDE), uint32_t(SIDE)})
        Put(bmp, value, 4);
    Put(bmp, 1, 2);
    Put(bmp, 24, 2);
    for (uint32_t value : {0u, uint32_t(SIDE * SIDE * 3), 2835u, 2835u, 0u, 0u})
        Put(bmp, value, 4);
    bmp.append(SIDE * SIDE * 3, '\x30');
    if (FILE* file = std::fopen("Art/tile000.bmp", "wb"))
    {
        std::fwrite(bmp.data(), 1, bmp.size(), file);
        std::fclose(file);
    }
    static TextureList textures;
    g_textureList = &textures;
    g_player = std::make_unique<PlayerShip>();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    if (!g_player)
        MakeScene();
    const std::string file = WriteFuzzFile(p_data, p_size, ".lvl");
    const char* path = file.c_str();
    Level level;
    level.Load(path, nullptr, g_player.get());
    level.Update(0.016f);
    return 0;
}
