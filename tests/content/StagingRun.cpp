#include "StagingRun.h"

#include "content/StagingFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <system_error>

StagingRun::StagingRun(const std::filesystem::path& p_parent, int p_ignored) : m_pid(-1), m_hold(-1)
{
    int said[2];
    int hold[2];
    if (::pipe(said) != 0)
        return;
    if (::pipe(hold) != 0)
    {
        ::close(said[0]);
        ::close(said[1]);
        return;
    }
    m_pid = ::fork();
    if (m_pid == 0)
    {
        ::close(said[0]);
        ::close(hold[1]);
        // The signal is ignored before the folder is made, so the whole life of the folder runs
        // under that setting.
        if (p_ignored != 0)
            ::signal(p_ignored, SIG_IGN);
        const StagingFolder staging(p_parent.string());
        // A little of what a run makes, some folders deep.
        const std::filesystem::path made = std::filesystem::path(staging.Path()) / "Art/menu";
        std::error_code error;
        std::filesystem::create_directories(made, error);
        std::ofstream(made / "title.bmp") << "BM";
        std::ofstream(std::filesystem::path(staging.Path()) / "Art/cursor.bmp") << "BM";
        const std::string name = std::filesystem::path(staging.Path()).parent_path().filename().string();
        if (!staging.Path().empty() && ::write(said[1], name.data(), name.size()) < 0)
            ::_exit(1);
        ::close(said[1]);
        // Waits for a signal; should the test process go first, the pipe's
        // end tells.
        char byte = 0;
        // read returns 0 only when the parent closes m_hold, because the child closed its own
        // write end above. EINTR retries keep a caught, non-fatal signal from ending the wait.
        while (::read(hold[0], &byte, 1) < 0 && errno == EINTR)
        {
        }
        ::_exit(0);
    }
    ::close(said[1]);
    ::close(hold[0]);
    m_hold = hold[1];
    char buffer[256];
    ssize_t length = 0;
    // The parent reads until the child closes said[1]. When fork failed, m_pid is -1 and nothing
    // is read, so Name stays empty.
    while (m_pid > 0 && ((length = ::read(said[0], buffer, sizeof buffer)) > 0 || (length < 0 && errno == EINTR)))
    {
        if (length > 0)
            m_name.append(buffer, static_cast<size_t>(length));
    }
    ::close(said[0]);
}

StagingRun::~StagingRun()
{
    if (m_pid > 0)
        End(SIGKILL);
    if (m_hold >= 0)
        ::close(m_hold);
}

const std::string& StagingRun::Name() const
{
    return m_name;
}

void StagingRun::Send(int p_signal) const
{
    if (m_pid > 0)
        ::kill(m_pid, p_signal);
}

int StagingRun::End(int p_signal)
{
    int status = 0;
    if (m_pid <= 0)
        return status;
    Send(p_signal);
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    // Clearing m_pid means a later End, Send or destructor never signals a process that has
    // already been reaped.
    m_pid = -1;
    return status;
}
