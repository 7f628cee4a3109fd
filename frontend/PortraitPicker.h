#pragma once
#include "frontend/ImagePicker.h"

// The picker of the pilot portraits: every bitmap of the "Portraits" folder,
// each shown as itself.
class PortraitPicker : public ImagePicker
{
public:
    static constexpr const char* FOLDER = "Portraits";
    static constexpr const char* PATTERN = "*.bmp";

    explicit PortraitPicker(Cursor* p_pCursor);
    ~PortraitPicker() override;

protected:
    void Scan() override;
    std::unique_ptr<Image> LoadPicture(const std::string& p_file) override;
};
