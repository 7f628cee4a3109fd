#pragma once
#include "formats/AtomicFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// Thrown by every read of a CZephraneFile that cannot be satisfied: no file
// open, or fewer bytes left than the value needs. It carries nothing; the
// record's load turns it into a false result.
class CZF_ReadError
{
};

// The game file editor's binary record file: little-endian numbers of 1, 2
// and 4 bytes and strings as one length byte followed by the characters, the
// byte conventions of the game's data files. Writing replaces the target as a
// whole: the bytes go to a temporary file that close() renames over the old
// one only when every byte got there, so a failed save leaves the old file.
class CZephraneFile
{
public:
    // Lifetime: a file still open for writing at destruction is dropped, not
    // committed.
    CZephraneFile();
    virtual ~CZephraneFile();
    CZephraneFile(const CZephraneFile&) = delete;
    CZephraneFile& operator=(const CZephraneFile&) = delete;

    // Opening and closing (paths go through the case-insensitive resolver)
    // Closes any open file, then opens p_path as the replacement to be written.
    bool openWrite(const std::string& p_path);
    // Closes any open file, then opens p_path for reading.
    bool openRead(const std::string& p_path);
    // Closes the file. For a file opened with openWrite, true only when every
    // write reached the disk and the new file replaced the old one; for a
    // file read, or none, true.
    bool close();

    // Writing: false when no file is open or the bytes could not be written
    bool writeByte(uint8_t p_value);
    bool writeShort(uint16_t p_value);
    bool writeLong(uint32_t p_value);
    // One length byte (the length modulo 256), then that many characters;
    // answers whether the characters were written, so an empty text, whose
    // length byte alone is written, answers false.
    bool writeString(const std::string& p_text);

    // Reading: throws CZF_ReadError when no file is open or bytes are missing
    uint8_t readByte();
    uint16_t readShort();
    uint32_t readLong();
    // The text lives in this object, zero-terminated, until the next
    // readString or the object's end; callers copy it.
    const char* readString();
    // The system's error number (errno) of the last open for reading or
    // read that failed for a reason other than the end of the file; 0 when
    // the file simply ended.
    int readError() const;

private:
    bool writeBytes(const void* p_data, size_t p_count);
    void readBytes(void* p_data, size_t p_count);
    uint32_t readUnsigned(unsigned p_bytes);
    bool writeUnsigned(uint32_t p_value, unsigned p_bytes);

    FILE* m_pFile;
    std::unique_ptr<char[]> m_pBuffer;
    // The replacement being written; m_pFile is its stream while it is open.
    AtomicFile m_replacement;
    bool m_writing;
    bool m_writeFailed;
    int m_readError;
};

// The enemy record as the game file editor makes it: the first ten fields of
// an enemy file (hull image, speeds, acceleration, rotation step, weapon,
// health, shields, AI index, faction). The editor writes those ten only and
// ignores anything a file holds after the faction.
class CNmeFile : public CZephraneFile
{
public:
    // The longest text a length byte can announce.
    static constexpr size_t MAX_STRING = 255;

    CNmeFile();

    // Files
    // Writes the ten fields to p_path; true only when the whole file was
    // written and replaced the old one. A record whose image or weapon is
    // longer than MAX_STRING is refused before anything is touched.
    bool save(const std::string& p_path);
    // Reads the ten fields; false when the file does not open or ends early.
    // A text ends at its first zero byte, whatever its length byte says.
    // Fields read before a failure keep their new values; the faction
    // changes only when the whole record was read.
    bool load(const std::string& p_path);
    // Why the last load failed, as the text that follows "path: " in a data
    // error (the file does not open, cannot be read, or ends inside which
    // field); empty after a load that worked.
    const std::string& loadError() const;

    // The record
    std::string m_image;
    uint16_t m_minSpeed;
    uint16_t m_maxSpeed;
    uint16_t m_maxAccel;
    uint16_t m_rotInc;
    std::string m_weapon;
    uint32_t m_health;
    uint32_t m_shields;
    uint8_t m_ai;
    uint8_t m_faction;

private:
    std::string m_loadError;
};
