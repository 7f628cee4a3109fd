/*
 * Lists the saved profiles for ImagePicker and pictures each one by the portrait that its profile
 * names.
 */
#include "frontend/SavePicker.h"

#include "world/ships/PilotProfile.h"
#include "formats/PathResolver.h"

SavePicker::SavePicker(Cursor* p_pCursor) : ImagePicker(p_pCursor)
{
}

SavePicker::~SavePicker() = default;

void SavePicker::Scan()
{
    ScanFolder(FOLDER, PATTERN);
}

std::unique_ptr<Image> SavePicker::LoadPicture(const std::string& p_file)
{
    PilotProfile profile(p_file.c_str());
    // An unreadable profile yields a null picture instead of an error.
    if (!profile.Load(nullptr))
        return nullptr;
    return CellPicture(PathResolver::InsideOnly(profile.GetPortrait()).c_str());
}
