// Seeds: *
// Options: -max_len=4096
// Binary records (part files, weapons, enemies, profiles, shops, levels) are
// read field by field through BinaryFile: any sequence of reads over any bytes
// ends in zeros past the end, never outside the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/FuzzFile.h"
#include "formats/BinaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    if (p_size == 0)
        return 0;
    // The first byte picks the order of the reads, the rest is the file.
    const uint8_t plan = p_data[0];
    const std::string path = WriteFuzzFile(p_data + 1, p_size - 1, ".bin");
    BinaryFile file;
    if (!file.Open(path.c_str(), "rb"))
        return 0;
    for (unsigned step = 0; step < 64 && !file.HadShortRead(); ++step)
    {
        switch ((plan + step * 7) % 11)
        {
        case 0:
            file.ReadBool();
            break;
        case 1:
            file.ReadChar();
            break;
        case 2:
            file.ReadShort();
            break;
        case 3:
            file.ReadSignedShort();
            break;
        case 4:
            file.ReadInt();
            break;
        case 5:
            file.ReadLong();
            break;
        case 6:
            file.ReadUnsignedInt();
            break;
        case 7:
            file.ReadFloat();
            break;
        case 8:
            file.ReadDouble();
            break;
        case 9:
            file.ReadString();
            break;
        default:
            file.ReadChars(plan);
            break;
        }
    }
    // Past the end every read is zero.
    if (file.HadShortRead() && (file.ReadInt() != 0 || file.ReadString()[0] != '\0'))
        __builtin_trap();
    return 0;
}
