#include "platform/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

AtomicFile::AtomicFile()
    : m_pStream(nullptr)
{
}

AtomicFile::~AtomicFile()
{
    Discard();
}

bool AtomicFile::Begin(const std::string& p_realPath)
{
    Discard();
    if (p_realPath.empty())
        return false;
    std::string temp = p_realPath + ".XXXXXX";
    int descriptor = ::mkstemp(temp.data());
    if (descriptor < 0)
        return false;
    struct stat info;
    mode_t mode = (::stat(p_realPath.c_str(), &info) == 0) ? (info.st_mode & 07777) : 0644;
    ::fchmod(descriptor, mode);
    m_pStream = ::fdopen(descriptor, "wb");
    if (m_pStream == nullptr)
    {
        ::close(descriptor);
        ::unlink(temp.c_str());
        return false;
    }
    m_target = p_realPath;
    m_temp = temp;
    return true;
}

FILE* AtomicFile::Stream() const
{
    return m_pStream;
}

bool AtomicFile::Commit()
{
    if (m_pStream == nullptr)
        return false;
    bool written = std::fflush(m_pStream) == 0;
    written = ::fsync(::fileno(m_pStream)) == 0 && written;
    written = std::fclose(m_pStream) == 0 && written;
    m_pStream = nullptr;
    if (!written || std::rename(m_temp.c_str(), m_target.c_str()) != 0)
    {
        ::unlink(m_temp.c_str());
        m_temp.clear();
        return false;
    }
    m_temp.clear();
    return true;
}

void AtomicFile::Discard()
{
    if (m_pStream != nullptr)
    {
        std::fclose(m_pStream);
        m_pStream = nullptr;
    }
    if (!m_temp.empty())
    {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}
