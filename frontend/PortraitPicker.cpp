/*
 * Lists every bitmap in the portraits folder for ImagePicker and loads each file directly as its
 * own picture.
 */
#include "frontend/PortraitPicker.h"

PortraitPicker::PortraitPicker(Cursor* p_pCursor) : ImagePicker(p_pCursor)
{
}

PortraitPicker::~PortraitPicker() = default;

void PortraitPicker::Scan()
{
    ScanFolder(FOLDER, PATTERN);
}

std::unique_ptr<Image> PortraitPicker::LoadPicture(const std::string& p_file)
{
    return CellPicture(p_file.c_str());
}
