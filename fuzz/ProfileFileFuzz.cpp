// Seeds: *.sav
// Pilot profiles can be edited by players: any bytes must load without a
// crash, with or without the cargo, and what loads must save and load back
// unchanged (but for the spare text, which is always saved empty). The data
// folder holds no pilots: the fuzzing starts from pilots written the way the
// game writes them, put into the corpus before it is read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/FuzzFile.h"
#include "support/PilotSeeds.h"
#include "formats/ProfileFile.h"

extern "C" int LLVMFuzzerInitialize(int* p_argc, char*** p_argv)
{
    PilotSeeds::WriteIntoCorpus(*p_argc, *p_argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const std::string file = WriteFuzzFile(p_data, p_size, ".sav");
    const char* path = file.c_str();
    ProfileFile::Record plain;
    if (ProfileFile::Read(path, plain, nullptr) == ProfileFile::ReadResult::NOT_OPENED)
        std::abort();
    ProfileFile::Record record;
    std::vector<ProfileFile::CargoEntry> cargo;
    if (ProfileFile::Read(path, record, &cargo) == ProfileFile::ReadResult::NOT_OPENED)
        std::abort();
    if (!ProfileFile::Write(path, record, cargo))
        std::abort();
    ProfileFile::Record again;
    std::vector<ProfileFile::CargoEntry> cargoAgain;
    record.spare.clear();
    if (ProfileFile::Read(path, again, &cargoAgain) != ProfileFile::ReadResult::WHOLE || !(again == record) ||
        cargoAgain != cargo)
    {
        std::abort();
    }
    return 0;
}
