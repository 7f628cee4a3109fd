/*
 * Lists the regular files of one folder whose names match a wildcard. Find splits the pattern at
 * its last slash or backslash, resolves the folder part through PathResolver and scans that folder
 * with readdir. It keeps the names that Matches accepts and sorts them with
 * PathResolver::NameLess. Matches is a greedy matcher: it remembers only the last star and widens
 * that star when a later character fails.
 */
#include "formats/DirectoryList.h"

#include "formats/PathResolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>

namespace
{
// "*" matches any run of characters, "?" exactly one; letters ignore case.
// Iterative with one backtrack point, so long names cost no recursion.
bool Matches(std::string_view p_pattern, std::string_view p_name)
{
    size_t p = 0;
    size_t n = 0;
    // starP is the last star seen, and starN is the name position where that star's run currently
    // ends.
    size_t starP = std::string_view::npos;
    size_t starN = 0;
    while (n < p_name.size())
    {
        if (p < p_pattern.size() && p_pattern[p] == '*')
        {
            starP = p++;
            starN = n;
        }
        else if (p < p_pattern.size() &&
                 (p_pattern[p] == '?' || PathResolver::SameName(p_pattern.substr(p, 1), p_name.substr(n, 1))))
        {
            ++p;
            ++n;
        }
        else if (starP != std::string_view::npos)
        {
            // Backtracks by letting the star take one more character. For "*.bmp" on "a.b.bmp",
            // the match at ".b" fails at 'm', so the star grows until it covers "a.b".
            p = starP + 1;
            n = ++starN;
        }
        else
        {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "abc*" matches "abc".
    while (p < p_pattern.size() && p_pattern[p] == '*')
        ++p;
    return p == p_pattern.size();
}
}

std::vector<std::string> DirectoryList::Find(const char* p_pattern)
{
    std::vector<std::string> names;
    if (p_pattern == nullptr)
        return names;

    std::string_view pattern(p_pattern);
    size_t split = pattern.find_last_of("/\\");
    std::string folder;
    std::string_view wildcard = pattern;
    if (split != std::string_view::npos)
    {
        // Keep a leading separator so that "/x/*.bmp" stays absolute.
        folder = PathResolver::Resolve(std::string(pattern.substr(0, split == 0 ? 1 : split)).c_str());
        wildcard = pattern.substr(split + 1);
    }
    // A pattern with no folder part lists the working folder.
    if (folder.empty())
        folder = ".";
    // The Windows search treats "*.*" as every file, dotted or not.
    if (wildcard == "*.*")
        wildcard = "*";

    DIR* dir = ::opendir(folder.c_str());
    // A folder that does not open gives an empty list and is not reported.
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir))
    {
        std::string name(entry->d_name);
        if (!Matches(wildcard, name))
            continue;
        struct stat info;
        std::string full = folder + "/" + name;
        // stat follows links and keeps only regular files, so subfolders and "." and ".." are
        // dropped even when "*" matches them.
        if (::stat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            names.push_back(std::move(name));
    }
    ::closedir(dir);
    // readdir returns names in no set order; sorting makes the pickers' lists stable.
    std::sort(names.begin(), names.end(), PathResolver::NameLess);
    return names;
}
