#pragma once
#include <cstdint>

#include "engine/draw/Image.h"
#include "engine/widgets/staticobjects.h"

// A frame of any size made of nine pieces: four corners, four edges stretched
// between them and a fill inside, always a darker shade of the frame's
// colour. The border (the size of every corner and edge piece) follows a
// scale; a frame is never smaller than two borders each way, and where it is
// exactly that the edges (and the fill) between the corners are left out.
class StaticBox : public StaticObject
{
public:
    // Every frame piece bitmap is this size.
    static constexpr int BOX_IMAGE_SIZE = 32;
    static constexpr int DEFAULT_SIZE = 96;
    // The pieces, in the order they are kept.
    enum Piece
    {
        TOP_LEFT,
        TOP_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_RIGHT,
        TOP,
        LEFT,
        RIGHT,
        BOTTOM,
        NUM_PIECES
    };

    // Lifetime: the eight pieces and a grey fill; 96 x 96, border 32.
    StaticBox();

    // Frame
    bool Draw() override;

    // Looks
    // Loads nothing: the pieces come with the box.
    bool LoadImage(const char* p_file) override;
    // At least two borders each way.
    void SetSize(int p_width, int p_height) override;
    // Border = 32.5 x p_scale, p_scale from 0 to 1.
    void SetScale(float p_scale);
    // The pieces take the colour, the fill a darker shade of it.
    void SetColor(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha);

    // Geometry
    uint32_t GetWidth() const override { return static_cast<uint32_t>(m_width); }
    uint32_t GetHeight() const override { return static_cast<uint32_t>(m_height); }
    int GetBorder() const { return m_border; }
    bool IsStretchedHorizontally() const { return m_horizontalStretch; }
    bool IsStretchedVertically() const { return m_verticalStretch; }
    const Image& GetPiece(int p_piece) const { return m_boxImages[p_piece]; }
    const Image* GetFill() const { return m_pImage; }

private:
    void SizeInside();

    int m_width;
    int m_height;
    int m_border;
    bool m_horizontalStretch;
    bool m_verticalStretch;
    Image m_boxImages[NUM_PIECES];
};
