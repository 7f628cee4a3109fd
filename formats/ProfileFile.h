#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The pilot profile file (.sav) as it lies on disk: money, four ammunition
// counts, the pilot's texts, the names of the fitted parts, then the spare
// parts carried. Little-endian and packed, texts as a length byte and that
// many characters. Only the file side lives here, without drawing or window
// code, so any program can read and write pilots.
class ProfileFile
{
public:
    static constexpr int WEAPON_SLOTS = 4;

    // Everything before the cargo.
    struct Record
    {
        int32_t money = 0;
        uint16_t bullets = 0;
        uint16_t energy = 0;
        uint16_t missiles = 0;
        uint16_t bombs = 0;
        std::string pilotName;
        std::string portrait;
        std::string mission;
        std::string hull;
        std::string engine;
        // Read and kept, always written empty.
        std::string spare;
        std::string shield;
        std::string weapons[WEAPON_SLOTS];

        bool operator==(const Record&) const = default;
    };

    // One spare part: how many, its kind code and its name.
    struct CargoEntry
    {
        uint16_t quantity = 0;
        uint8_t kind = 0;
        std::string name;

        bool operator==(const CargoEntry&) const = default;
    };

    enum class ReadResult
    {
        NOT_OPENED, // nothing was read
        WHOLE,
        SHORT // the file ended early: what it held was read, the rest is zero
    };

    // Reads p_path (a game path). Without p_cargo nothing after the fitted
    // parts is read. A short file gives zeros and empty texts for the missing
    // fields and ends the cargo at the first entry it cannot read whole.
    // When the file does not open, p_record and p_cargo are untouched.
    static ReadResult Read(const char* p_path, Record& p_record, std::vector<CargoEntry>* p_cargo);
    // Replaces p_path as a whole: false, with the old file kept, when any
    // write or the close fails; the file and the system's reason are then
    // told to DataErrors (a full disk, a file-size limit and a read-only
    // folder each say which).
    static bool Write(const char* p_path, const Record& p_record, const std::vector<CargoEntry>& p_cargo);

private:
    static void TellNotSaved(const char* p_path, int p_error);
};
