// Seeds: *.nme
// Enemy files come from players and modders: whatever the bytes, the game's
// reader loads them into a ship without a crash, and the ship then flies,
// fires and takes a hit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <memory>

#include "support/FuzzFile.h"
#include "engine/draw/PhysicalDesc.h"
#include "world/space/AIBrain.h"
#include "world/ships/EnemyShip.h"
#include "world/ships/PartCatalog.h"
#include "world/space/Projectile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    // The built-in weapons, so that a named one is fitted and fired.
    if (!g_partCatalog)
        g_partCatalog = std::make_unique<PartCatalog>();
    const std::string file = WriteFuzzFile(p_data, p_size, ".nme");
    const char* path = file.c_str();
    EnemyShip ship;
    if (!ship.Load(path))
        __builtin_trap();
    ship.SetBrain(nullptr);
    ship.Update(0.016f);
    std::unique_ptr<Projectile> shot(ship.Fire(0, false));
    if (shot)
        shot->Update(0.016f);
    ship.TakeDamage(25);
    return 0;
}
