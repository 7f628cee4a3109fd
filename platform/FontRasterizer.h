#pragma once
#include <string>
#include <vector>

// Turns the characters of a system font into 1-bit bitmaps in the layout
// OpenGL's glBitmap takes (a font draws them from one texture, on the pixels
// glBitmap would give them). A font is asked for by face name the way the game's texts
// name them ("Arial", "Tahoma", "MS Sans Serif"); the system's font
// configuration picks the installed face that stands in for the name, and any
// installed font stands in when nothing matches, so the game always has text.
// Character codes 0 to 255 are Windows-1252, the code page of the game's data.
class FontRasterizer
{
public:
    // One character, placed the way glBitmap places it: the bitmap's lower-left
    // corner lies at (pen x - originX, baseline - originY), and the pen then
    // moves on by advance pixels.
    struct Glyph
    {
        int width = 0;
        int height = 0;
        int originX = 0;
        int originY = 0;
        int advance = 0;
        // Rows bottom-up, each (width + 7) / 8 bytes, the leftmost pixel in
        // the most significant bit; empty when nothing is drawn.
        std::vector<unsigned char> bits;
    };

    // Style flags, as the game's fonts number them
    static constexpr int BOLD = 1;
    static constexpr int ITALIC = 2;
    static constexpr int UNDERLINE = 4;
    static constexpr int STRIKE_OUT = 8;

    // Construction
    FontRasterizer();
    ~FontRasterizer();
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;

    // Opening
    // Opens the face that stands in for p_face at an em height of
    // p_pixelHeight pixels (at least 1). False only when no font engine or no
    // font file at all is available.
    bool Open(const char* p_face, int p_pixelHeight, int p_flags);
    void Close();
    bool IsOpen() const;
    // The family of the face actually opened ("Liberation Sans" for "Arial").
    std::string GetFamily() const;

    // Characters
    // The bitmap and advance of a Windows-1252 code; codes the face lacks get
    // its replacement glyph. False when nothing is open.
    bool Render(unsigned char p_code, Glyph& p_glyph);

    // The Unicode character a Windows-1252 code stands for (0 for the five
    // codes the code page leaves undefined).
    static unsigned int ToUnicode(unsigned char p_code);

private:
    struct Impl;
    Impl* m_pImpl;
};
