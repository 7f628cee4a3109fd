// Shop files come with campaigns that players make: any bytes must load
// without a crash, and what loads must agree with itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "frontend/ShopData.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const char* path = FuzzInput::Write(p_data, p_size);
    if (path == nullptr)
        return 0;
    ShopData data;
    const bool loaded = data.Load(path);
    if (loaded && data.GetName() == nullptr)
        std::abort();
    for (int category = 0; category < ShopData::CATEGORY_COUNT; ++category)
    {
        if (data.GetCount(category) != static_cast<int>(data.GetNames(category).size()))
            std::abort();
        for (const std::string& name : data.GetNames(category))
            if (name.size() > 255)
                std::abort();
    }
    return 0;
}
