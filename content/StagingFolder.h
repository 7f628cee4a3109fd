#pragma once

#include <string>

// The private folder a generator run makes its files in before any reaches
// the user's data folder: "zepgen-XXXXXX" in the temporary folder, some 23 MB.
// It goes with the run on every way out the run can see: the normal end, an
// error or exception that ends the run, and the signals that end a process
// from outside (Ctrl-C, kill, a closed terminal or pipe). A run that could
// not see its end (kill -9, a crash) leaves it; the next run removes it.
//
// What marks a staging folder, so that nothing else is ever removed: its
// name, its owner (the user running the generator), a marker file in it, and
// a lock on the folder held for the run's life. A folder whose lock is free
// belongs to no live run; a concurrent run's folder is locked and left alone.
// One instance per process removes its folder on a signal.
class StagingFolder
{
public:
    // Lifetime
    // Removes the staging folders of dead runs in p_parent, then makes a fresh
    // one there; Path() is empty when that failed.
    explicit StagingFolder(const std::string& p_parent);
    // Removes the folder and everything in it.
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // The folder to generate into (inside the staging folder, beside its
    // marker); empty when none could be made.
    const std::string& Path() const;

private:
    // Removes every staging folder in p_parent that no live run holds.
    static void RemoveAbandoned(const std::string& p_parent);

    // Signals: while armed, a signal that ends the process removes the armed
    // folder first. Only what a signal handler may touch: descriptors and a
    // name in fixed storage.
    void Arm();
    void Disarm();
    static void OnSignal(int p_signal);

    // Empties the staging folder p_folder (open, and locked by the caller)
    // without following a link, then removes its name p_name from p_parent
    // if the name is still that folder's. Safe inside a signal handler.
    static void Remove(int p_parent, const char* p_name, int p_folder);

    std::string m_path;
    int m_parent;
    int m_folder;
    std::string m_name;
    bool m_armed;
};
