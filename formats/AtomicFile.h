#pragma once
#include <cstdio>
#include <string>

// Replaces a file as a whole: everything is written to a temporary file beside
// the target, and only a complete, flushed copy is renamed over it. A reader
// (or a crash, or a full disk) sees the old file or the new one, never a part,
// so a failed save never destroys what was saved before. A temporary file
// never outlives its writer for long: a failed write removes its own, and
// the next write of the same target removes those a killed writer left.
// Writers of one target in several processes at once each replace it whole;
// the last to commit wins.
class AtomicFile
{
public:
    // Lifetime: an instance not committed leaves the target untouched.
    AtomicFile();
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Writing
    // Opens the temporary file for p_realPath (a real path, already resolved);
    // the new file keeps the permission bits of the one it replaces. When
    // p_realPath is a symbolic link, the file it points to is replaced and
    // the link stays. A replacement still open is discarded first, and so
    // are the temporary files of this target that no live writer holds.
    bool Begin(const std::string& p_realPath);
    // The stream to write to; null unless Begin succeeded.
    FILE* Stream() const;
    // Flushes, syncs and closes the temporary file, then renames it over the
    // target; false (target untouched) when any of it fails, or when a write
    // to Stream failed before.
    bool Commit();
    // Drops the temporary file.
    void Discard();
    // The system's error (errno) of the step of Begin or Commit that failed;
    // 0 when none did. A failed write to Stream leaves Commit false with the
    // write's own errno, which the caller reads itself.
    int GetError() const;

    // The process
    // A write past the process's file-size limit (ulimit -f) then fails like
    // one on a full disk instead of ending the process.
    static void IgnoreFileSizeSignal();

private:
    // The file a chain of symbolic links ends at (p_path itself when none).
    static std::string FollowLinks(const std::string& p_path);
    // Where p_target's temporary files lie: its folder with the slash, or
    // nothing for the working folder.
    static std::string FolderOf(const std::string& p_target);
    // What p_target's temporary files are named after: its name, or as much
    // of it as leaves room for the marker and the letters within the folder's
    // name limit.
    static std::string TempStem(const std::string& p_target);
    // Removes p_target's temporary files whose writer is gone: names of this
    // writer's own pattern (TempStem, a marker and six letters or digits),
    // plain files that no open writer holds locked.
    static void RemoveAbandoned(const std::string& p_target);

    FILE* m_pStream;
    std::string m_target;
    std::string m_temp;
    int m_error;
};
