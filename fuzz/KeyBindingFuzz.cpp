// Seeds: *.ini
// Options: -max_len=4096
// The key-binding texts of "./config.ini": every binding name a player can
// type, read alone and as a whole file, and written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/FuzzFile.h"
#include "engine/input/KeyConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const std::string text(reinterpret_cast<const char*>(p_data), p_size);
    const Binding parsed = KeyConfig::ParseKeyName(text.c_str());
    if (parsed.m_device != Binding::INVALID)
    {
        // A name that binds something reads back as the same binding.
        const Binding back = KeyConfig::ParseKeyName(KeyConfig::KeyName(parsed).c_str());
        if (back.m_device != parsed.m_device || back.m_code != parsed.m_code)
            __builtin_trap();
    }

    const std::string path = WriteFuzzFile(p_data, p_size, ".ini");
    KeyConfig config(path.c_str());
    const auto bindings = config.ReadAllBindings();
    for (int action = -1; action <= KeyNameTable::NUM_ACTIONS; ++action)
        config.ReadBinding(action);
    config.WriteBinding(0, bindings[0]);
    return 0;
}
