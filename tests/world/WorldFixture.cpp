/*
 * Provides the world test fixture and the Probe test object. SetUp swaps the global texture list
 * for the fixture's own and TearDown puts the saved one back, so each test uses a cache of its
 * own. WriteTiles writes numbered tile bitmaps and returns the base name with backslashes. Probe
 * counts its updates, draws, deletion and damage in a ProbeLog kept outside it.
 */
#include "WorldFixture.h"

#include <cstdio>
#include <filesystem>

#include "content/BmpWriter.h"
#include "engine/draw/PhysicalDesc.h"

void WorldFixture::SetUp()
{
    ScratchFolder::SetUp();
    // Saved before the swap so that TearDown can restore it.
    m_pSavedTextures = g_textureList;
    g_textureList = &m_textures;
}

void WorldFixture::TearDown()
{
    // Restored before the scratch folder goes, the reverse of SetUp's order.
    g_textureList = m_pSavedTextures;
    ScratchFolder::TearDown();
}

void WorldFixture::WriteBitmap(const std::string& p_path, int p_width, int p_height)
{
    const std::filesystem::path path(p_path);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(BmpWriter::Write24(p_path, RgbImage(p_width, p_height, Rgb{20, 30, 40})));
}

std::string WorldFixture::WriteTiles(int p_count, int p_size)
{
    for (int i = 0; i < p_count; ++i)
    {
        char name[64];
        // Names run tile000, tile001 and so on, written with forward slashes.
        std::snprintf(name, sizeof(name), "Art/tiles/tile%03d.bmp", i);
        WriteBitmap(name, p_size, p_size);
    }
    return "Art\\tiles\\tile000.bmp";
}

Probe::Probe(ProbeLog* p_log, double p_x, double p_y, int p_size) : m_pLog(p_log)
{
    InitPhysics();
    // A negative offset of half the size centres the box: a size of 20 gives an offset of -10.
    m_pPhysicalDesc->SetBox(p_size, p_size, static_cast<int16_t>(-p_size / 2), static_cast<int16_t>(-p_size / 2));
    m_pPhysicalDesc->SetPosition(p_x, p_y);
}

Probe::~Probe()
{
    if (m_pLog)
        ++m_pLog->m_deleted;
}

bool Probe::Update(float p_dt)
{
    if (m_pLog)
        ++m_pLog->m_updates;
    // The step is applied before the death flag and the base update, so a probe that both moves
    // and dies is moved first.
    m_pPhysicalDesc->SetPosition(GetX() + m_stepX, GetY() + m_stepY);
    if (m_dieOnUpdate)
        SetDead(true);
    return Entity::Update(p_dt);
}

bool Probe::Draw()
{
    if (m_pLog)
        ++m_pLog->m_draws;
    return true;
}

void Probe::TakeDamage(uint32_t p_amount)
{
    if (m_pLog)
        m_pLog->m_damage += p_amount;
}
