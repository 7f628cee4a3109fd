/*
 * Implements the little-endian record file and the enemy record built on it. Reads go straight to
 * a stream from the path resolver and throw CZF_ReadError on any shortfall. Writes go to the
 * AtomicFile replacement: a failed write only sets m_writeFailed, and close() then discards or
 * commits the replacement. CNmeFile::save ignores each write's result and takes close() as the
 * verdict, while load catches the throw and turns it into a message naming the field it stopped
 * in.
 */
#include "formats/Fileio.h"

#include "formats/DataErrors.h"
#include "formats/PathResolver.h"

#include <cerrno>
#include <cstring>

CZephraneFile::CZephraneFile() : m_pFile(nullptr), m_writing(false), m_writeFailed(false), m_readError(0)
{
}

CZephraneFile::~CZephraneFile()
{
    // A write never closed was not finished: the old file stays.
    if (m_writing)
        m_replacement.Discard();
    else if (m_pFile != nullptr)
        std::fclose(m_pFile);
}

bool CZephraneFile::openWrite(const std::string& p_path)
{
    // Closing first commits or discards any earlier write before a new replacement is begun.
    close();
    if (!m_replacement.Begin(PathResolver::Resolve(p_path.c_str())))
        return false;
    m_pFile = m_replacement.Stream();
    m_writing = true;
    m_writeFailed = false;
    return true;
}

bool CZephraneFile::openRead(const std::string& p_path)
{
    close();
    // Cleared so that m_readError holds only what this open set.
    errno = 0;
    m_pFile = PathResolver::Open(p_path.c_str(), "rb");
    m_readError = m_pFile == nullptr ? errno : 0;
    return m_pFile != nullptr;
}

bool CZephraneFile::close()
{
    if (m_pFile == nullptr)
        return true;
    bool closed = true;
    if (m_writing)
    {
        // One failed write anywhere spoils the whole file: the replacement is dropped, the old
        // file stays, and close() answers false.
        if (m_writeFailed)
        {
            m_replacement.Discard();
            closed = false;
        }
        else
        {
            closed = m_replacement.Commit();
        }
        m_writing = false;
    }
    else
    {
        std::fclose(m_pFile);
    }
    m_pFile = nullptr;
    return closed;
}

bool CZephraneFile::writeBytes(const void* p_data, size_t p_count)
{
    if (m_pFile == nullptr || !m_writing)
        return false;
    if (p_count == 0)
        return true;
    // A short write marks the file failed, so close() discards it even if later writes succeed.
    bool written = std::fwrite(p_data, 1, p_count, m_pFile) == p_count;
    if (!written)
        m_writeFailed = true;
    return written;
}

bool CZephraneFile::writeUnsigned(uint32_t p_value, unsigned p_bytes)
{
    unsigned char bytes[4];
    for (unsigned i = 0; i < p_bytes; ++i)
        bytes[i] = static_cast<unsigned char>(p_value >> (8 * i));
    return writeBytes(bytes, p_bytes);
}

bool CZephraneFile::writeByte(uint8_t p_value)
{
    return writeUnsigned(p_value, 1);
}

bool CZephraneFile::writeShort(uint16_t p_value)
{
    return writeUnsigned(p_value, 2);
}

bool CZephraneFile::writeLong(uint32_t p_value)
{
    return writeUnsigned(p_value, 4);
}

bool CZephraneFile::writeString(const std::string& p_text)
{
    // Modulo 256: a text of 300 characters gets length byte 44, and only its first 44 characters
    // are written; CNmeFile::save refuses such texts beforehand.
    size_t length = p_text.size() % 256;
    if (!writeByte(static_cast<uint8_t>(length)))
        return false;
    if (length == 0)
        return false;
    return writeBytes(p_text.data(), length);
}

void CZephraneFile::readBytes(void* p_data, size_t p_count)
{
    if (m_pFile == nullptr || m_writing)
        throw CZF_ReadError();
    if (p_count == 0)
        return;
    errno = 0;
    if (std::fread(p_data, 1, p_count, m_pFile) != p_count)
    {
        // An error of the system (a folder read as a file) is not the end of the file.
        m_readError = std::ferror(m_pFile) != 0 ? errno : 0;
        throw CZF_ReadError();
    }
}

uint32_t CZephraneFile::readUnsigned(unsigned p_bytes)
{
    // Zeroed so that the bytes beyond p_bytes stay zero; on a shortfall readBytes throws before
    // any value is built.
    unsigned char bytes[4] = {0, 0, 0, 0};
    readBytes(bytes, p_bytes);
    uint32_t value = 0;
    for (unsigned i = 0; i < p_bytes; ++i)
        value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return value;
}

uint8_t CZephraneFile::readByte()
{
    return static_cast<uint8_t>(readUnsigned(1));
}

uint16_t CZephraneFile::readShort()
{
    return static_cast<uint16_t>(readUnsigned(2));
}

uint32_t CZephraneFile::readLong()
{
    return readUnsigned(4);
}

const char* CZephraneFile::readString()
{
    uint8_t length = readByte();
    // The length is at most 255, so the buffer holds up to 256 bytes with the terminator; each
    // call replaces the last buffer, and the pointer it returned no longer holds.
    m_pBuffer.reset(new char[length + 1]);
    readBytes(m_pBuffer.get(), length);
    m_pBuffer[length] = '\0';
    return m_pBuffer.get();
}

int CZephraneFile::readError() const
{
    return m_readError;
}

CNmeFile::CNmeFile()
    : m_minSpeed(0), m_maxSpeed(0), m_maxAccel(0), m_rotInc(0), m_health(0), m_shields(0), m_ai(0), m_faction(1)
{
}

bool CNmeFile::save(const std::string& p_path)
{
    // A longer text would wrap its length byte and shift every later field.
    if (m_image.size() > MAX_STRING || m_weapon.size() > MAX_STRING)
        return false;
    if (!openWrite(p_path))
        return false;
    // writeString answers false for an empty text whose length byte was
    // written; a real failure is remembered by the file and fails close().
    writeString(m_image);
    // The fixed part adds up to 20 bytes: two length bytes, four shorts of 2, two longs of 4 and
    // two single bytes, the count the load error states.
    writeShort(m_minSpeed);
    writeShort(m_maxSpeed);
    writeShort(m_maxAccel);
    writeShort(m_rotInc);
    writeString(m_weapon);
    writeLong(m_health);
    writeLong(m_shields);
    writeByte(m_ai);
    writeByte(m_faction);
    return close();
}

bool CNmeFile::load(const std::string& p_path)
{
    m_loadError.clear();
    if (!openRead(p_path))
    {
        m_loadError = "the file cannot be opened: " + DataErrors::SystemReason(readError());
        return false;
    }
    // The field being read, to say where a file that ends early stops.
    const char* field = "image path";
    try
    {
        // A text ends at its first zero byte, as the game reads it too.
        m_image = readString();
        field = "minimum speed";
        m_minSpeed = readShort();
        field = "maximum speed";
        m_maxSpeed = readShort();
        field = "maximum acceleration";
        m_maxAccel = readShort();
        field = "rotation increment";
        m_rotInc = readShort();
        field = "weapon";
        m_weapon = readString();
        field = "health";
        m_health = readLong();
        field = "shields";
        m_shields = readLong();
        field = "AI index";
        m_ai = readByte();
        field = "faction";
        uint8_t faction = readByte();
        m_faction = faction;
    }
    catch (...)
    {
        // A nonzero readError means the system failed the read; zero means the stream simply ended
        // inside the named field.
        if (readError() != 0)
            m_loadError = "the file cannot be read: " + DataErrors::SystemReason(readError());
        else
            m_loadError = std::string("the file ends before its fields do: it stops in the ") + field +
                          " field (an enemy record takes 20 bytes plus the characters of its two texts)";
        return false;
    }
    // Only a load that read every field closes here; after a throw the stream stays open until the
    // next open, close or destruction.
    close();
    return true;
}

const std::string& CNmeFile::loadError() const
{
    return m_loadError;
}
