// Seeds: *.shp
// Shop files come with campaigns that players make: any bytes must load
// without a crash, and what loads must agree with itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <cstdlib>

#include "frontend/ShopData.h"
#include "support/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const std::string file = WriteFuzzFile(p_data, p_size, ".shp");
    const char* path = file.c_str();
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
