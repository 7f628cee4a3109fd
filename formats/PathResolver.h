#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The game names its files the way its data was authored: backslashes, forward
// slashes and any mix of letter case ("art\cursor.bmp" for Art/Cursor.bmp).
// Every file the game opens goes through here, so the case-insensitive lookup
// lives in one place and no caller ever touches a raw path.
class PathResolver
{
public:
    // Lookup
    // The real path of p_path relative to the working folder: each existing
    // component matched case-insensitively, the rest kept as given. Where
    // several entries differ only in case ("art" and "Art"), each is tried,
    // the exact name first and then by byte order, and the first that holds
    // the whole path wins; without one, the one that holds the most of it.
    // No expansion of "~", variables or wildcards.
    static std::string Resolve(const char* p_path);

    // Opening
    // fopen of the resolved path; null when it cannot be opened. Only regular
    // files open: a folder, a FIFO or a device where a data file is expected
    // is refused (errno EISDIR or EINVAL) instead of read as empty or waited on.
    static FILE* Open(const char* p_path, const char* p_mode);
    // The same for a real path that was already resolved.
    static FILE* OpenReal(const std::string& p_realPath, const char* p_mode);

    // Folder listings
    // Listings read for the case-insensitive lookup are kept: a name found in
    // one is confirmed on disk. A name missing from one is missing only while
    // the folder is the same folder with the same change and modification
    // times, and only once the listing has settled: the folder's last change
    // lay at least the settle time before the listing was read. A folder
    // changed more recently is read again on every miss, so no answer is
    // ever stale, even when several changes fall in one tick of the file
    // system's clock. Every write through the platform layer forgets the
    // listing of the folder it wrote into (p_realPath is the file written).
    static void ForgetFolderOf(const std::string& p_realPath);
    // The settle time, SETTLE_TIME unless set (longer than any file
    // system's time step); tests set it to trust folders they just made.
    static constexpr int64_t SETTLE_TIME = 2'000'000'000;
    static void SetSettleTime(int64_t p_nanoseconds);
    static int64_t GetSettleTime();

    // Whether anything (file or folder, readable or not) has that name.
    static bool IsTaken(const char* p_path);
    // The names of the entries beside p_path: those of every folder its
    // folder may resolve to (each one that differs only in case), as fresh
    // as a miss would see them. A name that none of them holds in any case
    // is not taken, so a caller that asks about many names of one folder
    // looks up only those it finds here.
    static std::vector<std::string> NamesBeside(const char* p_path);

    // Folders
    // Makes the folder p_path when no folder of that name (in any case)
    // exists; true when one exists afterwards. A file in its place is left
    // alone and answers false.
    static bool MakeFolder(const char* p_path);

    // Names read from data files
    // A file, picture or portrait named by a data file a modder can edit must
    // stay inside the data folder: true for a relative name without a ".."
    // component. An absolute name (or a drive letter) and any ".." are not.
    static bool StaysInside(std::string_view p_name);
    // p_name when it stays inside, else the empty name, which opens nothing:
    // readers load the result and so refuse a name that leaves the folder
    // as they refuse a missing file. A refused name is told to DataErrors
    // as it was written, with the reason.
    static std::string InsideOnly(std::string_view p_name);

    // Name comparison
    // Names compare the way the data was authored: ASCII letters ignore case.
    static bool SameName(std::string_view p_a, std::string_view p_b);
    // A case-insensitive order; names equal but for case still get a fixed order.
    static bool NameLess(std::string_view p_a, std::string_view p_b);
};
