#pragma once
#include "frontend/ImagePicker.h"

// The picker of the saved pilots: every profile of the "Saves" folder, shown
// by its pilot's portrait. A file that is no readable profile is still
// listed, without a picture.
class SavePicker : public ImagePicker
{
public:
    static constexpr const char* FOLDER = "Saves";
    static constexpr const char* PATTERN = "*.sav";

    explicit SavePicker(Cursor* p_pCursor);
    ~SavePicker() override;

protected:
    void Scan() override;
    std::unique_ptr<Image> LoadPicture(const std::string& p_file) override;
};
