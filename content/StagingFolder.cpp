#include "content/StagingFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

namespace
{
// A staging folder's name: this prefix and the six letters or digits mkdtemp
// puts in place of the X's.
constexpr std::string_view NAME_PREFIX = "zepgen-";
constexpr std::string_view UNIQUE_PATTERN = "XXXXXX";
// Made only once the folder is locked, so a folder with the marker and a free
// lock is one whose run is gone.
constexpr const char* MARKER = ".zepgen-staging";
// The generated files go in here, beside the marker, so the marker is never
// taken for one of them.
constexpr const char* CONTENTS = "data";
// Deeper than the generator ever writes; a bound on the handler's stack.
constexpr int MAX_DEPTH = 16;

// The signals that end a process from outside and can be caught. A signal
// the caller ignores (nohup's SIGHUP) stays ignored.
const int SIGNALS[] = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGTERM, SIGUSR1, SIGUSR2, SIGXCPU};

// What the signal handler reaches: the one armed staging folder.
volatile std::sig_atomic_t s_armed = 0;
int s_armedParent = -1;
int s_armedFolder = -1;
char s_armedName[64] = {};
struct sigaction s_previous[std::size(SIGNALS)];
bool s_replaced[std::size(SIGNALS)] = {};

bool IsStagingName(std::string_view p_name)
{
    if (p_name.size() != NAME_PREFIX.size() + UNIQUE_PATTERN.size() ||
        p_name.substr(0, NAME_PREFIX.size()) != NAME_PREFIX)
        return false;
    for (char c : p_name.substr(NAME_PREFIX.size()))
    {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0)
            return false;
    }
    return true;
}

bool IsDot(const char* p_name)
{
    return p_name[0] == '.' && (p_name[1] == '\0' || (p_name[1] == '.' && p_name[2] == '\0'));
}

// Removes everything in the open folder p_folder but the entry p_keep (none
// when null), never following a link. Only system calls that a signal
// handler may make: no allocation, no directory stream.
void RemoveContents(int p_folder, const char* p_keep, int p_depth)
{
    if (p_depth > MAX_DEPTH)
        return;
    // Entries removed while the listing is read may hide others from it:
    // passes go on until one removes nothing.
    bool removed = true;
    while (removed)
    {
        removed = false;
        if (::lseek(p_folder, 0, SEEK_SET) != 0)
            return;
        alignas(8) char buffer[2048];
        ssize_t length = 0;
        while ((length = ::getdents64(p_folder, buffer, sizeof buffer)) > 0)
        {
            for (ssize_t offset = 0; offset < length;)
            {
                const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + offset);
                offset += entry->d_reclen;
                const char* name = entry->d_name;
                if (IsDot(name) || (p_keep != nullptr && std::strcmp(name, p_keep) == 0))
                    continue;
                if (::unlinkat(p_folder, name, 0) == 0)
                {
                    removed = true;
                    continue;
                }
                if (errno != EISDIR && errno != EPERM)
                    continue;
                const int child = ::openat(p_folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (child < 0)
                    continue;
                RemoveContents(child, nullptr, p_depth + 1);
                ::close(child);
                if (::unlinkat(p_folder, name, AT_REMOVEDIR) == 0)
                    removed = true;
            }
        }
    }
}
} // namespace

StagingFolder::StagingFolder(const std::string& p_parent) : m_parent(-1), m_folder(-1), m_armed(false)
{
    RemoveAbandoned(p_parent);
    std::string pattern = p_parent + "/" + std::string(NAME_PREFIX) + std::string(UNIQUE_PATTERN);
    if (::mkdtemp(pattern.data()) == nullptr)
        return;
    m_name = pattern.substr(pattern.size() - NAME_PREFIX.size() - UNIQUE_PATTERN.size());
    m_parent = ::open(p_parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_parent >= 0)
        m_folder = ::openat(m_parent, m_name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_folder < 0)
    {
        ::rmdir(pattern.c_str());
        return;
    }
    // Where the system keeps no locks the folder gets no marker: no later
    // run could tell it from a live one's, so none will take it.
    if (::flock(m_folder, LOCK_EX | LOCK_NB) == 0)
    {
        const int marker = ::openat(m_folder, MARKER, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (marker >= 0)
            ::close(marker);
    }
    Arm();
    if (::mkdirat(m_folder, CONTENTS, 0700) == 0)
        m_path = pattern + "/" + CONTENTS;
}

StagingFolder::~StagingFolder()
{
    // Still armed while it goes: a signal meanwhile finishes the removal.
    if (m_folder >= 0)
        Remove(m_parent, m_name.c_str(), m_folder);
    Disarm();
    if (m_folder >= 0)
        ::close(m_folder);
    if (m_parent >= 0)
        ::close(m_parent);
}

const std::string& StagingFolder::Path() const
{
    return m_path;
}

void StagingFolder::RemoveAbandoned(const std::string& p_parent)
{
    DIR* listing = ::opendir(p_parent.c_str());
    if (listing == nullptr)
        return;
    const int parent = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing))
    {
        if (!IsStagingName(entry->d_name))
            continue;
        // Never a link, never another user's; only a folder that carries the
        // marker and whose lock no live run holds. The lock is kept until
        // the folder is gone, so two runs never remove one folder together.
        const int folder =
            ::openat(parent, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (folder < 0)
            continue;
        struct stat info;
        struct stat marker;
        if (::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
            ::fstatat(folder, MARKER, &marker, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(marker.st_mode) &&
            ::flock(folder, LOCK_EX | LOCK_NB) == 0)
            Remove(parent, entry->d_name, folder);
        ::close(folder);
    }
    ::closedir(listing);
}

void StagingFolder::Remove(int p_parent, const char* p_name, int p_folder)
{
    // The marker goes last: a removal cut short still marks what is left.
    RemoveContents(p_folder, MARKER, 0);
    ::unlinkat(p_folder, MARKER, 0);
    struct stat held;
    struct stat named;
    if (::fstat(p_folder, &held) == 0 && ::fstatat(p_parent, p_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
        ::unlinkat(p_parent, p_name, AT_REMOVEDIR);
}

void StagingFolder::Arm()
{
    if (s_armed != 0 || m_name.size() >= sizeof s_armedName)
        return;
    std::memcpy(s_armedName, m_name.c_str(), m_name.size() + 1);
    s_armedParent = m_parent;
    s_armedFolder = m_folder;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    // One removal at a time: the other signals wait until the first ends the process.
    sigemptyset(&action.sa_mask);
    for (int signal : SIGNALS)
        sigaddset(&action.sa_mask, signal);
    s_armed = 1;
    m_armed = true;
    for (size_t i = 0; i < std::size(SIGNALS); ++i)
    {
        s_replaced[i] = ::sigaction(SIGNALS[i], nullptr, &s_previous[i]) == 0 && s_previous[i].sa_handler != SIG_IGN &&
                        ::sigaction(SIGNALS[i], &action, nullptr) == 0;
    }
}

void StagingFolder::Disarm()
{
    if (!m_armed)
        return;
    for (size_t i = 0; i < std::size(SIGNALS); ++i)
    {
        if (s_replaced[i])
            ::sigaction(SIGNALS[i], &s_previous[i], nullptr);
        s_replaced[i] = false;
    }
    s_armed = 0;
    m_armed = false;
}

void StagingFolder::OnSignal(int p_signal)
{
    if (s_armed != 0)
        Remove(s_armedParent, s_armedName, s_armedFolder);
    // The process then ends as the signal would have ended it, so whoever
    // started it sees why.
    ::signal(p_signal, SIG_DFL);
    ::raise(p_signal);
}
