/*
 * Turns game paths with either slash and any letter case into real paths by walking them component
 * by component: an exact stat hit is kept, otherwise the folder's cached listing is searched
 * case-insensitively, and from the first miss onward components are appended unchanged. Listings
 * are cached per folder and read again only when the folder's modification time changes; OpenReal
 * drops the entry of a folder it has just opened a file in for writing. Opening for reading
 * refuses anything but a regular file without blocking on a FIFO.
 */
#include "platform/PathResolver.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string_view>
#include <vector>

namespace
{
bool IsSeparator(char p_c)
{
    // Both slashes split components, so "art\cursor.bmp" and "art/cursor.bmp" resolve alike.
    return p_c == '/' || p_c == '\\';
}

char LowerAscii(char p_c)
{
    // ASCII only: bytes outside A to Z compare exactly.
    return (p_c >= 'A' && p_c <= 'Z') ? static_cast<char>(p_c - 'A' + 'a') : p_c;
}

std::vector<std::string_view> SplitComponents(std::string_view p_path)
{
    std::vector<std::string_view> components;
    size_t start = 0;
    // i runs one past the end so the last component is emitted. Empty and "." components are
    // dropped: "a//./b" gives {a, b}; ".." is kept.
    for (size_t i = 0; i <= p_path.size(); ++i)
    {
        if (i == p_path.size() || IsSeparator(p_path[i]))
        {
            std::string_view component = p_path.substr(start, i - start);
            if (!component.empty() && component != ".")
                components.push_back(component);
            start = i + 1;
        }
    }
    return components;
}

std::string Join(const std::string& p_folder, std::string_view p_name)
{
    // An empty folder means the working folder, so the name stays relative.
    if (p_folder.empty())
        return std::string(p_name);
    // The root "/" already ends in a slash and must not become "//".
    if (p_folder.back() == '/')
        return p_folder + std::string(p_name);
    return p_folder + "/" + std::string(p_name);
}

bool Exists(const std::string& p_path)
{
    struct stat info;
    return ::stat(p_path.c_str(), &info) == 0;
}

// The names in one folder as last read, with the folder's change time then.
struct Listing
{
    timespec changed{};
    std::vector<std::string> names;
};

// Built on first use, so a global's constructor may resolve paths before main.
std::map<std::string, Listing>& Listings()
{
    static std::map<std::string, Listing> s_listings;
    return s_listings;
}

bool SameTime(const timespec& p_a, const timespec& p_b)
{
    return p_a.tv_sec == p_b.tv_sec && p_a.tv_nsec == p_b.tv_nsec;
}

// The folder's names, read again only when the folder changed since.
const std::vector<std::string>* ListFolder(const std::string& p_folder)
{
    // The working folder is kept under ".", the same key ForgetFolderOf uses for a bare file name.
    const std::string folder = p_folder.empty() ? "." : p_folder;
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return nullptr;
    auto found = Listings().find(folder);
    // Seconds and nanoseconds of the modification time must both match; any difference reads the
    // folder again.
    if (found != Listings().end() && SameTime(found->second.changed, info.st_mtim))
        return &found->second.names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return nullptr;
    Listing listing;
    listing.changed = info.st_mtim;
    while (const dirent* entry = ::readdir(dir))
        listing.names.emplace_back(entry->d_name);
    ::closedir(dir);
    // operator[] creates the entry when it is missing; the returned pointer stays valid until this
    // entry is erased or read again.
    Listing& kept = Listings()[folder];
    kept = std::move(listing);
    return &kept.names;
}

// The entry of p_folder whose name equals p_name ignoring case; when several
// differ only in case, the alphabetically first keeps the answer stable.
bool FindNoCase(const std::string& p_folder, std::string_view p_name, std::string& p_found)
{
    const std::vector<std::string>* names = ListFolder(p_folder);
    if (names == nullptr)
        return false;
    bool found = false;
    for (const std::string& name : *names)
    {
        // Example: "Art" and "ART" both match "art"; "ART" wins because 'R' sorts before 'r' in
        // byte order.
        if (PathResolver::SameName(name, p_name) && (!found || name < p_found))
        {
            p_found = name;
            found = true;
        }
    }
    return found;
}

bool IsReadMode(const char* p_mode)
{
    // Any mode starting with 'r', "r+" included, takes the regular-file path.
    return p_mode[0] == 'r';
}

// Opens without waiting on a FIFO or a device, then keeps only a regular file.
FILE* OpenRegularForReading(const std::string& p_path, const char* p_mode)
{
    const bool update = std::string_view(p_mode).find('+') != std::string_view::npos;
    // O_NONBLOCK keeps open from waiting for a writer on a FIFO; it is cleared once the file is
    // known to be regular.
    int flags = O_CLOEXEC | O_NONBLOCK | (update ? O_RDWR : O_RDONLY);
    int descriptor = ::open(p_path.c_str(), flags);
    if (descriptor < 0)
        return nullptr;
    struct stat info = {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
    {
        // errno is set after close, so close cannot overwrite it.
        int reason = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(descriptor);
        errno = reason;
        return nullptr;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // On success the stream owns the descriptor; on failure it is closed here.
    FILE* stream = ::fdopen(descriptor, p_mode);
    if (stream == nullptr)
        ::close(descriptor);
    return stream;
}
}

std::string PathResolver::Resolve(const char* p_path)
{
    if (p_path == nullptr || *p_path == '\0')
        return std::string();

    std::string_view path(p_path);
    // A leading slash keeps the path absolute; otherwise it is relative to the working folder.
    std::string resolved = IsSeparator(path.front()) ? "/" : "";
    // Once a component is missing, nothing below it can exist: the rest is a
    // name the caller is about to create and stays exactly as given.
    bool matching = true;
    for (std::string_view component : SplitComponents(path))
    {
        // ".." is never matched: it is appended as is and left for the system to resolve.
        if (matching && component != "..")
        {
            std::string exact = Join(resolved, component);
            std::string found;
            // The exact spelling is tried first, so the listing is read only when the case
            // differs.
            if (Exists(exact))
            {
                resolved = exact;
                continue;
            }
            if (FindNoCase(resolved, component, found))
            {
                resolved = Join(resolved, found);
                continue;
            }
            // Example: with "data" present as "Data" and no folder "new" in it,
            // "data/New/save.dat" gives "Data/New/save.dat".
            matching = false;
        }
        resolved = Join(resolved, component);
    }
    // A path such as "./" leaves no components and resolves to the working folder.
    if (resolved.empty())
        resolved = ".";
    return resolved;
}

FILE* PathResolver::Open(const char* p_path, const char* p_mode)
{
    if (p_path == nullptr || p_mode == nullptr)
        return nullptr;
    return OpenReal(Resolve(p_path), p_mode);
}

FILE* PathResolver::OpenReal(const std::string& p_realPath, const char* p_mode)
{
    if (p_realPath.empty() || p_mode == nullptr || p_mode[0] == '\0')
        return nullptr;
    if (IsReadMode(p_mode))
        return OpenRegularForReading(p_realPath, p_mode);
    struct stat info;
    // Writing modes refuse an existing directory or special file; a missing path is left to fopen
    // to create.
    if (::stat(p_realPath.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return nullptr;
    }
    FILE* stream = std::fopen(p_realPath.c_str(), p_mode);
    // A file opened for writing may be new, so its folder's listing is dropped and read again on
    // the next lookup.
    if (stream != nullptr)
        ForgetFolderOf(p_realPath);
    return stream;
}

void PathResolver::ForgetFolderOf(const std::string& p_realPath)
{
    size_t slash = p_realPath.find_last_of('/');
    // The same keys ListFolder uses: "save.dat" maps to ".", "/x" to "/" and "a/b/c" to "a/b".
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : p_realPath.substr(0, slash);
    Listings().erase(folder);
}

bool PathResolver::IsTaken(const char* p_path)
{
    const std::string resolved = Resolve(p_path);
    struct stat info;
    // lstat, so a dangling symbolic link still counts as taken.
    return !resolved.empty() && ::lstat(resolved.c_str(), &info) == 0;
}

bool PathResolver::MakeFolder(const char* p_path)
{
    const std::string resolved = Resolve(p_path);
    if (resolved.empty())
        return false;
    struct stat info;
    // Something already there is success only when it is a directory.
    if (::stat(resolved.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    // Only the last component is created; a missing parent makes mkdir fail.
    return ::mkdir(resolved.c_str(), 0777) == 0;
}

bool PathResolver::SameName(std::string_view p_a, std::string_view p_b)
{
    // Different lengths never match: there is no case folding beyond single ASCII letters.
    if (p_a.size() != p_b.size())
        return false;
    for (size_t i = 0; i < p_a.size(); ++i)
    {
        if (LowerAscii(p_a[i]) != LowerAscii(p_b[i]))
            return false;
    }
    return true;
}

bool PathResolver::NameLess(std::string_view p_a, std::string_view p_b)
{
    // Case-insensitive order, ties broken by length and then by exact bytes, so only identical
    // names compare equal: "abc" < "ABCD" and "ABC" < "abc".
    size_t common = p_a.size() < p_b.size() ? p_a.size() : p_b.size();
    for (size_t i = 0; i < common; ++i)
    {
        char a = LowerAscii(p_a[i]);
        char b = LowerAscii(p_b[i]);
        if (a != b)
            return a < b;
    }
    if (p_a.size() != p_b.size())
        return p_a.size() < p_b.size();
    return p_a < p_b;
}
