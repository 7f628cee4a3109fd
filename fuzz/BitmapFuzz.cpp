// Seeds: *.bmp *.ico
// Options: -max_len=65536
// Bitmaps a modder drops into the data folder, and the editor's icon: any
// bytes must load or be refused, never read out of bounds or allocate past
// the size limits. The header checks are the ones the editors hold too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/BitmapHeader.h"
#include "platform/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    Bitmap bitmap;
    if (bitmap.LoadFromMemory(p_data, p_size))
    {
        const size_t expected = static_cast<size_t>(bitmap.GetWidth()) * static_cast<size_t>(bitmap.GetHeight()) * 4;
        if (bitmap.GetPixels().size() != expected || bitmap.GetWidth() > Bitmap::MAX_SIDE ||
            bitmap.GetHeight() > Bitmap::MAX_SIDE)
            __builtin_trap();
    }
    std::string reason;
    if (!BitmapHeader::ReadIcon(p_data, p_size, reason) && reason.empty())
        __builtin_trap();
    return 0;
}
