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
// A temporary file's name is the target's, this marker and the six letters
// or digits mkstemp puts in place of the X's. No user names a file so, and
// the clean-up takes no other name: a user's "pilot.sav.backup" or
// "pilot.sav.ABC123" is never mistaken for a writer's leftover.
constexpr std::string_view TEMP_MARKER = ".zephrane-partial-";
constexpr std::string_view UNIQUE_PATTERN = "XXXXXX";

// As many fresh temporary files as a writer makes before it gives up, when
// each was taken by another writer's clean-up before it could lock it.
constexpr int MAX_TEMP_ATTEMPTS = 100;

// Whether p_name is the name of one of p_base's temporary files.
bool IsTempName(std::string_view p_name, std::string_view p_base)
{
    const size_t prefix = p_base.size() + TEMP_MARKER.size();
    if (p_name.size() != prefix + UNIQUE_PATTERN.size() || p_name.substr(0, p_base.size()) != p_base ||
        p_name.substr(p_base.size(), TEMP_MARKER.size()) != TEMP_MARKER)
        return false;
    for (char c : p_name.substr(prefix))
    {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0)
            return false;
    }
    return true;
}

// Whether the descriptor's file is the one p_name (in p_folder) names.
bool IsNamedBy(int p_descriptor, int p_folder, const char* p_name)
{
    struct stat held;
    struct stat named;
    return ::fstat(p_descriptor, &held) == 0 && ::fstatat(p_folder, p_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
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
    const std::string pattern =
        FolderOf(target) + TempStem(target) + std::string(TEMP_MARKER) + std::string(UNIQUE_PATTERN);
    int descriptor = -1;
    std::string temp;
    for (int attempt = 0; descriptor < 0 && attempt < MAX_TEMP_ATTEMPTS; ++attempt)
    {
        temp = pattern;
        descriptor = ::mkostemp(temp.data(), O_CLOEXEC);
        if (descriptor < 0)
        {
            m_error = errno;
            return false;
        }
        // Held until the file is renamed or dropped: a lock nobody holds
        // marks the file of a writer that was killed. Between its making and
        // its locking, another writer's clean-up may take the fresh file for
        // such a one: it then holds the lock until it has removed the name,
        // so a file locked here and still under its name is safe from every
        // clean-up. A taken one is left to the clean-up, and a new one made.
        // Where the system keeps no locks, the file is kept unlocked.
        const bool locked = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        if ((!locked && errno == EWOULDBLOCK) || (locked && !IsNamedBy(descriptor, AT_FDCWD, temp.c_str())))
        {
            ::close(descriptor);
            descriptor = -1;
        }
    }
    if (descriptor < 0)
    {
        m_error = EAGAIN;
        return false;
    }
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

std::string AtomicFile::FolderOf(const std::string& p_target)
{
    const size_t slash = p_target.find_last_of('/');
    return slash == std::string::npos ? std::string() : p_target.substr(0, slash + 1);
}

std::string AtomicFile::TempStem(const std::string& p_target)
{
    const std::string folder = FolderOf(p_target);
    std::string base = p_target.substr(folder.size());
    // The temporary file's name must fit the folder's limit as the target's
    // does: a long name gives only its first bytes, cut before a character
    // whose UTF-8 sequence would not fit whole.
    long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    const size_t added = TEMP_MARKER.size() + UNIQUE_PATTERN.size();
    const size_t room = static_cast<size_t>(limit) > added ? static_cast<size_t>(limit) - added : 0;
    if (base.size() > room)
    {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
            --cut;
        base.resize(cut);
    }
    return base;
}

FILE* AtomicFile::Stream() const
{
    return m_pStream;
}

bool AtomicFile::Commit()
{
    if (m_pStream == nullptr)
        return false;
    // A write that failed earlier left the stream's error flag (its errno
    // was the writing caller's); nothing of such a file takes the target's
    // place. Of the steps here, the first failure gives the error.
    bool written = std::ferror(m_pStream) == 0;
    if (std::fflush(m_pStream) != 0 && written)
    {
        m_error = errno;
        written = false;
    }
    if (::fsync(::fileno(m_pStream)) != 0 && written)
    {
        m_error = errno;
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

int AtomicFile::GetError() const
{
    return m_error;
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

void AtomicFile::RemoveAbandoned(const std::string& p_target)
{
    const std::string folder = FolderOf(p_target);
    const std::string base = TempStem(p_target);
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr)
        return;
    const int folderDescriptor = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing))
    {
        if (!IsTempName(entry->d_name, base))
            continue;
        // Never follows a link, never waits on a FIFO; only a regular file
        // whose lock is free is a writer's leftover. The lock is held until
        // the name is gone, and the name must still be the locked file's:
        // one committed meanwhile has left it for the target's.
        const int descriptor =
            ::openat(folderDescriptor, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat info;
        if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
            IsNamedBy(descriptor, folderDescriptor, entry->d_name))
            ::unlinkat(folderDescriptor, entry->d_name, 0);
        ::close(descriptor);
    }
    ::closedir(listing);
}

void AtomicFile::IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
