// Feeds arbitrary bytes to the pilot profile reader, with and without the
// cargo, and writes back what it read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "world/ProfileFile.h"

namespace
{
// One scratch file per run, removed when the run ends.
struct Scratch
{
    Scratch()
    {
        char name[] = "/tmp/zep_profile_fuzz_XXXXXX";
        const int descriptor = mkstemp(name);
        if (descriptor >= 0)
            close(descriptor);
        path = name;
    }
    ~Scratch() { unlink(path.c_str()); }
    std::string path;
};

const std::string& ScratchPath()
{
    static const Scratch scratch;
    return scratch.path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const std::string& path = ScratchPath();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(p_data, 1, p_size, file);
    std::fclose(file);

    ProfileFile::Record plain;
    ProfileFile::Read(path.c_str(), plain, nullptr);
    ProfileFile::Record record;
    std::vector<ProfileFile::CargoEntry> cargo;
    if (ProfileFile::Read(path.c_str(), record, &cargo) != ProfileFile::ReadResult::NOT_OPENED)
        ProfileFile::Write(path.c_str(), record, cargo);
    return 0;
}
