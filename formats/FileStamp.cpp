/*
 * Turns stat results into stamps and compares them; the path overloads call stat and pass its
 * result to the struct overloads, which do the work. A path that is empty or cannot be seen leaves
 * a default, unsettled stamp, which matches nothing.
 */
#include "formats/FileStamp.h"

#include "formats/PathResolver.h"

#include <algorithm>

namespace
{
int64_t Nanoseconds(const timespec& p_time)
{
    return static_cast<int64_t>(p_time.tv_sec) * 1'000'000'000 + p_time.tv_nsec;
}

bool SameTime(const timespec& p_a, const timespec& p_b)
{
    return p_a.tv_sec == p_b.tv_sec && p_a.tv_nsec == p_b.tv_nsec;
}
}

void FileStamp::Take(const struct stat& p_info, const timespec& p_now, int64_t p_settle)
{
    m_device = p_info.st_dev;
    m_inode = p_info.st_ino;
    m_size = p_info.st_size;
    m_modified = p_info.st_mtim;
    m_changed = p_info.st_ctim;
    const int64_t latest = std::max(Nanoseconds(p_info.st_mtim), Nanoseconds(p_info.st_ctim));
    // Settled only when the later of the two times is strictly older than the settle time allows:
    // with now at 100 s and a settle time of 2 s, a change at 98 s is not settled, and one at 97.9
    // s is.
    m_settled = latest < Nanoseconds(p_now) - p_settle;
}

bool FileStamp::Take(const std::string& p_realPath)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    struct stat info;
    if (p_realPath.empty() || ::stat(p_realPath.c_str(), &info) != 0)
    {
        *this = FileStamp();
        return false;
    }
    Take(info, now, PathResolver::GetSettleTime());
    return true;
}

bool FileStamp::Matches(const struct stat& p_info) const
{
    return m_settled && m_device == p_info.st_dev && m_inode == p_info.st_ino && m_size == p_info.st_size &&
           SameTime(m_modified, p_info.st_mtim) && SameTime(m_changed, p_info.st_ctim);
}

bool FileStamp::Matches(const std::string& p_realPath) const
{
    struct stat info;
    return m_settled && !p_realPath.empty() && ::stat(p_realPath.c_str(), &info) == 0 && Matches(info);
}
