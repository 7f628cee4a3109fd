/*
 * Holds one pilot's saved state as a ProfileFile::Record, together with the file name it is read
 * from and written to, and moves that state through ProfileFile. Load reads into locals first and
 * only then replaces the record and, when a list is given, the cargo list's contents. Save turns
 * the cargo list into file entries and hands them, with the whole record, to ProfileFile::Write.
 * Between the two, the accessors read or change single fields of the record, and a null text is
 * stored as empty.
 */
#include "world/ships/PilotProfile.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Assert.h"
#include "platform/MessageBox.h"
#include "world/ships/CargoList.h"
#include "world/parts/Part.h"

namespace
{
// Texts given as null are stored empty.
std::string TextOf(const char* p_text)
{
    // Every text setter goes through this, so the record holds no null texts and the getters'
    // c_str results are valid strings.
    return p_text != nullptr ? p_text : "";
}
} // namespace

// Only bullets, hull, engine, shield and weapon slot 0 get a new pilot's values here; the other
// weapon slots and fields keep whatever ProfileFile::Record starts with.
PilotProfile::PilotProfile(const char* p_fileName) : m_fileName(TextOf(p_fileName)), m_short(false)
{
    m_record.bullets = DEFAULT_BULLETS;
    m_record.hull = DEFAULT_HULL;
    m_record.engine = DEFAULT_ENGINE;
    m_record.shield = DEFAULT_SHIELD;
    m_record.weapons[0] = DEFAULT_WEAPON;
}

void PilotProfile::SetFileName(const char* p_name)
{
    // Unlike the text setters, a null here keeps the old name rather than storing an empty one,
    // which would make Load and Save answer false.
    if (p_name != nullptr)
        m_fileName = p_name;
}

const char* PilotProfile::GetFileName() const
{
    return m_fileName.c_str();
}

bool PilotProfile::Load(CargoList* p_cargo)
{
    if (m_fileName.empty())
        return false;
    // Reading into locals keeps the profile and the cargo list as they were when the file does not
    // open; cargo entries are only requested when there is a list to fill.
    ProfileFile::Record record;
    std::vector<ProfileFile::CargoEntry> cargo;
    const ProfileFile::ReadResult result =
        ProfileFile::Read(m_fileName.c_str(), record, p_cargo != nullptr ? &cargo : nullptr);
    if (result == ProfileFile::ReadResult::NOT_OPENED)
        return false;
    m_record = std::move(record);
    // Any result other than NOT_OPENED is accepted; SHORT is remembered so WasShort reports it
    // until the next Load that opens a file.
    m_short = result == ProfileFile::ReadResult::SHORT;
    if (p_cargo != nullptr)
    {
        p_cargo->Clear();
        for (const ProfileFile::CargoEntry& entry : cargo)
        {
            // Kinds at or past Part::KIND_COUNT are skipped instead of being handed to the list.
            if (entry.kind < Part::KIND_COUNT)
                p_cargo->Add(entry.name.c_str(), entry.kind, entry.quantity);
        }
    }
    return true;
}

bool PilotProfile::Save(const CargoList* p_cargo) const
{
    if (m_fileName.empty())
        return false;
    std::vector<ProfileFile::CargoEntry> cargo;
    if (p_cargo != nullptr)
    {
        p_cargo->ForEach([&cargo](Part* p_part, int p_quantity, int p_kind) {
            ProfileFile::CargoEntry entry;
            // The file keeps quantities in 16 bits, so out-of-range counts are pinned: -3 is
            // written as 0 and 70000 as 65535.
            entry.quantity = static_cast<uint16_t>(std::clamp(p_quantity, 0, MAX_CARGO_QUANTITY));
            entry.kind = static_cast<uint8_t>(p_kind);
            // A part without a name is written with an empty name.
            entry.name = TextOf(p_part->GetName());
            cargo.push_back(std::move(entry));
        });
    }
    return ProfileFile::Write(m_fileName.c_str(), m_record, cargo);
}

bool PilotProfile::WasShort() const
{
    return m_short;
}

int32_t PilotProfile::GetMoney() const
{
    return m_record.money;
}
void PilotProfile::SetMoney(int32_t p_money)
{
    m_record.money = p_money;
}
uint16_t PilotProfile::GetBullets() const
{
    return m_record.bullets;
}
void PilotProfile::SetBullets(uint16_t p_count)
{
    m_record.bullets = p_count;
}
uint16_t PilotProfile::GetEnergy() const
{
    return m_record.energy;
}
void PilotProfile::SetEnergy(uint16_t p_count)
{
    m_record.energy = p_count;
}
uint16_t PilotProfile::GetMissiles() const
{
    return m_record.missiles;
}
void PilotProfile::SetMissiles(uint16_t p_count)
{
    m_record.missiles = p_count;
}
uint16_t PilotProfile::GetBombs() const
{
    return m_record.bombs;
}
void PilotProfile::SetBombs(uint16_t p_count)
{
    m_record.bombs = p_count;
}

const char* PilotProfile::GetPilotName() const
{
    return m_record.pilotName.c_str();
}
void PilotProfile::SetPilotName(const char* p_name)
{
    m_record.pilotName = TextOf(p_name);
}
const char* PilotProfile::GetPortrait() const
{
    return m_record.portrait.c_str();
}
void PilotProfile::SetPortrait(const char* p_path)
{
    m_record.portrait = TextOf(p_path);
}
const char* PilotProfile::GetMission() const
{
    return m_record.mission.c_str();
}
void PilotProfile::SetMission(const char* p_name)
{
    m_record.mission = TextOf(p_name);
}

const char* PilotProfile::GetHull() const
{
    return m_record.hull.c_str();
}
void PilotProfile::SetHull(const char* p_name)
{
    m_record.hull = TextOf(p_name);
}
const char* PilotProfile::GetEngine() const
{
    return m_record.engine.c_str();
}
void PilotProfile::SetEngine(const char* p_name)
{
    m_record.engine = TextOf(p_name);
}
const char* PilotProfile::GetShield() const
{
    return m_record.shield.c_str();
}
void PilotProfile::SetShield(const char* p_name)
{
    m_record.shield = TextOf(p_name);
}

const char* PilotProfile::GetWeapon(int p_slot) const
{
    ZEP_ASSERT(p_slot >= 0 && p_slot < WEAPON_SLOTS);
    // Besides the assertion, the check stops an out-of-range slot from indexing the array and
    // answers with an empty name.
    return p_slot >= 0 && p_slot < WEAPON_SLOTS ? m_record.weapons[p_slot].c_str() : "";
}

void PilotProfile::SetWeapon(int p_slot, const char* p_name)
{
    ZEP_ASSERT(p_slot >= 0 && p_slot < WEAPON_SLOTS);
    if (p_slot >= 0 && p_slot < WEAPON_SLOTS)
        m_record.weapons[p_slot] = TextOf(p_name);
}

const char* PilotProfile::GetSpare() const
{
    return m_record.spare.c_str();
}

void PilotProfile::ShowSaveFailure(const char* p_fileName)
{
    // A null file name still shows the message, only without a name after it.
    const std::string text = std::string("Unable to save the pilot file ") + (p_fileName != nullptr ? p_fileName : "");
    MessageBox::Show(text.c_str(), "Error");
}
