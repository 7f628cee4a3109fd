/*
 * Measures and draws text with FreeType. Load finds a font file through FaceLookup, then opens the
 * face at a pixel size; the renderer owns the library and the face until Release. Layout is the
 * single walk over decoded code points that applies kerning, advances and letter spacing. Measure
 * and Draw both go through it, so a measured width matches the drawn text. FreeType metrics are
 * 26.6 fixed point, hence the divisions by 64. An unloaded renderer measures 0 and draws nothing.
 */
#include "content/TextRenderer.h"

#include "platform/FaceLookup.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <vector>

namespace
{
// Decodes UTF-8 leniently: a malformed byte stands for itself.
std::vector<uint32_t> DecodeUtf8(const std::string& p_text)
{
    std::vector<uint32_t> codes;
    for (size_t i = 0; i < p_text.size();)
    {
        const auto lead = static_cast<unsigned char>(p_text[i]);
        // Continuation bytes are not checked: 0xC0–0xDF takes 1 extra byte, 0xE0–0xEF takes 2, and
        // 0xF0 and above take 3.
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // A sequence cut short by the end of the text falls back to its lead byte alone.
        if (extra > 0 && i + static_cast<size_t>(extra) >= p_text.size())
            extra = 0;
        // The mask keeps the lead's payload bits (0x1F, 0x0F or 0x07). For example, 0xC3 0xA9
        // gives (0x03<<6)|0x29 = 0xE9.
        uint32_t code = extra == 0 ? lead : (lead & (0x3Fu >> extra));
        for (int k = 1; k <= extra; ++k)
            code = (code << 6) | (static_cast<unsigned char>(p_text[i + static_cast<size_t>(k)]) & 0x3Fu);
        codes.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return codes;
}
} // namespace

TextRenderer::TextRenderer() : m_library(nullptr), m_face(nullptr)
{
}

TextRenderer::TextRenderer(const std::string& p_pattern, int p_pixelSize) : TextRenderer()
{
    Load(p_pattern, p_pixelSize);
}

TextRenderer::~TextRenderer()
{
    Release();
}

void TextRenderer::Release()
{
    if (m_face != nullptr)
        FT_Done_Face(m_face);
    if (m_library != nullptr)
        FT_Done_FreeType(m_library);
    m_face = nullptr;
    m_library = nullptr;
}

std::string TextRenderer::FindFontFile(const std::string& p_pattern)
{
    FaceLookup::Face face;
    return FaceLookup::MatchPattern(p_pattern.c_str(), face) ? face.path : std::string();
}

bool TextRenderer::Load(const std::string& p_pattern, int p_pixelSize)
{
    // Releasing first means a reload never leaks the previous face, and any failure below leaves
    // the renderer unloaded.
    Release();
    const std::string file = FindFontFile(p_pattern);
    if (file.empty() || p_pixelSize <= 0)
        return false;
    if (FT_Init_FreeType(&m_library) != 0)
    {
        m_library = nullptr;
        return false;
    }
    if (FT_New_Face(m_library, file.c_str(), 0, &m_face) != 0 ||
        FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(p_pixelSize)) != 0)
    {
        Release();
        return false;
    }
    return true;
}

bool TextRenderer::IsLoaded() const
{
    return m_face != nullptr;
}

float TextRenderer::Ascent() const
{
    // Ascender is in 26.6 fixed point: 1024 gives 16 px.
    return m_face != nullptr ? static_cast<float>(m_face->size->metrics.ascender) / 64.0f : 0.0f;
}

float TextRenderer::LineHeight() const
{
    return m_face != nullptr ? static_cast<float>(m_face->size->metrics.height) / 64.0f : 0.0f;
}

template <typename VISIT>
float TextRenderer::Layout(const std::string& p_text, float p_letterSpacing, const VISIT& p_visit) const
{
    if (m_face == nullptr)
        return 0.0f;
    float pen = 0.0f;
    FT_UInt previous = 0;
    const bool kerning = FT_HAS_KERNING(m_face);
    const std::vector<uint32_t> codes = DecodeUtf8(p_text);
    for (size_t i = 0; i < codes.size(); ++i)
    {
        const FT_UInt index = FT_Get_Char_Index(m_face, codes[i]);
        // Glyph index 0 is the missing glyph, so kerning is only looked up between two glyphs the
        // font has.
        if (kerning && previous != 0 && index != 0)
        {
            FT_Vector delta{};
            if (FT_Get_Kerning(m_face, previous, index, FT_KERNING_DEFAULT, &delta) == 0)
                pen += static_cast<float>(delta.x) / 64.0f;
        }
        // A glyph that fails to load adds no advance and does not become the kerning predecessor.
        if (FT_Load_Glyph(m_face, index, FT_LOAD_TARGET_LIGHT) != 0)
            continue;
        p_visit(pen, m_face->glyph);
        pen += static_cast<float>(m_face->glyph->advance.x) / 64.0f;
        // Spacing goes only between glyphs, so the returned width carries no trailing gap.
        if (i + 1 < codes.size())
            pen += p_letterSpacing;
        previous = index;
    }
    return pen;
}

float TextRenderer::Measure(const std::string& p_text, float p_letterSpacing) const
{
    return Layout(p_text, p_letterSpacing, [](float, FT_GlyphSlot) {});
}

void TextRenderer::Draw(Canvas& p_canvas, float p_x, float p_baseline, const std::string& p_text, const Paint& p_paint,
                        float p_letterSpacing, Canvas::Blend p_blend) const
{
    // Glyphs land on whole pixels; the hinting is made for that.
    const int originX = static_cast<int>(std::lround(p_x));
    const int originY = static_cast<int>(std::lround(p_baseline));
    Layout(p_text, p_letterSpacing, [&](float p_pen, FT_GlyphSlot p_glyph) {
        if (FT_Render_Glyph(p_glyph, FT_RENDER_MODE_NORMAL) != 0)
            return;
        const FT_Bitmap& bitmap = p_glyph->bitmap;
        // Only 8-bit grey coverage bitmaps are drawn; any other format is skipped.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.num_grays != 256)
            return;
        // The pen is rounded on its own so every glyph starts on a whole pixel, and bitmap_left
        // adds the glyph's bearing.
        const int left = originX + static_cast<int>(std::lround(p_pen)) + p_glyph->bitmap_left;
        // bitmap_top is the height above the baseline, and canvas y grows downward.
        const int top = originY - p_glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row)
        {
            const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            for (unsigned column = 0; column < bitmap.width; ++column)
            {
                if (line[column] == 0)
                    continue;
                const int x = left + static_cast<int>(column);
                const int y = top + static_cast<int>(row);
                // The paint is sampled at the pixel's centre, and the glyph's coverage becomes the
                // blend opacity.
                p_canvas.BlendPixel(x, y, p_paint.At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f),
                                    static_cast<float>(line[column]) / 255.0f, p_blend);
            }
        }
    });
}

void TextRenderer::DrawCentred(Canvas& p_canvas, float p_centreX, float p_baseline, const std::string& p_text,
                               const Paint& p_paint, float p_letterSpacing, Canvas::Blend p_blend) const
{
    const float width = Measure(p_text, p_letterSpacing);
    // The left edge is placed half the measured width before the centre, using the same letter
    // spacing the drawing will use.
    Draw(p_canvas, p_centreX - width * 0.5f, p_baseline, p_text, p_paint, p_letterSpacing, p_blend);
}
