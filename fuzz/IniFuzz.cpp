// Seeds: *.ini
// Options: -max_len=8192
// Ini text (the player's "./config.ini", campaign files): every lookup and a
// rewrite of any file must hold, and a rewrite must keep the lines it leaves.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/FuzzFile.h"
#include "platform/IniFile.h"
#include "platform/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const std::string path = WriteFuzzFile(p_data, p_size, ".ini");
    IniFile file;
    if (!file.Load(path.c_str()))
        return 0;
    std::string value;
    for (const char* section : {"Keys", "keys", "Entry", "", "["})
    {
        for (const char* key : {"MENU", "Count", "", "="})
        {
            file.Find(section, key, value);
            file.GetInt(section, key, 0);
        }
    }
    char buffer[32];
    Profile::GetString("Keys", "MENU", "ESCAPE", buffer, sizeof buffer, path.c_str());

    // A rewrite keeps the key it wrote readable and the file loadable.
    file.Set("Fuzz", "Key", "Value");
    if (!file.Save())
        return 0;
    IniFile again;
    if (!again.Load(path.c_str()) || !again.Find("Fuzz", "Key", value) || value != "Value")
        __builtin_trap();
    return 0;
}
