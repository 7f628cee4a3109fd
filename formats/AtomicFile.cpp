#include "formats/AtomicFile.h"

#include "formats/PathResolver.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <string_view>

namespace
{
// mkstemp puts six letters or digits in place of the X's.
constexpr std::string_view TEMP_PATTERN = ".XXXXXX";
constexpr size_t UNIQUE_LENGTH = 6;

// Whether p_name is the name of one of p_base's temporary files.
bool IsTempName(std::string_view p_name, std::string_view p_base)
{
    if (p_name.size() != p_base.size() + 1 + UNIQUE_LENGTH || p_name.substr(0, p_base.size()) != p_base ||
        p_name[p_base.size()] != '.')
        return false;
    for (char c : p_name.substr(p_base.size() + 1))
    {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0)
            return false;
    }
    return true;
}
}

AtomicFile::AtomicFile() : m_pStream(nullptr), m_error(0)
{
}

AtomicFile::~AtomicFile()
{
    Discard();
}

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
    m_error = 0;
    if (p_realPath.empty())
    {
        m_error = ENOENT;
        return false;
    }
    const std::string target = FollowLinks(p_realPath);
    RemoveAbandoned(target);
    std::string temp = target + std::string(TEMP_PATTERN);
    int descriptor = ::mkostemp(temp.data(), O_CLOEXEC);
    if (descriptor < 0)
    {
        m_error = errno;
        return false;
    }
    // Held until the file is renamed or dropped: a lock nobody holds marks
    // the file of a writer that was killed.
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    struct stat info;
    mode_t mode = (::stat(target.c_str(), &info) == 0) ? (info.st_mode & 07777) : 0644;
    ::fchmod(descriptor, mode);
    m_pStream = ::fdopen(descriptor, "wb");
    if (m_pStream == nullptr)
    {
        m_error = errno;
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
    m_error = 0;
    bool written = std::fflush(m_pStream) == 0;
    if (!written)
        m_error = errno;
    if (::fsync(::fileno(m_pStream)) != 0)
    {
        m_error = m_error != 0 ? m_error : errno;
        written = false;
    }
    // Renamed while still open, so the lock covers the file until it has
    // taken the target's place.
    bool replaced = written && std::rename(m_temp.c_str(), m_target.c_str()) == 0;
    if (written && !replaced)
        m_error = errno;
    std::fclose(m_pStream);
    m_pStream = nullptr;
    if (!replaced)
        ::unlink(m_temp.c_str());
    m_temp.clear();
    if (!replaced)
        return false;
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

int AtomicFile::GetError() const
{
    return m_error;
}

void AtomicFile::RemoveAbandoned(const std::string& p_target)
{
    const size_t slash = p_target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : p_target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? p_target : p_target.substr(slash + 1);
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return;
    const int folderDescriptor = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing))
    {
        if (!IsTempName(entry->d_name, base))
            continue;
        // Never follows a link, never waits on a FIFO; only a regular file
        // whose lock is free is a writer's leftover.
        const int descriptor =
            ::openat(folderDescriptor, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat info;
        if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folderDescriptor, entry->d_name, 0);
        ::close(descriptor);
    }
    ::closedir(listing);
}

void AtomicFile::IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
