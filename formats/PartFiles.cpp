/*
 * Reads and writes the fixed-layout part records field by field through BinaryFile. Each record's
 * field order is written once as a template and run with either a Reader, which fills the fields
 * from the file, or a Writer, which emits them, so both directions follow the same sequence.
 * ReadRecord and WriteRecord add the opening, short-read reporting and committing around it, and
 * the public functions only choose the field list. The weapon reader works instead on a file that
 * its caller has already opened and still owns.
 */
#include "formats/PartFiles.h"

#include "formats/BinaryFile.h"
#include "formats/DataErrors.h"

namespace
{
// Field order of each record, shared by its reader and its writer so the
// two can never disagree. p_io is a reading or a writing visitor.
template <typename IO, typename HULL>
void HullFields(IO& p_io, HULL& p_data)
{
    // HULL is deduced as HullData when reading and as const HullData when writing, which is why
    // each field list is a template over the record type as well as over the visitor.
    p_io.Text(p_data.name);
    p_io.Text(p_data.imageBase);
    p_io.I32(p_data.price);
    p_io.I32(p_data.armour);
    p_io.U16(p_data.maxRotation);
    // There are always MOUNT_POINTS pairs, x before y, so a hull record carries eight 16-bit mount
    // values and stores no count.
    for (auto& mount : p_data.mounts)
    {
        p_io.U16(mount.x);
        p_io.U16(mount.y);
    }
    p_io.I16(p_data.boxX);
    p_io.I16(p_data.boxY);
    p_io.U16(p_data.boxWidth);
    p_io.U16(p_data.boxHeight);
}

template <typename IO, typename ENGINE>
void EngineFields(IO& p_io, ENGINE& p_data)
{
    p_io.Text(p_data.name);
    p_io.I32(p_data.price);
    p_io.U16(p_data.minSpeed);
    p_io.U16(p_data.maxSpeed);
    p_io.U16(p_data.maxAcceleration);
}

template <typename IO, typename SHIELD>
void ShieldFields(IO& p_io, SHIELD& p_data)
{
    p_io.Text(p_data.name);
    p_io.I32(p_data.price);
    p_io.I32(p_data.strength);
    p_io.U16(p_data.absorption);
}

template <typename IO, typename PLANT>
void PowerPlantFields(IO& p_io, PLANT& p_data)
{
    p_io.Text(p_data.imageFile);
    p_io.Text(p_data.name);
    p_io.I32(p_data.number);
    p_io.I32(p_data.price);
    p_io.I32(p_data.extra);
    p_io.U8(p_data.extraByte1);
    p_io.U8(p_data.extraByte2);
}

template <typename IO, typename WEAPON>
void WeaponFields(IO& p_io, WEAPON& p_data)
{
    p_io.Text(p_data.imageFile);
    p_io.Text(p_data.name);
    p_io.I32(p_data.number);
    p_io.I32(p_data.price);
    p_io.U8(p_data.byte1);
    p_io.U8(p_data.byte2);
    p_io.U16(p_data.word);
    p_io.I32(p_data.minDamage);
    p_io.I32(p_data.maxDamage);
    p_io.U32(p_data.gunNumber);
    p_io.U8(p_data.gunByte);
}

// Each call consumes the next value at the file's position, and the file notes any read that runs
// past its end for TellIfCutShort to find afterwards.
struct Reader
{
    BinaryFile& file;
    void Text(std::string& p_text) { p_text = file.ReadString(); }
    void I32(int32_t& p_value) { p_value = file.ReadInt(); }
    void U32(uint32_t& p_value) { p_value = file.ReadUnsignedInt(); }
    void U16(uint16_t& p_value) { p_value = file.ReadShort(); }
    void I16(int16_t& p_value) { p_value = file.ReadSignedShort(); }
    void U8(uint8_t& p_value) { p_value = file.ReadBool(); }
};

// Writes every field; the file remembers a failed write and Commit refuses it.
struct Writer
{
    BinaryFile& file;
    void Text(const std::string& p_text) { file.WriteString(p_text.c_str()); }
    void I32(int32_t p_value) { file.WriteInt(p_value); }
    void U32(uint32_t p_value) { file.WriteUnsignedInt(p_value); }
    void U16(uint16_t p_value) { file.WriteShort(p_value); }
    void I16(int16_t p_value) { file.WriteSignedShort(p_value); }
    void U8(uint8_t p_value) { file.WriteBool(p_value); }
};

template <typename DATA, typename FIELDS>
bool ReadRecord(DATA& p_data, const char* p_path, FIELDS p_fields)
{
    BinaryFile file;
    if (!file.Open(p_path, "rb"))
        return false;
    Reader reader{file};
    p_fields(reader, p_data);
    // A short read still returns true: the record keeps zeros and empty texts for what was
    // missing, and only the report under p_path tells of it.
    TellIfCutShort(file, p_path);
    file.Close();
    return true;
}

template <typename DATA, typename FIELDS>
bool WriteRecord(const DATA& p_data, const char* p_path, FIELDS p_fields)
{
    BinaryFile file;
    // When the file cannot be created, nothing is written and false is returned at once.
    if (!file.Create(p_path))
        return false;
    Writer writer{file};
    p_fields(writer, p_data);
    // Commit decides the result, so a write that failed in any field still returns false.
    return file.Commit();
}
} // namespace

bool ReadHullData(HullData& p_data, const char* p_path)
{
    // The generic lambda defers the choice of visitor type; a function template name such as
    // HullFields could not be passed as FIELDS on its own.
    return ReadRecord(p_data, p_path, [](auto& p_io, auto& p_record) { HullFields(p_io, p_record); });
}

bool ReadEngineData(EngineData& p_data, const char* p_path)
{
    return ReadRecord(p_data, p_path, [](auto& p_io, auto& p_record) { EngineFields(p_io, p_record); });
}

bool ReadShieldData(ShieldData& p_data, const char* p_path)
{
    return ReadRecord(p_data, p_path, [](auto& p_io, auto& p_record) { ShieldFields(p_io, p_record); });
}

bool ReadPowerPlantData(PowerPlantData& p_data, const char* p_path)
{
    return ReadRecord(p_data, p_path, [](auto& p_io, auto& p_record) { PowerPlantFields(p_io, p_record); });
}

void TellIfCutShort(const BinaryFile& p_file, const char* p_path)
{
    // A null p_path skips the report even after a short read.
    if (p_file.HadShortRead() && p_path != nullptr)
        DataErrors::Report(p_path, "the file ends inside its record; the missing fields read as 0");
}

// Reads from the file's current position and neither closes the file nor reports a short read;
// both are left to the owner of p_file, which can call TellIfCutShort.
void ReadWeaponData(WeaponData& p_data, BinaryFile& p_file)
{
    Reader reader{p_file};
    WeaponFields(reader, p_data);
}

bool WriteHullData(const HullData& p_data, const char* p_path)
{
    return WriteRecord(p_data, p_path, [](auto& p_io, auto& p_record) { HullFields(p_io, p_record); });
}

bool WriteEngineData(const EngineData& p_data, const char* p_path)
{
    return WriteRecord(p_data, p_path, [](auto& p_io, auto& p_record) { EngineFields(p_io, p_record); });
}

bool WriteShieldData(const ShieldData& p_data, const char* p_path)
{
    return WriteRecord(p_data, p_path, [](auto& p_io, auto& p_record) { ShieldFields(p_io, p_record); });
}

bool WritePowerPlantData(const PowerPlantData& p_data, const char* p_path)
{
    return WriteRecord(p_data, p_path, [](auto& p_io, auto& p_record) { PowerPlantFields(p_io, p_record); });
}

bool WriteWeaponData(const WeaponData& p_data, const char* p_path)
{
    // Weapons are the only record with a writer by path but a reader by open file.
    return WriteRecord(p_data, p_path, [](auto& p_io, auto& p_record) { WeaponFields(p_io, p_record); });
}
