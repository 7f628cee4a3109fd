/*
 * Replaces a file by writing a temporary beside it and renaming that over it. Begin opens the
 * temporary, the caller writes through Stream, and Commit flushes, syncs, closes and renames.
 * Discard, which Begin and the destructor also run, deletes an unfinished temporary. Links are
 * followed first, so the link itself survives.
 */
#include "platform/AtomicFile.h"

#include "platform/PathResolver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

AtomicFile::AtomicFile() : m_pStream(nullptr)
{
}

AtomicFile::~AtomicFile()
{
    Discard();
}

// Stops at a path that is not a link or cannot be read, so a target not yet created comes back
// unchanged.
std::string AtomicFile::FollowLinks(const std::string& p_path)
{
    // As many links as the system itself follows before it calls it a loop.
    constexpr int MAX_LINKS = 40;
    std::string path = p_path;
    for (int i = 0; i < MAX_LINKS; ++i)
    {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        char target[PATH_MAX];
        ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
        if (length <= 0)
            return path;
        std::string next(target, static_cast<size_t>(length));
        // A relative link is relative to the folder holding the link.
        size_t slash = path.find_last_of('/');
        if (next.front() != '/' && slash != std::string::npos)
            next = path.substr(0, slash + 1) + next;
        path = next;
    }
    return path;
}

bool AtomicFile::Begin(const std::string& p_realPath)
{
    Discard();
    if (p_realPath.empty())
        return false;
    const std::string target = FollowLinks(p_realPath);
    std::string temp = target + ".XXXXXX";
    int descriptor = ::mkstemp(temp.data());
    if (descriptor < 0)
        return false;
    struct stat info;
    // Only the permission bits of an existing target are copied; a new target gets 0644.
    mode_t mode = (::stat(target.c_str(), &info) == 0) ? (info.st_mode & 07777) : 0644;
    ::fchmod(descriptor, mode);
    m_pStream = ::fdopen(descriptor, "wb");
    if (m_pStream == nullptr)
    {
        ::close(descriptor);
        ::unlink(temp.c_str());
        return false;
    }
    m_target = target;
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
    // Each call stands left of its &&, so fsync and fclose still run after an earlier failure.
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
    PathResolver::ForgetFolderOf(m_target);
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
