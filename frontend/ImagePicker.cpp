/*
 * Keeps a picker's found files in a doubly linked list: m_items owns the items, next and prev
 * thread them, and m_first, m_last and m_current point into it. ScanFolder appends items from a
 * directory listing. Update moves m_current on arrow clicks. Draw paints the current item in the
 * centre cell with its wrapping neighbours on either side, each cell placed from the frame's left
 * edge as it is drawn.
 */
#include "frontend/ImagePicker.h"

#include "engine/draw/PhysicalDesc.h"
#include "frontend/MenuWidgets.h"
#include "formats/DirectoryList.h"

namespace
{
constexpr float FRAME_SCALE = 0.75f;
constexpr uint8_t FRAME_SHADE = 220;
constexpr uint8_t CUTOUT_SHADE = 129;
constexpr uint8_t BORDER_SHADE = 205;
constexpr uint8_t OPAQUE = 255;
// The arrows are drawn smaller than their bitmaps, in percent.
constexpr int ARROW_WIDTH_PERCENT = 60;
constexpr int ARROW_HEIGHT_PERCENT = 80;
}

ImagePicker::ImagePicker(Cursor* p_pCursor)
    : InputObject(p_pCursor), m_leftArrow(p_pCursor), m_rightArrow(p_pCursor), m_last(nullptr), m_first(nullptr),
      m_current(nullptr)
{
    m_frame.SetSize(FRAME_WIDTH, FRAME_HEIGHT);
    m_frame.SetColor(FRAME_SHADE, FRAME_SHADE, FRAME_SHADE, OPAQUE);
    m_frame.SetScale(FRAME_SCALE);

    m_leftArrow.LoadImages("art\\left_arrow_button_up.bmp", "art\\left_arrow_button_down.bmp");
    m_rightArrow.LoadImages("art\\right_arrow_button_up.bmp", "art\\right_arrow_button_down.bmp");
    // Integer percentages truncate: a 50 by 40 bitmap gives a 30 by 32 arrow.
    const int arrowWidth = static_cast<int>(m_leftArrow.GetWidth()) * ARROW_WIDTH_PERCENT / 100;
    const int arrowHeight = static_cast<int>(m_leftArrow.GetHeight()) * ARROW_HEIGHT_PERCENT / 100;
    m_leftArrow.SetSize(arrowWidth, arrowHeight);
    // Both arrows match, whatever the right one's bitmaps measure.
    m_rightArrow.SetSize(arrowWidth, arrowHeight);

    m_cutout.LoadColored(CUTOUT_SHADE, CUTOUT_SHADE, CUTOUT_SHADE, OPAQUE, "art\\portrait_cutout.bmp");
    m_cutout.SetSize(CELL_WIDTH, CELL_HEIGHT);
    m_border.LoadColored(BORDER_SHADE, BORDER_SHADE, BORDER_SHADE, OPAQUE, "art\\portrait_border.bmp");
    m_border.SetSize(CELL_WIDTH, CELL_HEIGHT);

    // Lays the arrows and frame out at the origin until the owner moves the picker.
    ImagePicker::SetPosition(0.0f, 0.0f);
}

ImagePicker::~ImagePicker() = default;

void ImagePicker::Refresh()
{
    Scan();
}

void ImagePicker::ScanFolder(const char* p_folder, const char* p_pattern)
{
    // The folder gets a backslash so that both the pattern and each found name join it:
    // "Portraits" with "*.bmp" searches "Portraits\*.bmp" and stores names such as
    // "Portraits\Ace.bmp".
    const std::string folder = std::string(p_folder) + "\\";
    for (const std::string& name : DirectoryList::Find((folder + p_pattern).c_str()))
    {
        auto item = std::make_unique<PickerItem>();
        item->file = folder + name;
        item->image = LoadPicture(item->file);
        item->prev = m_last;
        // Each new item takes the index after the current tail, so a second scan continues the
        // numbering. The first item ever found keeps the default 0 and becomes the head.
        if (m_last != nullptr)
        {
            item->index = m_last->index + 1;
            m_last->next = item.get();
        }
        else
        {
            m_first = item.get();
        }
        m_last = item.get();
        m_items.push_back(std::move(item));
    }
    // After every scan the current item is the tail, even when the scan added nothing to a list
    // that was already filled; an empty listing on an empty list leaves it null.
    m_current = m_last;
}

std::unique_ptr<Image> ImagePicker::CellPicture(const char* p_bitmap)
{
    auto image = std::make_unique<Image>();
    image->Load(p_bitmap);
    // A bitmap that did not load leaves a texture without size; sized to
    // the cell it would draw as a blank quad.
    if (image->GetTexture() == nullptr || image->GetWidth() == 0)
        return nullptr;
    image->SetSize(CELL_WIDTH, CELL_HEIGHT);
    return image;
}

const char* ImagePicker::GetCurrentFile() const
{
    // An empty picker answers an empty string, not null.
    return m_current != nullptr ? m_current->file.c_str() : "";
}

int ImagePicker::GetCurrentIndex() const
{
    return m_current != nullptr ? m_current->index : NO_INDEX;
}

PickerItem* ImagePicker::NextItem() const
{
    if (m_current == nullptr)
        return nullptr;
    // The tail's next is the head, so a single item is its own neighbour on both sides.
    return m_current->next != nullptr ? m_current->next : m_first;
}

PickerItem* ImagePicker::PrevItem() const
{
    if (m_current == nullptr)
        return nullptr;
    return m_current->prev != nullptr ? m_current->prev : m_last;
}

bool ImagePicker::Update(float p_dt)
{
    m_leftArrow.Update(p_dt);
    m_rightArrow.Update(p_dt);
    // The left arrow steps forward and the right arrow back, matching Draw, which puts the next
    // item in the left cell. Clicks on both arrows in one frame cancel out.
    if (MenuWidgets::TakeClick(&m_leftArrow) && m_current != nullptr)
        m_current = NextItem();
    if (MenuWidgets::TakeClick(&m_rightArrow) && m_current != nullptr)
        m_current = PrevItem();
    return true;
}

int ImagePicker::GetFrameLeft() const
{
    return static_cast<int>(GetX()) + static_cast<int>(m_leftArrow.GetWidth()) + ARROW_GAP;
}

void ImagePicker::SetPosition(float p_x, float p_y)
{
    InputObject::SetPosition(p_x, p_y);
    // The arrows are centred on the frame's height: a 32-unit arrow beside the 198-unit frame
    // starts 83 below the top.
    const int arrowTop = static_cast<int>(p_y) + (FRAME_HEIGHT - static_cast<int>(m_leftArrow.GetHeight())) / 2;
    // The frame starts one arrow width plus the gap to the right of the corner, the same edge
    // GetFrameLeft computes for the cells.
    const float frameLeft = p_x + static_cast<float>(m_leftArrow.GetWidth() + ARROW_GAP);
    m_leftArrow.SetPosition(p_x, static_cast<float>(arrowTop));
    m_frame.SetPosition(frameLeft, p_y);
    m_rightArrow.SetPosition(frameLeft + FRAME_WIDTH + ARROW_GAP, static_cast<float>(arrowTop));
}

void ImagePicker::DrawCell(PickerItem* p_item, int p_cell, bool p_centre)
{
    // Cells are offset from the frame's left edge by CELL_LEFT: with the frame at 55, cell 1
    // starts at 216.
    const double x = GetFrameLeft() + CELL_LEFT[p_cell];
    const double y = static_cast<int>(GetY()) + CELL_TOP;
    // An item without a picture still gets the cutout and the border.
    if (Image* image = p_item->image.get())
    {
        if (p_centre)
        {
            image->DrawAt(x, y, 0.0, false);
        }
        else
        {
            // A neighbour is faded only for this draw and then made opaque again, because the same
            // image is drawn in the centre when its item becomes current.
            image->SetAlpha(OUTER_ALPHA);
            image->DrawAt(x, y, 0.0, true);
            image->SetAlpha(OPAQUE);
        }
    }
    m_cutout.DrawAt(x, y, 0.0, true);
    if (p_centre)
    {
        // The centre cell's border is lit.
        m_border.SetColor(OPAQUE, OPAQUE, OPAQUE, OPAQUE);
        m_border.DrawAt(x, y, 0.0, true);
        m_border.SetColor(BORDER_SHADE, BORDER_SHADE, BORDER_SHADE, OPAQUE);
    }
    else
    {
        m_border.DrawAt(x, y, 0.0, true);
    }
}

bool ImagePicker::Draw()
{
    m_frame.Draw();
    // An empty picker draws only its frame and arrows.
    if (m_current != nullptr)
    {
        DrawCell(NextItem(), 0, false);
        DrawCell(m_current, 1, true);
        DrawCell(PrevItem(), 2, false);
    }
    m_leftArrow.Draw();
    m_rightArrow.Draw();
    return true;
}
