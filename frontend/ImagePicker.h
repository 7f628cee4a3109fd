#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/widgets/StaticBox.h"
#include "engine/widgets/button.h"
#include "engine/widgets/inputobject.h"

// One file a picker lists: its picture (none when it could not be loaded)
// and the file as the game names it ("Portraits\Ace.bmp"), linked to the
// files found before and after it.
struct PickerItem
{
    std::unique_ptr<Image> image;
    std::string file;
    // 0 for the first file found, counting up.
    int index = 0;
    PickerItem* next = nullptr;
    PickerItem* prev = nullptr;
};

// A widget that shows every file of one kind in one folder as a picture in a
// framed strip of three cells with an arrow on each side: the centre cell
// holds the current file, the outer ones its neighbours, and the arrows step
// through the list, wrapping at both ends. A subclass says which folder and
// what picture each file gets. The list is filled once, by Refresh; the
// folder is not watched afterwards.
class ImagePicker : public InputObject
{
public:
    // The strip and its cells (logical units).
    static constexpr int FRAME_WIDTH = 450;
    static constexpr int FRAME_HEIGHT = 198;
    static constexpr int CELL_WIDTH = 125;
    static constexpr int CELL_HEIGHT = 156;
    static constexpr int CELL_TOP = 21;
    static constexpr int CELL_LEFT[3] = {18, 161, 304};
    static constexpr int ARROW_GAP = 5;
    // The neighbours' pictures are faded to this alpha.
    static constexpr int OUTER_ALPHA = 75;
    // What an empty picker answers for its current index.
    static constexpr int NO_INDEX = -1;

    // Lifetime: frame, arrows, cutout and border; an empty list at (0, 0).
    explicit ImagePicker(Cursor* p_pCursor);
    ~ImagePicker() override;

    // The list
    // Scans the folder; the current file becomes the last one found.
    void Refresh();
    bool HasItems() const { return m_last != nullptr; }
    // The current file as the game names it; empty when there is none.
    const char* GetCurrentFile() const;
    // NO_INDEX when there is no file.
    int GetCurrentIndex() const;
    // The current item's neighbours, wrapping at the ends; null when empty.
    PickerItem* NextItem() const;
    PickerItem* PrevItem() const;
    PickerItem* GetCurrentItem() const { return m_current; }

    // Frame: the left arrow brings the next file to the centre, the right
    // arrow the previous one.
    bool Update(float p_dt) override;
    bool Draw() override;

    // Placement of the arrows and the frame around the picker's corner.
    void SetPosition(float p_x, float p_y) override;
    Button& GetLeftArrow() { return m_leftArrow; }
    Button& GetRightArrow() { return m_rightArrow; }
    // The frame's left edge, from which the cells are placed.
    int GetFrameLeft() const;

protected:
    // Appends one item per matching file of p_folder, in the listing's order,
    // without clearing the list.
    void ScanFolder(const char* p_folder, const char* p_pattern);
    // The picture of one found file; null for none.
    virtual std::unique_ptr<Image> LoadPicture(const std::string& p_file) = 0;
    // Lists the files.
    virtual void Scan() = 0;
    // A picture from p_bitmap sized to a cell; null when the bitmap does
    // not load, so that its cell shows only the cutout and the border.
    static std::unique_ptr<Image> CellPicture(const char* p_bitmap);

private:
    void DrawCell(PickerItem* p_item, int p_cell, bool p_centre);

    StaticBox m_frame;
    Button m_leftArrow;
    Button m_rightArrow;
    Image m_cutout;
    Image m_border;
    std::vector<std::unique_ptr<PickerItem>> m_items;
    PickerItem* m_last;
    PickerItem* m_first;
    PickerItem* m_current;
};
