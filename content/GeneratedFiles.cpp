#include "content/GeneratedFiles.h"

#include "content/FileBytes.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
const char* const MANIFEST_HEADER = "zepgen manifest 1";

std::string HashText(uint64_t p_hash)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, p_hash);
    return text;
}
} // namespace

uint64_t GeneratedFiles::Hash(const std::vector<uint8_t>& p_bytes)
{
    // 64-bit FNV-1a with the length folded in: it only has to tell the
    // generator's bytes from an edit, not resist an attacker.
    uint64_t hash = 0xCBF29CE484222325ull;
    for (uint8_t byte : p_bytes)
    {
        hash ^= byte;
        hash *= 0x100000001B3ull;
    }
    hash ^= static_cast<uint64_t>(p_bytes.size());
    hash *= 0x100000001B3ull;
    return hash;
}

bool GeneratedFiles::Install(const std::string& p_staged, const std::string& p_target, bool p_reset,
                             std::vector<std::string>& p_report, std::vector<std::string>& p_errors)
{
    std::error_code error;
    fs::create_directories(p_target, error);
    if (!fs::is_directory(p_target, error))
    {
        p_errors.push_back("cannot create folder " + p_target);
        return false;
    }
    const Manifest previous = ReadManifest(p_target);
    Manifest next;
    bool ok = true;
    bool changed = false;
    std::vector<fs::path> staged;
    for (fs::recursive_directory_iterator it(p_staged, error), end; !error && it != end; it.increment(error))
        staged.push_back(it->path());
    if (error)
    {
        p_errors.push_back("cannot list " + p_staged);
        return false;
    }
    std::sort(staged.begin(), staged.end());
    // Links named once each, however many generated files lie behind them.
    std::set<std::string> linksNamed;
    for (const fs::path& source : staged)
    {
        const std::string relative = fs::relative(source, p_staged).generic_string();
        const fs::path destination = fs::path(p_target) / relative;
        const auto recorded = previous.find(relative);
        // The generator writes only inside its folder: a link on the way to
        // a generated name (the file's or a folder's) is the user's, kept and
        // named like an edit; --reset puts the generated file or folder in
        // its place and leaves what it pointed to as it is.
        const std::string link = LinkOnTheWay(p_target, relative);
        if (!link.empty() && p_reset && link == relative)
        {
            if (!fs::remove(destination, error))
            {
                p_errors.push_back("cannot remove the link " + destination.string());
                ok = false;
                continue;
            }
            p_report.push_back("replaced your link " + relative);
        }
        else if (!link.empty())
        {
            if (linksNamed.insert(link).second)
                p_report.push_back("kept your link " + link + ": nothing is written through it");
            if (recorded != previous.end())
                next[relative] = recorded->second;
            continue;
        }
        if (fs::is_directory(source, error))
        {
            fs::create_directories(destination, error);
            if (!fs::is_directory(destination, error))
            {
                p_errors.push_back("cannot create folder " + destination.string());
                ok = false;
            }
            continue;
        }
        std::vector<uint8_t> fresh;
        if (!ReadBytes(source.string(), fresh))
        {
            p_errors.push_back("cannot read " + source.string());
            ok = false;
            continue;
        }
        const uint64_t freshHash = Hash(fresh);
        std::vector<uint8_t> present;
        const bool exists = fs::exists(destination, error);
        if (exists && !ReadBytes(destination.string(), present))
        {
            // Unreadable is not the same as ours: leave it and say why.
            p_errors.push_back("cannot read " + destination.string() + ", left as it is");
            ok = false;
            if (recorded != previous.end())
                next[relative] = recorded->second;
            continue;
        }
        const uint64_t presentHash = Hash(present);
        if (exists && presentHash == freshHash && present == fresh)
        {
            next[relative] = freshHash;
            continue;
        }
        const bool ours = !exists || (recorded != previous.end() && recorded->second == presentHash);
        if (!ours && !p_reset)
        {
            p_report.push_back("kept your edited " + relative);
            // The old record (if any) keeps marking the file as the user's.
            if (recorded != previous.end())
                next[relative] = recorded->second;
            continue;
        }
        std::string reason;
        if (!WriteBytes(destination.string(), fresh, reason))
        {
            p_errors.push_back("cannot write " + destination.string() + ": " + reason);
            ok = false;
            if (recorded != previous.end())
                next[relative] = recorded->second;
            continue;
        }
        if (!ours && link.empty())
            p_report.push_back("replaced your edited " + relative);
        next[relative] = freshHash;
        changed = true;
    }
    // A record of a file the generator no longer writes is dropped: the file
    // then belongs to the user and stays where it is.
    std::string reason;
    if ((changed || next != previous || !fs::exists(fs::path(p_target) / MANIFEST, error) ||
         !LinkOnTheWay(p_target, MANIFEST).empty()) &&
        !WriteManifest(p_target, next, reason))
    {
        p_errors.push_back("cannot write " + (fs::path(p_target) / MANIFEST).string() + ": " + reason);
        ok = false;
    }
    return ok;
}

std::string GeneratedFiles::LinkOnTheWay(const std::string& p_target, const std::string& p_relative)
{
    fs::path path = p_target;
    fs::path relative;
    for (const fs::path& part : fs::path(p_relative))
    {
        path /= part;
        relative /= part;
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(path, error)))
            return relative.generic_string();
    }
    return std::string();
}

GeneratedFiles::Manifest GeneratedFiles::ReadManifest(const std::string& p_target)
{
    Manifest manifest;
    // A link there is no record of the generator's: it is not read, and the
    // next manifest takes its place (what it points to is left as it is).
    if (!LinkOnTheWay(p_target, MANIFEST).empty())
        return manifest;
    std::ifstream file(fs::path(p_target) / MANIFEST, std::ios::binary);
    std::string line;
    if (!file || !std::getline(file, line) || line != MANIFEST_HEADER)
        return manifest;
    while (std::getline(file, line))
    {
        // "<16 hex digits> <path>"
        if (line.size() < 18 || line[16] != ' ')
            continue;
        uint64_t hash = 0;
        bool digits = true;
        for (size_t i = 0; i < 16 && digits; ++i)
        {
            const char c = line[i];
            const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            digits = value >= 0;
            hash = (hash << 4) | static_cast<uint64_t>(value < 0 ? 0 : value);
        }
        if (digits)
            manifest[line.substr(17)] = hash;
    }
    return manifest;
}

bool GeneratedFiles::WriteManifest(const std::string& p_target, const Manifest& p_manifest, std::string& p_reason)
{
    std::ostringstream text;
    text << MANIFEST_HEADER << '\n';
    for (const auto& [path, hash] : p_manifest)
        text << HashText(hash) << ' ' << path << '\n';
    std::error_code error;
    if (!LinkOnTheWay(p_target, MANIFEST).empty() && !fs::remove(fs::path(p_target) / MANIFEST, error))
    {
        p_reason = "a link that cannot be removed";
        return false;
    }
    return FileBytes::Replace((fs::path(p_target) / MANIFEST).string(), text.str(), &p_reason);
}

bool GeneratedFiles::ReadBytes(const std::string& p_path, std::vector<uint8_t>& p_out)
{
    std::ifstream file(p_path, std::ios::binary);
    if (!file)
        return false;
    p_out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

bool GeneratedFiles::WriteBytes(const std::string& p_path, const std::vector<uint8_t>& p_bytes, std::string& p_reason)
{
    return FileBytes::Replace(p_path, std::string_view(reinterpret_cast<const char*>(p_bytes.data()), p_bytes.size()),
                              &p_reason);
}
