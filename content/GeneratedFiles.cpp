#include "content/GeneratedFiles.h"

#include "content/FileBytes.h"
#include "formats/PathResolver.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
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
    std::vector<std::string> relatives;
    for (const fs::path& source : staged)
    {
        relatives.push_back(fs::relative(source, p_staged, error).generic_string());
        if (error)
        {
            p_errors.push_back("cannot list " + p_staged);
            return false;
        }
    }
    // The folders that hold a generated file at some depth: a reset puts a
    // folder in place of a link only there. Elsewhere (Saves) the link leads
    // to nothing the generator writes, and the user may keep pilots behind it.
    std::set<std::string> holding;
    for (size_t i = 0; i < staged.size(); ++i)
    {
        if (fs::is_directory(staged[i], error))
            continue;
        for (fs::path folder = fs::path(relatives[i]).parent_path(); !folder.empty(); folder = folder.parent_path())
            holding.insert(folder.generic_string());
    }
    // What the user has at generated names, named once each, however many
    // generated files lie behind it: kept, or under --reset, when it is no
    // link, what could not be replaced (and the run fails).
    std::set<std::string> named;
    const auto nameUsers = [&](fs::file_type p_type, const std::string& p_name, const char* p_kept) {
        const std::string what = std::string("your ") + TypeName(p_type) + " " + p_name;
        if (p_type == fs::file_type::symlink)
            p_report.push_back("kept " + what + ": nothing is written through it");
        else if (!p_reset)
            p_report.push_back("kept " + what + ": " + p_kept);
        else
        {
            p_errors.push_back("cannot replace " + what + ": it is left as it is");
            ok = false;
        }
    };
    for (size_t i = 0; i < staged.size(); ++i)
    {
        const fs::path& source = staged[i];
        const std::string& relative = relatives[i];
        const fs::path destination = fs::path(p_target) / relative;
        const auto recorded = previous.find(relative);
        const bool isFolder = fs::is_directory(source, error);
        // The generator writes only inside its folder, and only files where
        // its files go: a link on the way to a generated name (the file's or
        // a folder's) is the user's, kept and named like an edit; --reset
        // puts the generated file or folder in its place and leaves what it
        // pointed to as it is. Anything else that is not what the generator
        // puts there (a folder, a FIFO, a device) is the user's too, and is
        // never opened: not even --reset takes its place.
        fs::file_type type = fs::file_type::none;
        const std::string user = UserEntryOnTheWay(p_target, relative, isFolder, type);
        const bool link = type == fs::file_type::symlink;
        if (link && p_reset && user == relative && (!isFolder || holding.count(relative) != 0))
        {
            if (!fs::remove(destination, error))
            {
                p_errors.push_back("cannot remove the link " + destination.string());
                ok = false;
                continue;
            }
            p_report.push_back("replaced your link " + relative);
        }
        else if (!user.empty())
        {
            if (named.insert(user).second)
                nameUsers(type, user, "nothing is read from it or put in its place");
            if (recorded != previous.end())
                next[relative] = recorded->second;
            continue;
        }
        if (isFolder)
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
        // Nothing but a regular file (or nothing) is left at the name here.
        const bool exists = TypeAt(destination) != fs::file_type::not_found;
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
        if (!ours && !link)
            p_report.push_back("replaced your edited " + relative);
        next[relative] = freshHash;
        changed = true;
    }
    // A record of a file the generator no longer writes is dropped: the file
    // then belongs to the user and stays where it is. Anything but a file at
    // the manifest's own name (a link gives way to it) is the user's as
    // well, and leaves the generator with no record.
    const fs::path manifest = fs::path(p_target) / MANIFEST;
    const fs::file_type manifestType = TypeAt(manifest);
    if (manifestType != fs::file_type::regular && manifestType != fs::file_type::not_found &&
        manifestType != fs::file_type::symlink && manifestType != fs::file_type::none)
        nameUsers(manifestType, MANIFEST,
                  "with no record of what the generator wrote, every file that differs "
                  "counts as yours");
    else if (changed || next != previous || manifestType != fs::file_type::regular)
    {
        std::string reason;
        if (!WriteManifest(p_target, next, reason))
        {
            p_errors.push_back("cannot write " + manifest.string() + ": " + reason);
            ok = false;
        }
    }
    return ok;
}

std::string GeneratedFiles::UserEntryOnTheWay(const std::string& p_target, const std::string& p_relative, bool p_folder,
                                              fs::file_type& p_type)
{
    const fs::path relativePath(p_relative);
    fs::path path = p_target;
    fs::path relative;
    for (auto part = relativePath.begin(); part != relativePath.end(); ++part)
    {
        path /= *part;
        relative /= *part;
        const fs::file_type type = TypeAt(path);
        // Nothing there, nor below; or what cannot be looked at is left to
        // the read or write that then fails and says so.
        if (type == fs::file_type::not_found || type == fs::file_type::none)
            return std::string();
        const bool last = std::next(part) == relativePath.end();
        if (type != (last && !p_folder ? fs::file_type::regular : fs::file_type::directory))
        {
            p_type = type;
            return relative.generic_string();
        }
    }
    return std::string();
}

fs::file_type GeneratedFiles::TypeAt(const fs::path& p_path)
{
    std::error_code error;
    return fs::symlink_status(p_path, error).type();
}

const char* GeneratedFiles::TypeName(fs::file_type p_type)
{
    switch (p_type)
    {
    case fs::file_type::symlink:
        return "link";
    case fs::file_type::directory:
        return "folder";
    case fs::file_type::regular:
        return "file";
    case fs::file_type::fifo:
        return "FIFO";
    case fs::file_type::block:
    case fs::file_type::character:
        return "device";
    case fs::file_type::socket:
        return "socket";
    default:
        return "entry";
    }
}

GeneratedFiles::Manifest GeneratedFiles::ReadManifest(const std::string& p_target)
{
    Manifest manifest;
    // Only a file there is the generator's record. A link is not read (the
    // next manifest takes its place; what it points to is left as it is),
    // nor is a folder, a FIFO or a device: without a record every file
    // that differs counts as the user's.
    const fs::path path = fs::path(p_target) / MANIFEST;
    std::vector<uint8_t> bytes;
    if (TypeAt(path) != fs::file_type::regular || !ReadBytes(path.string(), bytes))
        return manifest;
    std::istringstream file(std::string(bytes.begin(), bytes.end()));
    std::string line;
    if (!std::getline(file, line) || line != MANIFEST_HEADER)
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
    if (TypeAt(fs::path(p_target) / MANIFEST) == fs::file_type::symlink &&
        !fs::remove(fs::path(p_target) / MANIFEST, error))
    {
        p_reason = "a link that cannot be removed";
        return false;
    }
    return FileBytes::Replace((fs::path(p_target) / MANIFEST).string(), text.str(), &p_reason);
}

bool GeneratedFiles::ReadBytes(const std::string& p_path, std::vector<uint8_t>& p_out)
{
    FILE* file = PathResolver::OpenReal(p_path, "rb");
    if (file == nullptr)
        return false;
    p_out.clear();
    uint8_t buffer[65536];
    size_t length = 0;
    while ((length = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        p_out.insert(p_out.end(), buffer, buffer + length);
    const bool read = std::ferror(file) == 0;
    std::fclose(file);
    return read;
}

bool GeneratedFiles::WriteBytes(const std::string& p_path, const std::vector<uint8_t>& p_bytes, std::string& p_reason)
{
    return FileBytes::Replace(p_path, std::string_view(reinterpret_cast<const char*>(p_bytes.data()), p_bytes.size()),
                              &p_reason);
}
