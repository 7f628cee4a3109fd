/*
 * Reads and writes one binary record in the same order both ways: an int, four 16-bit counts, a
 * run of length-prefixed strings, and then a counted cargo list. Read fills a local record and
 * hands it over only once the file has opened, so a failed open leaves p_record untouched. Both
 * directions report problems to DataErrors under the path: short reads when loading, and failed
 * creation or commit when saving.
 */
#include "formats/ProfileFile.h"

#include <algorithm>
#include <cstdint>

#include "formats/BinaryFile.h"
#include "formats/DataErrors.h"

ProfileFile::ReadResult ProfileFile::Read(const char* p_path, Record& p_record, std::vector<CargoEntry>* p_cargo)
{
    BinaryFile file;
    if (p_path == nullptr || !file.Open(p_path, "rb"))
        return ReadResult::NOT_OPENED;

    Record record;
    record.money = file.ReadInt();
    record.bullets = file.ReadShort();
    record.energy = file.ReadShort();
    record.missiles = file.ReadShort();
    record.bombs = file.ReadShort();
    record.pilotName = file.ReadString();
    record.portrait = file.ReadString();
    record.mission = file.ReadString();
    record.hull = file.ReadString();
    record.engine = file.ReadString();
    record.spare = file.ReadString();
    record.shield = file.ReadString();
    for (std::string& weapon : record.weapons)
        weapon = file.ReadString();

    std::vector<CargoEntry> cargo;
    // With a null p_cargo the list is not read at all, even when the file holds one.
    if (p_cargo != nullptr)
    {
        const uint16_t count = file.ReadShort();
        // Stops at the first short read, so a large count such as 65535 in a short file cannot
        // loop through empty entries; an entry cut off partway is dropped.
        for (uint16_t i = 0; i < count && !file.HadShortRead(); ++i)
        {
            CargoEntry entry;
            entry.quantity = file.ReadShort();
            entry.kind = file.ReadBool();
            entry.name = file.ReadString();
            if (!file.HadShortRead())
                cargo.push_back(std::move(entry));
        }
        *p_cargo = std::move(cargo);
    }
    const bool shortRead = file.HadShortRead();
    if (shortRead)
        DataErrors::Report(p_path, "the file ends inside its record; the missing fields read as 0 or empty");
    file.Close();
    p_record = std::move(record);
    return shortRead ? ReadResult::SHORT : ReadResult::WHOLE;
}

bool ProfileFile::Write(const char* p_path, const Record& p_record, const std::vector<CargoEntry>& p_cargo)
{
    if (p_path == nullptr)
        return false;
    BinaryFile file;
    if (!file.Create(p_path))
    {
        // A failed Create is reported too, so every false return except the one for a null path
        // has already been told to DataErrors.
        TellNotSaved(p_path, file.GetWriteError());
        return false;
    }
    file.WriteInt(p_record.money);
    file.WriteShort(p_record.bullets);
    file.WriteShort(p_record.energy);
    file.WriteShort(p_record.missiles);
    file.WriteShort(p_record.bombs);
    file.WriteString(p_record.pilotName.c_str());
    file.WriteString(p_record.portrait.c_str());
    file.WriteString(p_record.mission.c_str());
    file.WriteString(p_record.hull.c_str());
    file.WriteString(p_record.engine.c_str());
    // The slot after the engine is always written empty, whatever p_record.spare holds.
    file.WriteString("");
    file.WriteString(p_record.shield.c_str());
    for (const std::string& weapon : p_record.weapons)
        file.WriteString(weapon.c_str());
    // A list can hold more entries than the count can say; only as many as
    // it says are written, so the file stays readable.
    const size_t count = std::min<size_t>(p_cargo.size(), UINT16_MAX);
    // For example, a list of 70000 entries writes a count of 65535 followed by only the first
    // 65535 entries.
    file.WriteShort(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i)
    {
        file.WriteShort(p_cargo[i].quantity);
        file.WriteBool(p_cargo[i].kind);
        file.WriteString(p_cargo[i].name.c_str());
    }
    // Every write is remembered: a failed one makes the commit refuse.
    if (file.Commit())
        return true;
    TellNotSaved(p_path, file.GetWriteError());
    return false;
}

void ProfileFile::TellNotSaved(const char* p_path, int p_error)
{
    // A zero p_error gives the fixed text instead of a system reason.
    DataErrors::Report(
        p_path, "not saved: " + (p_error != 0 ? DataErrors::SystemReason(p_error) : std::string("cannot be written")));
}
