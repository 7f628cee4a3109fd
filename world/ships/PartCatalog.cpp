/*
 * Builds the catalogue at construction. For each kind, CountFiles first walks the numbered series
 * to find how many files open in a row. The loader then creates that many parts, loading one per
 * file and stepping the name with NextFileName. Weapon files become machine guns read through a
 * BinaryFile, and the five built-in weapons are created with no file. Find and GetCount dispatch
 * on the kind code. Weapon names are matched against Weapon::NAMES and mapped to the first machine
 * gun or to a built-in.
 */
#include "world/ships/PartCatalog.h"

#include <cstring>

#include "formats/BinaryFile.h"
#include "world/weapons/BFGWeapon.h"
#include "world/weapons/BombWeapon.h"
#include "world/parts/Copilot.h"
#include "world/parts/Engine.h"
#include "world/parts/Hull.h"
#include "world/weapons/Laser.h"
#include "world/weapons/MachineGun.h"
#include "world/weapons/MissileLauncher.h"
#include "world/weapons/MultiLaser.h"
#include "formats/PartFiles.h"
#include "world/parts/PowerPlant.h"
#include "world/parts/ShieldGenerator.h"
#include "formats/PathResolver.h"

std::unique_ptr<PartCatalog> g_partCatalog;

namespace
{
// The number is the three characters just before a four-character extension.
constexpr size_t EXTENSION_LENGTH = 4;
constexpr size_t DIGITS = 3;

// A file counts as present when PathResolver::Open gives a handle; the handle is closed at once.
bool FileOpens(const std::string& p_path)
{
    FILE* file = PathResolver::Open(p_path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

template <typename PART>
Part* FindByName(const std::vector<std::unique_ptr<PART>>& p_parts, const char* p_name)
{
    for (const auto& part : p_parts)
    {
        const char* name = part->GetName();
        if (name != nullptr && std::strcmp(name, p_name) == 0)
            return part.get();
    }
    return nullptr;
}
} // namespace

PartCatalog::PartCatalog()
{
    LoadAll();
}

PartCatalog::~PartCatalog()
{
    FreeAll();
}

bool PartCatalog::NextFileName(std::string& p_path)
{
    // A path shorter than seven characters cannot hold three digits and an extension.
    if (p_path.size() < EXTENSION_LENGTH + DIGITS)
        return false;
    // For "GOB\Parts\hull009.hul", first is the index of the "0" that starts "009".
    const size_t first = p_path.size() - EXTENSION_LENGTH - DIGITS;
    for (size_t i = first; i < first + DIGITS; ++i)
    {
        if (p_path[i] < '0' || p_path[i] > '9')
            return false;
    }
    // Carry from the last digit; a number that would wrap past 999 stays.
    std::string next = p_path;
    // "009" becomes "010": the 9 rolls over to 0 and the middle 0 rises to 1. "999" rolls to "000"
    // only in the copy, so p_path is left as it was.
    for (size_t i = first + DIGITS; i-- > first;)
    {
        if (next[i] != '9')
        {
            ++next[i];
            p_path = next;
            return true;
        }
        next[i] = '0';
    }
    return false;
}

int PartCatalog::CountFiles(const char* p_template)
{
    std::string path = p_template;
    int count = 0;
    // Stops at the first file that does not open, or after 999. With all thousand files present,
    // 999 opens, NextFileName fails, and the count is 1000.
    while (FileOpens(path))
    {
        ++count;
        if (!NextFileName(path))
            break;
    }
    return count;
}

template <typename PART>
void PartCatalog::LoadKind(std::vector<std::unique_ptr<PART>>& p_parts, int p_kind)
{
    // The series is walked twice, once to count and once to load, so the vector gets exactly count
    // entries.
    const int count = CountFiles(TEMPLATES[p_kind]);
    std::string path = TEMPLATES[p_kind];
    for (int i = 0; i < count; ++i)
    {
        p_parts.push_back(std::make_unique<PART>());
        // A file that fails to load leaves its part nameless, in its place.
        p_parts.back()->Load(path.c_str());
        // The result is not needed: the count already bounds the loop.
        NextFileName(path);
    }
}

void PartCatalog::LoadWeapons()
{
    const int count = CountFiles(TEMPLATES[Part::WEAPON]);
    std::string path = TEMPLATES[Part::WEAPON];
    for (int i = 0; i < count; ++i)
    {
        // Unlike the other kinds, weapon files are read through a BinaryFile rather than by path.
        m_weapons->machineGuns.push_back(std::make_unique<MachineGun>());
        BinaryFile file;
        file.Open(path.c_str(), "rb");
        m_weapons->machineGuns.back()->Load(&file);
        TellIfCutShort(file, path.c_str());
        file.Close();
        NextFileName(path);
    }
}

void PartCatalog::LoadAll()
{
    LoadKind(m_hulls, Part::HULL);
    LoadKind(m_engines, Part::ENGINE);
    LoadKind(m_powerPlants, Part::POWER_PLANT);
    LoadKind(m_shields, Part::SHIELD_GENERATOR);

    // The set must exist before LoadWeapons, which fills its machine guns.
    m_weapons = std::make_unique<WeaponSet>();
    LoadWeapons();
    // The built-in kinds take no file; each is loaded with a null path.
    m_weapons->laser = std::make_unique<Laser>();
    m_weapons->laser->Load(nullptr);
    m_weapons->multiLaser = std::make_unique<MultiLaser>();
    m_weapons->multiLaser->Load(nullptr);
    m_weapons->bomb = std::make_unique<BombWeapon>();
    m_weapons->bomb->Load(nullptr);
    m_weapons->missile = std::make_unique<MissileLauncher>();
    m_weapons->missile->Load(nullptr);
    m_weapons->bfg = std::make_unique<BFGWeapon>();
    m_weapons->bfg->Load(nullptr);
}

void PartCatalog::FreeAll()
{
    // The catalogue owns every part, so resetting and clearing the containers destroys them all.
    m_weapons.reset();
    m_hulls.clear();
    m_engines.clear();
    m_shields.clear();
    m_powerPlants.clear();
    m_copilots.clear();
}

Part* PartCatalog::Find(const char* p_name, int p_kind) const
{
    // A null or empty name finds nothing, so the nameless parts of failed loads cannot be found by
    // it.
    if (p_name == nullptr || p_name[0] == '\0')
        return nullptr;
    switch (p_kind)
    {
    case Part::HULL:
        return FindByName(m_hulls, p_name);
    case Part::ENGINE:
        return FindByName(m_engines, p_name);
    case Part::SHIELD_GENERATOR:
        return FindByName(m_shields, p_name);
    case Part::POWER_PLANT:
        return FindByName(m_powerPlants, p_name);
    case Part::COPILOT:
        return FindByName(m_copilots, p_name);
    case Part::WEAPON:
        // Weapons leave the switch and are looked up in the name table below.
        break;
    default:
        return nullptr;
    }
    if (m_weapons == nullptr)
        return nullptr;
    // Entry 0 is the first machine gun, taken from GetDefaultWeapon with a nonzero flag; it is
    // null when there are no weapon files.
    Weapon* const builtIn[Weapon::KIND_COUNT] = {GetDefaultWeapon(1),         m_weapons->laser.get(),
                                                 m_weapons->multiLaser.get(), m_weapons->bomb.get(),
                                                 m_weapons->missile.get(),    m_weapons->bfg.get()};
    for (int index = 0; index < Weapon::KIND_COUNT; ++index)
    {
        // Only the kind name matters. For example, a name equal to Weapon::NAMES[1] gives the
        // built-in laser.
        if (std::strcmp(p_name, Weapon::NAMES[index]) == 0)
            return builtIn[index];
    }
    return nullptr;
}

Weapon* PartCatalog::GetDefaultWeapon(int p_flag) const
{
    if (p_flag == 0 || m_weapons == nullptr || m_weapons->machineGuns.empty())
        return nullptr;
    return m_weapons->machineGuns.front().get();
}

int PartCatalog::GetCount(int p_kind) const
{
    switch (p_kind)
    {
    case Part::HULL:
        return static_cast<int>(m_hulls.size());
    case Part::ENGINE:
        return static_cast<int>(m_engines.size());
    case Part::SHIELD_GENERATOR:
        return static_cast<int>(m_shields.size());
    case Part::POWER_PLANT:
        return static_cast<int>(m_powerPlants.size());
    case Part::COPILOT:
        return static_cast<int>(m_copilots.size());
    case Part::WEAPON:
        // Built-in weapons are not counted; only machine guns loaded from files are.
        return m_weapons != nullptr ? static_cast<int>(m_weapons->machineGuns.size()) : 0;
    default:
        return 0;
    }
}
