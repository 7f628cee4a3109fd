// Seeds: .zepgen-manifest
// Options: -max_len=20000
// The generator's manifest in a data folder (the user may edit or damage it):
// whatever it holds, a file the user changed is kept unless the manifest
// records exactly its bytes as the generator's, a file the generator never
// wrote is never touched, and the manifest written back reads again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/GeneratedFiles.h"
#include "support/FuzzFile.h"

namespace fs = std::filesystem;

namespace
{
void Put(const fs::path& p_path, const std::string& p_bytes)
{
    fs::create_directories(p_path.parent_path());
    std::ofstream(p_path, std::ios::binary | std::ios::trunc) << p_bytes;
}

std::string Get(const fs::path& p_path)
{
    std::ifstream file(p_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string HashText(const std::string& p_bytes)
{
    char text[17];
    std::snprintf(
        text, sizeof text, "%016llx",
        static_cast<unsigned long long>(GeneratedFiles::Hash(std::vector<uint8_t>(p_bytes.begin(), p_bytes.end()))));
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const fs::path manifest = WriteFuzzFile(p_data, p_size, ".manifest");
    const fs::path root = manifest.parent_path() / ("zephrane-fuzz-generated-" + std::to_string(::getpid()));
    std::error_code error;
    fs::remove_all(root, error);
    const fs::path staged = root / "staged";
    const fs::path data = root / "data";
    Put(staged / "Campaign/zephrane.ini", "generated campaign");
    Put(staged / "Art/bullet00.bmp", "generated bullet");
    Put(data / "Campaign/zephrane.ini", "edited");
    Put(data / "Saves/pilot0.sav", "a pilot");
    fs::copy_file(manifest, data / GeneratedFiles::MANIFEST, fs::copy_options::overwrite_existing, error);

    std::vector<std::string> report;
    std::vector<std::string> errors;
    GeneratedFiles::Install(staged.string(), data.string(), false, report, errors);
    const std::string input(reinterpret_cast<const char*>(p_data), p_size);
    const bool claimed = input.rfind("zepgen manifest 1\n", 0) == 0 &&
                         input.find("\n" + HashText("edited") + " Campaign/zephrane.ini\n") != std::string::npos;
    const std::string campaign = Get(data / "Campaign/zephrane.ini");
    if (campaign != "edited" && !(claimed && campaign == "generated campaign"))
        __builtin_trap();
    if (Get(data / "Saves/pilot0.sav") != "a pilot" || Get(data / "Art/bullet00.bmp") != "generated bullet")
        __builtin_trap();
    // The manifest written back is read as it was written: a second run
    // changes nothing.
    const std::string written = Get(data / GeneratedFiles::MANIFEST);
    report.clear();
    GeneratedFiles::Install(staged.string(), data.string(), false, report, errors);
    if (Get(data / GeneratedFiles::MANIFEST) != written || Get(data / "Campaign/zephrane.ini") != campaign)
        __builtin_trap();
    fs::remove_all(root, error);
    return 0;
}
