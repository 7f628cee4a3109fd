#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

// A generator run reduced to its staging folder, in a process of its own: it
// makes its folder in the given parent folder, says so, then waits to be
// ended from outside, as a user ends a run (Ctrl-C, kill, kill -9).
class StagingRun
{
public:
    // Lifetime: starts the process, with p_ignored ignored (as nohup ignores
    // SIGHUP; 0 for none), and waits until its folder is made; a run not
    // ended by then is killed when this goes.
    explicit StagingRun(const std::filesystem::path& p_parent, int p_ignored = 0);
    ~StagingRun();
    StagingRun(const StagingRun&) = delete;
    StagingRun& operator=(const StagingRun&) = delete;

    // The staging folder's name in the parent folder; empty when the process
    // could not start or made none.
    const std::string& Name() const;
    // Sends p_signal.
    void Send(int p_signal) const;
    // Sends p_signal and waits for the process to end; its wait status.
    int End(int p_signal);

private:
    pid_t m_pid;
    int m_hold;
    std::string m_name;
};
