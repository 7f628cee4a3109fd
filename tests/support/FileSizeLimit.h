#pragma once
#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process can grow past a number of bytes:
// writes beyond fail as on a full disk (the signal that would end the
// process is ignored), so tests can make a save fail part-way through.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t p_bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set.
    bool IsActive() const;

private:
    rlimit m_old;
    void (*m_oldHandler)(int);
    bool m_active;
};
