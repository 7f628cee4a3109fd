#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <string>

// What tells one state of a file or folder from another without reading it:
// device and inode, size, and the modification and change times. Those
// times come from a coarse clock (one tick, or two seconds on FAT), so
// several changes within one tick look alike: a stamp counts only once the
// thing has settled, its last change lying at least the settle time before
// the stamp was taken. What was read after a settled stamp was taken is
// then what every later matching stamp still describes.
class FileStamp
{
public:
    // Taking (the clock is read before the file is looked at, so a change
    // after that moment never carries a time the stamp counts as settled)
    // Stamps p_info, seen at p_now, for a settle time of p_settle.
    void Take(const struct stat& p_info, const timespec& p_now, int64_t p_settle);
    // Stamps the file at p_realPath with the path resolver's settle time;
    // false, and a stamp that matches nothing, when it cannot be seen.
    bool Take(const std::string& p_realPath);

    // Comparing
    // Whether the stamp settled and p_info shows the very same thing, unchanged.
    bool Matches(const struct stat& p_info) const;
    bool Matches(const std::string& p_realPath) const;

private:
    dev_t m_device = 0;
    ino_t m_inode = 0;
    off_t m_size = 0;
    timespec m_modified{};
    timespec m_changed{};
    bool m_settled = false;
};
