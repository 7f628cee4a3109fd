/*
 * Lowers the soft file-size limit for the object's lifetime and ignores SIGXFSZ, so oversized
 * writes fail instead of ending the process. The destructor restores both.
 */
#include "FileSizeLimit.h"

FileSizeLimit::FileSizeLimit(rlim_t p_bytes) : m_old{}, m_oldHandler(SIG_DFL), m_active(false)
{
    if (::getrlimit(RLIMIT_FSIZE, &m_old) != 0)
        return;
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    limit.rlim_cur = p_bytes;
    m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (m_active)
        ::setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

bool FileSizeLimit::IsActive() const
{
    return m_active;
}
