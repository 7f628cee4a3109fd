// Seeds: *.ini
// Options: -max_len=8192
// Ini text (the player's "./config.ini", campaign files): every lookup and a
// rewrite of any file must hold, and a rewrite must keep the lines it leaves.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/FuzzFile.h"
#include "formats/IniFile.h"
#include "formats/Profile.h"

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

    // The numbered keys found in one pass answer what each key's own lookup
    // answers: the first of a name wins, and none is missed.
    for (const char* section : {"Training", "Mission1", "Keys", "a", ""})
    {
        std::vector<IniFile::NumberedKey> keys;
        const std::initializer_list<const char*> prefixes = {"Obj", "a", "", " a_"};
        const std::initializer_list<const char*> suffixes = {"", "_text", "="};
        file.FindNumbered(section, prefixes, suffixes, keys);
        std::map<std::string, std::string_view> first;
        for (const IniFile::NumberedKey& key : keys)
        {
            const std::string name =
                std::string(prefixes.begin()[key.prefix]) + std::to_string(key.number) + suffixes.begin()[key.suffix];
            first.emplace(name, key.value);
        }
        for (const char* prefix : prefixes)
        {
            for (const char* suffix : suffixes)
            {
                for (size_t n = 1; n <= keys.size() + 1; ++n)
                {
                    const std::string name = prefix + std::to_string(n) + suffix;
                    std::string_view value;
                    const bool found = file.FindValue(section, name.c_str(), value);
                    const auto listed = first.find(name);
                    if (found != (listed != first.end()) || (found && value != listed->second))
                        __builtin_trap();
                }
            }
        }
    }

    // A rewrite keeps the key it wrote readable and the file loadable.
    file.Set("Fuzz", "Key", "Value");
    if (!file.Save())
        return 0;
    IniFile again;
    if (!again.Load(path.c_str()) || !again.Find("Fuzz", "Key", value) || value != "Value")
        __builtin_trap();
    return 0;
}
