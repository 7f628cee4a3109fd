#include "formats/PathResolver.h"

#include "formats/DataErrors.h"
#include "formats/FileStamp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string_view>
#include <vector>

namespace
{
bool IsSeparator(char p_c)
{
    return p_c == '/' || p_c == '\\';
}

char LowerAscii(char p_c)
{
    return (p_c >= 'A' && p_c <= 'Z') ? static_cast<char>(p_c - 'A' + 'a') : p_c;
}

std::vector<std::string_view> SplitComponents(std::string_view p_path)
{
    std::vector<std::string_view> components;
    size_t start = 0;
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
    if (p_folder.empty())
        return std::string(p_name);
    if (p_folder.back() == '/')
        return p_folder + std::string(p_name);
    return p_folder + "/" + std::string(p_name);
}

bool Exists(const std::string& p_path)
{
    struct stat info;
    return ::stat(p_path.c_str(), &info) == 0;
}

// The names in one folder as last read, with the folder's stamp then. A
// listing answers a miss only once its stamp has settled, so any later
// change must show as another stamp; a folder changed that recently is read
// again on every miss.
struct Listing
{
    FileStamp stamp;
    std::vector<std::string> names;
};

// Built on first use, so a global's constructor may resolve paths before main.
std::map<std::string, Listing>& Listings()
{
    static std::map<std::string, Listing> s_listings;
    return s_listings;
}

// How long before its listing is read a folder's last change must lie for
// the listing to answer misses; longer than any file system's time step.
int64_t& SettleNanoseconds()
{
    static int64_t s_settle = PathResolver::SETTLE_TIME;
    return s_settle;
}

// The folder's names, read again unless a settled listing of the very same
// folder, unchanged since, is kept; p_fresh reads them whatever is kept.
const std::vector<std::string>* ListFolder(const std::string& p_folder, bool p_fresh)
{
    const std::string folder = p_folder.empty() ? "." : p_folder;
    // The clock is read before the folder, so a change after this moment
    // can never carry a time the listing counts as settled.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return nullptr;
    auto found = Listings().find(folder);
    if (!p_fresh && found != Listings().end() && found->second.stamp.Matches(info))
        return &found->second.names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return nullptr;
    Listing listing;
    listing.stamp.Take(info, now, SettleNanoseconds());
    while (const dirent* entry = ::readdir(dir))
        listing.names.emplace_back(entry->d_name);
    ::closedir(dir);
    Listing& kept = Listings()[folder];
    kept = std::move(listing);
    return &kept.names;
}

// The names other than p_name itself that equal it but for case, in byte
// order, so the choice among them never depends on the order of the listing.
std::vector<std::string> CaseVariants(const std::vector<std::string>& p_names, std::string_view p_name)
{
    std::vector<std::string> variants;
    for (const std::string& name : p_names)
    {
        if (name != p_name && PathResolver::SameName(name, p_name))
            variants.push_back(name);
    }
    std::sort(variants.begin(), variants.end());
    return variants;
}

// The entries of p_folder other than p_name itself that p_name may mean,
// each confirmed to exist now. A listing that names one no longer there is
// not trusted: the folder is read again.
std::vector<std::string> OtherCaseEntries(const std::string& p_folder, std::string_view p_name)
{
    const std::vector<std::string>* names = ListFolder(p_folder, false);
    if (names == nullptr)
        return {};
    std::vector<std::string> variants = CaseVariants(*names, p_name);
    for (const std::string& variant : variants)
    {
        if (!Exists(Join(p_folder, variant)))
        {
            names = ListFolder(p_folder, true);
            return names == nullptr ? std::vector<std::string>() : CaseVariants(*names, p_name);
        }
    }
    return variants;
}

// The deepest match of p_components below p_folder: each component tries
// every entry that differs from it only in case, in the stable order, so a
// file in "art/" is found when "Art/" exists too. p_best keeps the first
// match of the most components; a full match ends the search.
struct Match
{
    std::string path;
    size_t depth = 0;
    bool full = false;
};

void FindDeepest(const std::string& p_folder, const std::vector<std::string_view>& p_components, size_t p_index,
                 Match& p_best)
{
    if (p_index == 0 || p_index > p_best.depth)
    {
        p_best.path = p_folder;
        p_best.depth = p_index;
    }
    if (p_index == p_components.size())
    {
        p_best.full = true;
        return;
    }
    std::string_view component = p_components[p_index];
    // ".." is taken as it stands; whether it exists decides the folders below.
    if (component == "..")
    {
        if (Exists(Join(p_folder, component)))
            FindDeepest(Join(p_folder, component), p_components, p_index + 1, p_best);
        return;
    }
    const std::string exact = Join(p_folder, component);
    if (Exists(exact))
    {
        FindDeepest(exact, p_components, p_index + 1, p_best);
        if (p_best.full)
            return;
    }
    for (const std::string& candidate : OtherCaseEntries(p_folder, component))
    {
        FindDeepest(Join(p_folder, candidate), p_components, p_index + 1, p_best);
        if (p_best.full)
            return;
    }
}

// Every folder p_components name below p_folder, each component matched
// exactly or in another case, as the lookup tries them.
void CollectFolders(const std::string& p_folder, const std::vector<std::string_view>& p_components, size_t p_index,
                    std::vector<std::string>& p_folders)
{
    if (p_index == p_components.size())
    {
        p_folders.push_back(p_folder);
        return;
    }
    std::string_view component = p_components[p_index];
    const std::string exact = Join(p_folder, component);
    if (Exists(exact))
        CollectFolders(exact, p_components, p_index + 1, p_folders);
    if (component == "..")
        return;
    for (const std::string& candidate : OtherCaseEntries(p_folder, component))
        CollectFolders(Join(p_folder, candidate), p_components, p_index + 1, p_folders);
}

bool IsReadMode(const char* p_mode)
{
    return p_mode[0] == 'r';
}

// Opens without waiting on a FIFO or a device, then keeps only a regular file.
FILE* OpenRegularForReading(const std::string& p_path, const char* p_mode)
{
    const bool update = std::string_view(p_mode).find('+') != std::string_view::npos;
    int flags = O_CLOEXEC | O_NONBLOCK | (update ? O_RDWR : O_RDONLY);
    int descriptor = ::open(p_path.c_str(), flags);
    if (descriptor < 0)
        return nullptr;
    struct stat info = {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
    {
        int reason = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(descriptor);
        errno = reason;
        return nullptr;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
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
    const std::vector<std::string_view> components = SplitComponents(path);
    Match best;
    const std::string root = IsSeparator(path.front()) ? "/" : "";
    FindDeepest(root, components, 0, best);
    // Below the deepest existing folder nothing can exist: the rest is a name
    // the caller is about to create and stays exactly as given.
    std::string resolved = best.path;
    for (size_t i = best.depth; i < components.size(); ++i)
        resolved = Join(resolved, components[i]);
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
    if (::stat(p_realPath.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return nullptr;
    }
    FILE* stream = std::fopen(p_realPath.c_str(), p_mode);
    if (stream != nullptr)
        ForgetFolderOf(p_realPath);
    return stream;
}

void PathResolver::ForgetFolderOf(const std::string& p_realPath)
{
    size_t slash = p_realPath.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : p_realPath.substr(0, slash);
    Listings().erase(folder);
}

void PathResolver::SetSettleTime(int64_t p_nanoseconds)
{
    SettleNanoseconds() = p_nanoseconds;
}

int64_t PathResolver::GetSettleTime()
{
    return SettleNanoseconds();
}

bool PathResolver::IsTaken(const char* p_path)
{
    const std::string resolved = Resolve(p_path);
    struct stat info;
    return !resolved.empty() && ::lstat(resolved.c_str(), &info) == 0;
}

std::vector<std::string> PathResolver::NamesBeside(const char* p_path)
{
    std::vector<std::string> names;
    if (p_path == nullptr || *p_path == '\0')
        return names;
    std::vector<std::string_view> components = SplitComponents(p_path);
    if (components.empty())
        return names;
    components.pop_back();
    std::vector<std::string> folders;
    CollectFolders(IsSeparator(p_path[0]) ? "/" : "", components, 0, folders);
    for (const std::string& folder : folders)
    {
        if (const std::vector<std::string>* listed = ListFolder(folder, false))
            names.insert(names.end(), listed->begin(), listed->end());
    }
    return names;
}

bool PathResolver::MakeFolder(const char* p_path)
{
    const std::string resolved = Resolve(p_path);
    if (resolved.empty())
        return false;
    struct stat info;
    if (::stat(resolved.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    return ::mkdir(resolved.c_str(), 0777) == 0;
}

bool PathResolver::StaysInside(std::string_view p_name)
{
    if (p_name.empty() || IsSeparator(p_name.front()))
        return false;
    // A drive letter: the data was authored on Windows, where "C:x" leaves too.
    if (p_name.size() >= 2 && p_name[1] == ':')
        return false;
    for (std::string_view component : SplitComponents(p_name))
    {
        if (component == "..")
            return false;
    }
    return true;
}

std::string PathResolver::InsideOnly(std::string_view p_name)
{
    if (StaysInside(p_name))
        return std::string(p_name);
    if (!p_name.empty())
        DataErrors::Report(std::string(p_name), "outside the data folder");
    return std::string();
}

bool PathResolver::SameName(std::string_view p_a, std::string_view p_b)
{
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
