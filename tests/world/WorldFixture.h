#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/draw/TextureList.h"
#include "support/ScratchFolder.h"
#include "world/space/Projectile.h"

// What was done to a probe. It lives outside the probe so that a test can
// read it after the tree deleted the probe.
struct ProbeLog
{
    int m_updates = 0;
    int m_draws = 0;
    int m_deleted = 0;
    uint32_t m_damage = 0;
};

// A scratch folder with a texture cache of its own (sizes are read, nothing
// is uploaded without a window) and fixture bitmaps written on demand.
class WorldFixture : public ScratchFolder
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A 24-bit bitmap of p_width x p_height at p_path (folders made).
    void WriteBitmap(const std::string& p_path, int p_width, int p_height);
    // p_count square tiles "Art/tiles/tile000.bmp" on; the base name.
    std::string WriteTiles(int p_count, int p_size = 128);

    // A log that outlives the test body: the objects logging to it may be
    // deleted only when the level goes, after the body returned.
    ProbeLog& NewLog() { return m_logs.emplace_back(); }

    TextureList m_textures;
    std::deque<ProbeLog> m_logs;
    TextureList* m_pSavedTextures = nullptr;
};

// A world object that records what is done to it. A projectile (doing no
// damage) so that it may stand in either list: the collision pass takes
// whatever is in a projectile list for one.
class Probe : public Projectile
{
public:
    // Shaped as a p_size box centred on its position, placed at (p_x, p_y).
    Probe(ProbeLog* p_log, double p_x, double p_y, int p_size = 20);
    ~Probe() override;

    bool Update(float p_dt) override;
    bool Draw() override;
    void TakeDamage(uint32_t p_amount) override;
    bool IsHostile() const override { return m_hostile; }

    ProbeLog* m_pLog;
    bool m_hostile = false;
    // Moves this far on each update.
    double m_stepX = 0.0;
    double m_stepY = 0.0;
    // Dies at its next update.
    bool m_dieOnUpdate = false;
};
