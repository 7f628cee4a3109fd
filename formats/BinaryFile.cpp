/*
 * Implements BinaryFile over a C stream that is either opened directly (Open) or borrowed from the
 * AtomicFile m_replacement (Create). Close and Commit tell the two apart by comparing m_pFile with
 * m_replacement.Stream(). Every read passes through ReadBytes, which zero-fills and latches
 * m_shortRead, and typed reads assemble bytes low-first in ReadUnsigned. Every write passes
 * through NoteWrite, which latches the first failure and its errno so that Commit discards the
 * replacement instead of renaming it.
 */
#include "formats/BinaryFile.h"

#include "formats/DataErrors.h"
#include "formats/PathResolver.h"

#include <cerrno>
#include <cstring>

namespace
{
// The largest count a single length byte can hold.
constexpr size_t MAX_STRING_LENGTH = 255;
}

BinaryFile::BinaryFile() : m_pFile(nullptr), m_writeFailed(false), m_writeError(0), m_shortRead(false)
{
}

BinaryFile::~BinaryFile()
{
    Close();
}

bool BinaryFile::Open(const char* p_name, const char* p_mode)
{
    Close();
    m_shortRead = false;
    if (p_name == nullptr || p_mode == nullptr)
        return false;
    // Cleared so that a failure which sets no errno is reported through SystemReason(0) as "cannot
    // be opened" and not under a stale reason.
    errno = 0;
    m_path = PathResolver::Resolve(p_name);
    m_pFile = PathResolver::OpenReal(m_path, p_mode);
    // A data file the game asks to read is meant to be there; a writer's
    // failure is its caller's to tell.
    if (m_pFile == nullptr && p_mode[0] == 'r')
        DataErrors::Report(p_name, DataErrors::SystemReason(errno));
    return m_pFile != nullptr;
}

bool BinaryFile::Create(const char* p_name)
{
    Close();
    m_shortRead = false;
    m_writeFailed = false;
    m_writeError = 0;
    if (p_name == nullptr)
        return false;
    if (!m_replacement.Begin(PathResolver::Resolve(p_name)))
    {
        // Begin's own errno is kept so GetWriteError can explain a Create that never opened.
        m_writeError = m_replacement.GetError();
        return false;
    }
    m_pFile = m_replacement.Stream();
    return true;
}

bool BinaryFile::Commit()
{
    // Only a stream from Create can be committed; a file from Open, or one already committed or
    // closed, returns false and changes nothing.
    if (m_pFile == nullptr || m_pFile != m_replacement.Stream())
        return false;
    // Cleared first, on both outcomes, because the AtomicFile closes or drops its stream either
    // way; a later Close must neither discard it nor fclose it again.
    m_pFile = nullptr;
    if (m_writeFailed)
    {
        // m_writeError already holds the failed write's errno from NoteWrite, so it is not
        // overwritten here.
        m_replacement.Discard();
        return false;
    }
    const bool committed = m_replacement.Commit();
    if (!committed)
        m_writeError = m_replacement.GetError();
    return committed;
}

int BinaryFile::GetWriteError() const
{
    return m_writeError;
}

bool BinaryFile::Close()
{
    // The replacement's stream belongs to m_replacement, so it is dropped through Discard rather
    // than fclose.
    if (m_pFile != nullptr && m_pFile == m_replacement.Stream())
    {
        m_replacement.Discard();
        m_pFile = nullptr;
    }
    if (m_pFile != nullptr)
    {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    return true;
}

bool BinaryFile::Seek(int p_origin, long p_offset)
{
    return m_pFile != nullptr && std::fseek(m_pFile, p_offset, p_origin) == 0;
}

bool BinaryFile::HadShortRead() const
{
    return m_shortRead;
}

void BinaryFile::ReadBytes(unsigned char* p_data, size_t p_count)
{
    // With no file nothing is read, so the whole destination is zeroed and the read counts as
    // short.
    size_t got = m_pFile != nullptr ? std::fread(p_data, 1, p_count, m_pFile) : 0;
    if (got < p_count)
    {
        std::memset(p_data + got, 0, p_count - got);
        m_shortRead = true;
    }
}

uint64_t BinaryFile::ReadUnsigned(unsigned p_bytes)
{
    unsigned char bytes[8];
    ReadBytes(bytes, p_bytes);
    uint64_t value = 0;
    // Little-endian, built from the last byte down: the bytes 0x34 0x12 with p_bytes 2 give 0x12,
    // then 0x1234. p_bytes must not exceed 8.
    for (unsigned i = p_bytes; i > 0; --i)
        value = (value << 8) | bytes[i - 1];
    return value;
}

uint8_t BinaryFile::ReadBool()
{
    return static_cast<uint8_t>(ReadUnsigned(1));
}

int8_t BinaryFile::ReadChar()
{
    return static_cast<int8_t>(ReadUnsigned(1));
}

uint16_t BinaryFile::ReadShort()
{
    return static_cast<uint16_t>(ReadUnsigned(2));
}

int16_t BinaryFile::ReadSignedShort()
{
    // The low 16 bits are taken as two's complement, so the bytes 0xFF 0xFF read as -1.
    return static_cast<int16_t>(ReadUnsigned(2));
}

int32_t BinaryFile::ReadInt()
{
    return static_cast<int32_t>(ReadUnsigned(4));
}

int32_t BinaryFile::ReadLong()
{
    // Reads 4 bytes like ReadInt, whatever the size of the platform's long.
    return ReadInt();
}

uint32_t BinaryFile::ReadUnsignedInt()
{
    return static_cast<uint32_t>(ReadUnsigned(4));
}

float BinaryFile::ReadFloat()
{
    uint32_t bits = static_cast<uint32_t>(ReadUnsigned(4));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double BinaryFile::ReadDouble()
{
    uint64_t bits = ReadUnsigned(8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

const char* BinaryFile::FillStringBuffer(size_t p_count)
{
    // One extra zero is kept past p_count, so the text is terminated even when all p_count bytes
    // are non-zero. Reassigning the buffer invalidates the pointer returned by the previous read.
    m_stringBuffer.assign(p_count + 1, '\0');
    ReadBytes(reinterpret_cast<unsigned char*>(m_stringBuffer.data()), p_count);
    return m_stringBuffer.data();
}

const char* BinaryFile::ReadString()
{
    // The length byte limits a string to between 0 and 255 characters.
    return FillStringBuffer(ReadBool());
}

const char* BinaryFile::ReadChars(unsigned p_count)
{
    return FillStringBuffer(p_count);
}

void BinaryFile::NoteWrite(bool p_written)
{
    // The first failure's reason: later writes to a failed stream tell less.
    if (!p_written && !m_writeFailed)
        m_writeError = errno;
    m_writeFailed = m_writeFailed || !p_written;
}

bool BinaryFile::WriteUnsigned(uint64_t p_value, unsigned p_bytes)
{
    unsigned char bytes[8];
    for (unsigned i = 0; i < p_bytes; ++i)
        bytes[i] = static_cast<unsigned char>(p_value >> (8 * i));
    bool written = m_pFile != nullptr && std::fwrite(bytes, 1, p_bytes, m_pFile) == p_bytes;
    NoteWrite(written);
    return written;
}

bool BinaryFile::WriteBool(uint8_t p_value)
{
    return WriteUnsigned(p_value, 1);
}

bool BinaryFile::WriteChar(int8_t p_value)
{
    return WriteUnsigned(static_cast<uint8_t>(p_value), 1);
}

bool BinaryFile::WriteShort(uint16_t p_value)
{
    return WriteUnsigned(p_value, 2);
}

bool BinaryFile::WriteSignedShort(int16_t p_value)
{
    return WriteUnsigned(static_cast<uint16_t>(p_value), 2);
}

bool BinaryFile::WriteInt(int32_t p_value)
{
    return WriteUnsigned(static_cast<uint32_t>(p_value), 4);
}

bool BinaryFile::WriteLong(int32_t p_value)
{
    return WriteInt(p_value);
}

bool BinaryFile::WriteUnsignedInt(uint32_t p_value)
{
    return WriteUnsigned(p_value, 4);
}

bool BinaryFile::WriteFloat(float p_value)
{
    uint32_t bits;
    std::memcpy(&bits, &p_value, sizeof bits);
    return WriteUnsigned(bits, 4);
}

bool BinaryFile::WriteDouble(double p_value)
{
    uint64_t bits;
    std::memcpy(&bits, &p_value, sizeof bits);
    return WriteUnsigned(bits, 8);
}

bool BinaryFile::WriteString(const char* p_text)
{
    size_t length = p_text != nullptr ? std::strlen(p_text) : 0;
    if (length > MAX_STRING_LENGTH)
        length = MAX_STRING_LENGTH;
    // When the length byte is written, m_pFile is known to be open, so the fwrite below does not
    // need its own check. A 300-character text writes the length 255 followed by its first 255
    // characters.
    if (!WriteUnsigned(length, 1))
        return false;
    bool written = length == 0 || std::fwrite(p_text, 1, length, m_pFile) == length;
    NoteWrite(written);
    return written;
}
