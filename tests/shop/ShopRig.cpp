#include "ShopRig.h"

#include <filesystem>

#include "content/BmpWriter.h"
#include "content/ShopArt.h"
#include "engine/DraggableLabel.h"
#include "engine/DropTarget.h"
#include "engine/font.h"
#include "engine/fontlist.h"
#include "frontend/PartList.h"

void ShopRig::SetUp()
{
    WidgetRig::SetUp();
    std::filesystem::create_directories("art/menu");
    for (const NamedPicture& picture : ShopArt::Pictures())
    {
        // The rig's art folder is "art"; keep one folder whatever the case.
        std::string path = picture.path;
        if (path.rfind("Art/", 0) == 0)
            path.replace(0, 4, "art/");
        ASSERT_TRUE(BmpWriter::Write24(path, picture.image)) << path;
    }
    ClearDropTargets();
    DraggableLabel::SetLabelCursor(TheCursor());
}

void ShopRig::TearDown()
{
    DraggableLabel::SetLabelCursor(nullptr);
    ClearDropTargets();
    WidgetRig::TearDown();
}

void ShopRig::RowPoint(const PartList& p_list, int p_row, int& p_x, int& p_y)
{
    Font* font = g_fontList.Get("Tahoma", 12, 0);
    p_x = static_cast<int>(p_list.GetX()) + 1;
    p_y = static_cast<int>(p_list.GetY()) + p_row * font->GetHeight() + 1;
    g_fontList.Release(font);
}

void ShopRig::PressRow(PartList& p_list, int p_row, int p_heldFrames)
{
    int x = 0;
    int y = 0;
    RowPoint(p_list, p_row, x, y);
    At(x, y);
    Press();
    Frame({&p_list});
    for (int i = 1; i < p_heldFrames; ++i)
        Frame({&p_list});
    Release();
    Frame({&p_list});
}
