#pragma once
#include <cstdarg>
#include <cstddef>
#include <vector>

#include "platform/FontRasterizer.h"

// A bitmap font: the glyphs of character codes 0 to 255 at the display's real
// pixel size in one OpenGL texture, and the width of every character in the
// game's logical 1024 x 768 units so that widgets measure and centre text the
// same way at any resolution. A text is one batch of textured quads that puts
// every glyph on the pixels glBitmap would, from the raster position of its
// baseline (a text whose start is off the window draws nothing). Fonts are
// shared through the FontList and rebuilt by it after a display change; a
// font that could not be built keeps no texture and draws nothing.
//
// Print draws a text exactly as it is stored: texts from data files (names,
// briefings) are never read as a format. "%%" still shows as one "%", so
// stored widget texts look as written. PrintFormatted is for the few callers
// that put numbers into a text.
class Font
{
public:
    // Style flags
    static constexpr int BOLD = 1;
    static constexpr int ITALIC = 2;
    static constexpr int UNDERLINE = 4;
    static constexpr int STRIKE_OUT = 8;

    // Longest text drawn in one call; longer texts are cut.
    static constexpr size_t MAX_TEXT_LENGTH = 1023;

    // Construction
    Font();
    Font(const char* p_typeFace, int p_size, int p_flags);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Building
    // Builds the widths and the glyph texture for a display of p_displayWidth
    // x p_displayHeight pixels (p_size in points); also rebuilds after a
    // display change. A size of 0 (no window) builds for the logical 1024 x
    // 768. Without a GL context the height and widths are still set, and the
    // result is false (no texture).
    bool Create(const char* p_typeFace, int p_size, int p_flags, int p_displayWidth = 0, int p_displayHeight = 0);
    // Deletes the texture; no GL call once the context is gone.
    void Destroy();
    bool HasGlyphs() const;

    // Drawing, (p_x, p_y) the top-left corner in logical units
    bool Print(int p_x, int p_y, const char* p_text);
    bool PrintFormatted(int p_x, int p_y, const char* p_format, ...) __attribute__((format(printf, 4, 5)));
    bool PrintV(int p_x, int p_y, const char* p_format, va_list p_arguments) __attribute__((format(printf, 4, 0)));
    // The colour (components 0 to 1) stays set afterwards.
    bool PrintColored(double p_red, double p_green, double p_blue, double p_alpha, int p_x, int p_y,
                      const char* p_text);
    bool PrintColoredFormatted(double p_red, double p_green, double p_blue, double p_alpha, int p_x, int p_y,
                               const char* p_format, ...) __attribute__((format(printf, 8, 9)));
    // Raster position at the baseline of a text whose top-left is (p_x, p_y);
    // false when the font has no texture.
    bool SetRasterPos(int p_x, int p_y);

    // Measuring, in logical units
    int GetHeight() const;
    float GetCharWidth(char p_c) const;
    float GetTextWidth(const char* p_string) const;

    // Size rules
    // p_number x p_numerator / p_denominator rounded half away from zero;
    // -1 for a zero denominator.
    static int MulDiv(int p_number, int p_numerator, int p_denominator);
    // Height in logical units of a font of p_size points at 96 dots per inch.
    static int LogicalHeight(int p_size);
    // Character height in pixels of p_logicalHeight units on a display
    // p_displayHeight pixels high, to the nearest pixel.
    static int PixelHeight(int p_logicalHeight, int p_displayHeight);
    // p_pixels of a display p_displayWidth pixels wide in logical units.
    static float LogicalWidth(int p_pixels, int p_displayWidth);

    // Text preparation
    // Copies p_text into p_out as Print shows it: "%%" becomes "%", every
    // other character stays; at most p_outSize - 1 characters, terminated.
    // Returns the length written.
    static size_t PrepareLiteral(const char* p_text, char* p_out, size_t p_outSize);

private:
    // A character's glyph: its texels as texture coordinates, and how
    // glBitmap would place it (lower-left corner at pen x - originX, baseline
    // - originY; the pen then on by advance pixels).
    struct GlyphBox
    {
        float left, bottom, right, top;
        float originX, originY, width, height, advance;
    };

    // Building
    // Packs the glyphs of codes 0 to 255 into rows of one texture and
    // uploads it; false when the context cannot hold it.
    bool BuildTexture(const std::vector<FontRasterizer::Glyph>& p_glyphs);

    // Drawing
    // Draws the first p_length characters of the shared text buffer.
    bool DrawBuffer(int p_x, int p_y, size_t p_length);
    // The quads of the first p_length characters, starting at the window
    // position (p_penX, p_baseline); returns the pen's move.
    float DrawGlyphs(float p_penX, float p_baseline, size_t p_length) const;
    // The window position the point (p_x, p_y) is drawn at under the current
    // matrices and p_viewport; false when it lies outside the view.
    static bool WindowPosition(int p_x, int p_y, const int p_viewport[4], float p_window[2]);

    unsigned int m_texture;
    int m_height;
    float m_charWidths[256];
    GlyphBox m_glyphs[256];
};
