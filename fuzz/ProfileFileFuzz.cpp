// Feeds arbitrary bytes to the pilot profile reader, with and without the
// cargo, and writes back what it read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "world/ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const char* path = FuzzInput::Write(p_data, p_size);
    if (path == nullptr)
        return 0;
    ProfileFile::Record plain;
    ProfileFile::Read(path, plain, nullptr);
    ProfileFile::Record record;
    std::vector<ProfileFile::CargoEntry> cargo;
    if (ProfileFile::Read(path, record, &cargo) != ProfileFile::ReadResult::NOT_OPENED)
        ProfileFile::Write(path, record, cargo);
    return 0;
}
