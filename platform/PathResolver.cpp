#include "platform/PathResolver.h"

#include <dirent.h>
#include <sys/stat.h>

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

// The entry of p_folder whose name equals p_name ignoring case; when several
// differ only in case, the alphabetically first keeps the answer stable.
bool FindNoCase(const std::string& p_folder, std::string_view p_name, std::string& p_found)
{
    DIR* dir = ::opendir(p_folder.empty() ? "." : p_folder.c_str());
    if (dir == nullptr)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir))
    {
        std::string_view name(entry->d_name);
        if (PathResolver::SameName(name, p_name) && (!found || name < p_found))
        {
            p_found.assign(name);
            found = true;
        }
    }
    ::closedir(dir);
    return found;
}
}

std::string PathResolver::Resolve(const char* p_path)
{
    if (p_path == nullptr || *p_path == '\0')
        return std::string();

    std::string_view path(p_path);
    std::string resolved = IsSeparator(path.front()) ? "/" : "";
    // Once a component is missing, nothing below it can exist: the rest is a
    // name the caller is about to create and stays exactly as given.
    bool matching = true;
    for (std::string_view component : SplitComponents(path))
    {
        if (matching && component != "..")
        {
            std::string exact = Join(resolved, component);
            std::string found;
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
            matching = false;
        }
        resolved = Join(resolved, component);
    }
    if (resolved.empty())
        resolved = ".";
    return resolved;
}

FILE* PathResolver::Open(const char* p_path, const char* p_mode)
{
    if (p_path == nullptr || p_mode == nullptr)
        return nullptr;
    std::string resolved = Resolve(p_path);
    if (resolved.empty())
        return nullptr;
    return std::fopen(resolved.c_str(), p_mode);
}

bool PathResolver::IsTaken(const char* p_path)
{
    const std::string resolved = Resolve(p_path);
    struct stat info;
    return !resolved.empty() && ::lstat(resolved.c_str(), &info) == 0;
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
