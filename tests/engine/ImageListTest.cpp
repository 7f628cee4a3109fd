/*
 * Checks that the global image list, which each new Image joins at the front and leaves when
 * destroyed, stays a consistent doubly linked list whichever image goes. Walk follows the forward
 * links from g_imageList and checks each back link against the entry before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/draw/Image.h"

namespace
{
// The images on the list from the front, checking every back link on the way.
std::vector<const Image*> Walk()
{
    std::vector<const Image*> images;
    const Image::ListEntry* previous = nullptr;
    for (const Image::ListEntry* entry = g_imageList; entry; entry = entry->m_pNext)
    {
        EXPECT_EQ(entry->m_pPrev, previous);
        images.push_back(entry->m_pImage);
        previous = entry;
    }
    return images;
}

TEST(ImageList, ImagesLeaveFromAnyPlaceKeepingBothLinks)
{
    // Images the program already holds sit behind the new ones and must be back there untouched at
    // the end.
    const std::vector<const Image*> before = Walk();
    std::vector<std::unique_ptr<Image>> images;
    for (int i = 0; i < 5; ++i)
        images.push_back(std::make_unique<Image>());
    // Newest first: 4 3 2 1 0.
    auto expect = [&](std::vector<int> p_order) {
        std::vector<const Image*> wanted;
        for (int index : p_order)
            wanted.push_back(images[index].get());
        wanted.insert(wanted.end(), before.begin(), before.end());
        EXPECT_EQ(Walk(), wanted);
    };
    expect({4, 3, 2, 1, 0});
    images[2].reset(); // the middle
    expect({4, 3, 1, 0});
    images[4].reset(); // the front
    expect({3, 1, 0});
    images[0].reset(); // the oldest
    expect({3, 1});
    images.push_back(std::make_unique<Image>());
    expect({5, 3, 1});
    images.clear();
    EXPECT_EQ(Walk(), before);
}
} // namespace
