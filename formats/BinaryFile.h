#pragma once
#include "formats/AtomicFile.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The one way the game reads and writes its binary data files (enemies, ship
// parts, weapons, levels, pilot profiles, shops). It fixes the byte conventions
// all those formats share: little-endian integers of 1, 2 and 4 bytes, IEEE
// floats of 4 and 8 bytes, and strings as one length byte and the characters.
// The format readers never test their reads, so a read past the end yields
// zeros; HadShortRead tells a reader afterwards that the file was truncated.
class BinaryFile
{
public:
    BinaryFile();
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // Opening and position
    // Opens p_name (a game path, resolved) with the fopen mode p_mode; a file
    // still open from an earlier Open is closed first. A file that does not
    // open for reading is told to DataErrors with the system's reason.
    bool Open(const char* p_name, const char* p_mode);
    // Opens p_name (a game path, resolved) for writing as a replacement: the
    // bytes go to a temporary file, and the old file is replaced only by a
    // successful Commit. Close (or the destructor) without Commit drops the
    // new bytes and leaves the old file whole.
    bool Create(const char* p_name);
    // Ends a Create: true only when the file was open, every write since
    // Create succeeded and the new file replaced the old one.
    bool Commit();
    // Why the last Create, write or Commit failed: the system's error
    // number (errno) of the first step that did; 0 when none did.
    int GetWriteError() const;
    bool Close();
    bool Seek(int p_origin, long p_offset);
    // True once any read since the last Open came short.
    bool HadShortRead() const;
    // The file the last Open found, by its real path in the data folder
    // ("Entity/air000.nme" for "entity\air000.nme"): the name to tell a
    // level maker, who looks for it there.
    const std::string& GetPath() const { return m_path; }

    // Reading
    uint8_t ReadBool();
    int8_t ReadChar();
    uint16_t ReadShort();
    int16_t ReadSignedShort();
    int32_t ReadInt();
    int32_t ReadLong();
    uint32_t ReadUnsignedInt();
    float ReadFloat();
    double ReadDouble();
    // The returned text belongs to this object and stays valid only until the
    // next ReadString or ReadChars.
    const char* ReadString();
    const char* ReadChars(unsigned p_count);

    // Writing (true when every byte was written)
    bool WriteBool(uint8_t p_value);
    bool WriteChar(int8_t p_value);
    bool WriteShort(uint16_t p_value);
    bool WriteSignedShort(int16_t p_value);
    bool WriteInt(int32_t p_value);
    bool WriteLong(int32_t p_value);
    bool WriteUnsignedInt(uint32_t p_value);
    bool WriteFloat(float p_value);
    bool WriteDouble(double p_value);
    // At most 255 characters: a longer text is cut so its length byte stays true.
    bool WriteString(const char* p_text);

private:
    uint64_t ReadUnsigned(unsigned p_bytes);
    bool WriteUnsigned(uint64_t p_value, unsigned p_bytes);
    // Keeps the failure (and its errno) of a write.
    void NoteWrite(bool p_written);
    // Reads p_count bytes into p_data, zero-filling what the file did not have.
    void ReadBytes(unsigned char* p_data, size_t p_count);
    const char* FillStringBuffer(size_t p_count);

    FILE* m_pFile;
    std::string m_path;
    AtomicFile m_replacement;
    bool m_writeFailed;
    int m_writeError;
    std::vector<char> m_stringBuffer;
    bool m_shortRead;
};
