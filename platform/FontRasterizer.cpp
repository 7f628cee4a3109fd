#include "platform/FontRasterizer.h"

#include "platform/FaceLookup.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{
// The face the game falls back on when a name matches nothing at all; Debian
// always ships it with the font configuration.
const char* const FALLBACK_FAMILY = "DejaVu Sans";
const char* const FALLBACK_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The slant given to an upright face asked for in italics, the same shear the
// system's font configuration uses for synthetic obliques.
const double OBLIQUE_SHEAR = 0.2;

// Outlines are hinted for one-bit output: stems snap to whole pixels, so the
// thresholded coverage keeps them even instead of one or two pixels wide.
const FT_Int32 LOAD_FLAGS = FT_LOAD_TARGET_MONO;

// Anti-aliased coverage at or above this counts as ink in a 1-bit glyph.
const int INK_THRESHOLD = 128;

// Windows-1252 codes 0x80 to 0x9F; 0 marks the codes the code page leaves out.
const unsigned short CP1252_HIGH[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

using FaceFile = FaceLookup::Face;

// A horizontal line drawn across a character cell (underline, strike-out):
// its lowest row and its thickness in rows, rows counted upwards from the
// baseline (row 0 is the first row above it).
struct CellLine
{
    int bottom = 0;
    int thickness = 0;
};

int RoundPixels(FT_Pos p_value26_6)
{
    return static_cast<int>(std::lround(static_cast<double>(p_value26_6) / 64.0));
}

// Whether the ink of a rendered glyph covers pixel (p_x, p_row), row 0 at the top.
bool IsInk(const FT_Bitmap& p_bitmap, int p_x, int p_row)
{
    const int pitch = p_bitmap.pitch;
    const unsigned char* row = pitch >= 0 ? p_bitmap.buffer + static_cast<long>(p_row) * pitch
                                          : p_bitmap.buffer + static_cast<long>(p_bitmap.rows - 1 - p_row) * (-pitch);
    switch (p_bitmap.pixel_mode)
    {
    case FT_PIXEL_MODE_MONO:
        return (row[p_x >> 3] & (0x80 >> (p_x & 7))) != 0;
    case FT_PIXEL_MODE_GRAY:
        return row[p_x] >= INK_THRESHOLD;
    case FT_PIXEL_MODE_BGRA:
        return row[p_x * 4 + 3] >= INK_THRESHOLD;
    default:
        return false;
    }
}
} // namespace

struct FontRasterizer::Impl
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool embolden = false;
    bool underline = false;
    bool strikeOut = false;
    CellLine underlineRows;
    CellLine strikeOutRows;

    bool OpenFile(const FaceFile& p_file, int p_pixelHeight);
    void MeasureLines(int p_pixelHeight);
};

bool FontRasterizer::Impl::OpenFile(const FaceFile& p_file, int p_pixelHeight)
{
    if (FT_New_Face(library, p_file.path.c_str(), p_file.index, &face) != 0)
    {
        face = nullptr;
        return false;
    }
    // Faces without a Unicode map keep their own; their codes then fall on
    // the replacement glyph, which still gives the game visible text.
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);

    FT_Error sized = 1;
    if (FT_IS_SCALABLE(face))
    {
        sized = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(p_pixelHeight));
    }
    else if (face->num_fixed_sizes > 0)
    {
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i)
        {
            if (std::abs(face->available_sizes[i].height - p_pixelHeight) <
                std::abs(face->available_sizes[best].height - p_pixelHeight))
            {
                best = i;
            }
        }
        sized = FT_Select_Size(face, best);
    }
    if (sized != 0)
    {
        FT_Done_Face(face);
        face = nullptr;
        return false;
    }
    return true;
}

void FontRasterizer::Impl::MeasureLines(int p_pixelHeight)
{
    // Bitmap faces carry no line metrics: proportions of the height stand in.
    double underlineCentre = -std::max(1.0, p_pixelHeight / 10.0);
    double underlineThickness = std::max(1.0, p_pixelHeight / 14.0);
    double strikeTop = p_pixelHeight * 0.3 + underlineThickness / 2.0;
    double strikeThickness = underlineThickness;
    if (FT_IS_SCALABLE(face))
    {
        const FT_Fixed scale = face->size->metrics.y_scale;
        underlineCentre = FT_MulFix(face->underline_position, scale) / 64.0;
        underlineThickness = std::max(1.0, FT_MulFix(face->underline_thickness, scale) / 64.0);
        strikeThickness = underlineThickness;
        strikeTop = FT_MulFix(face->units_per_EM, scale) / 64.0 * 0.3 + strikeThickness / 2.0;
        const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        if (os2 != nullptr && os2->yStrikeoutSize > 0)
        {
            strikeTop = FT_MulFix(os2->yStrikeoutPosition, scale) / 64.0;
            strikeThickness = std::max(1.0, FT_MulFix(os2->yStrikeoutSize, scale) / 64.0);
        }
    }

    underlineRows.thickness = std::max(1, static_cast<int>(std::lround(underlineThickness)));
    underlineRows.bottom = static_cast<int>(std::lround(underlineCentre - underlineThickness / 2.0));
    // The underline stays under the baseline, whatever the face's metrics say.
    underlineRows.bottom = std::min(underlineRows.bottom, -underlineRows.thickness);

    strikeOutRows.thickness = std::max(1, static_cast<int>(std::lround(strikeThickness)));
    strikeOutRows.bottom = static_cast<int>(std::lround(strikeTop)) - strikeOutRows.thickness;
}

FontRasterizer::FontRasterizer() : m_pImpl(new Impl)
{
}

FontRasterizer::~FontRasterizer()
{
    Close();
    delete m_pImpl;
}

bool FontRasterizer::Open(const char* p_face, int p_pixelHeight, int p_flags)
{
    Close();
    if (FT_Init_FreeType(&m_pImpl->library) != 0)
    {
        m_pImpl->library = nullptr;
        return false;
    }
    const int pixelHeight = std::max(1, p_pixelHeight);
    const char* family = p_face != nullptr ? p_face : "";

    // The name's own match first, then the family every Debian system has,
    // then any font at all: text in a stand-in face beats a menu with none.
    std::vector<FaceFile> candidates;
    FaceFile file;
    if (FaceLookup::Match(family, (p_flags & BOLD) != 0, (p_flags & ITALIC) != 0, pixelHeight, file))
    {
        candidates.push_back(file);
    }
    if (FaceLookup::Match(FALLBACK_FAMILY, (p_flags & BOLD) != 0, (p_flags & ITALIC) != 0, pixelHeight, file))
    {
        candidates.push_back(file);
    }
    FaceFile fallback;
    fallback.path = FALLBACK_FILE;
    candidates.push_back(fallback);
    for (size_t i = 0; i < candidates.size() && m_pImpl->face == nullptr; ++i)
    {
        m_pImpl->OpenFile(candidates[i], pixelHeight);
    }
    if (m_pImpl->face == nullptr)
    {
        for (const FaceFile& any : FaceLookup::ListAll())
        {
            if (m_pImpl->OpenFile(any, pixelHeight))
            {
                break;
            }
        }
    }
    if (m_pImpl->face == nullptr)
    {
        Close();
        return false;
    }

    FT_Face face = m_pImpl->face;
    // Styles the chosen file lacks are made from its outlines, as the
    // Windows font engine does for faces without a bold or italic cut.
    m_pImpl->embolden = (p_flags & BOLD) != 0 && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0 && FT_IS_SCALABLE(face);
    if ((p_flags & ITALIC) != 0 && (face->style_flags & FT_STYLE_FLAG_ITALIC) == 0 && FT_IS_SCALABLE(face))
    {
        FT_Matrix shear;
        shear.xx = 0x10000;
        shear.xy = static_cast<FT_Fixed>(OBLIQUE_SHEAR * 0x10000);
        shear.yx = 0;
        shear.yy = 0x10000;
        FT_Set_Transform(face, &shear, nullptr);
    }
    m_pImpl->underline = (p_flags & UNDERLINE) != 0;
    m_pImpl->strikeOut = (p_flags & STRIKE_OUT) != 0;
    m_pImpl->MeasureLines(pixelHeight);
    return true;
}

void FontRasterizer::Close()
{
    if (m_pImpl->face != nullptr)
    {
        FT_Done_Face(m_pImpl->face);
        m_pImpl->face = nullptr;
    }
    if (m_pImpl->library != nullptr)
    {
        FT_Done_FreeType(m_pImpl->library);
        m_pImpl->library = nullptr;
    }
    m_pImpl->embolden = false;
    m_pImpl->underline = false;
    m_pImpl->strikeOut = false;
}

bool FontRasterizer::IsOpen() const
{
    return m_pImpl->face != nullptr;
}

std::string FontRasterizer::GetFamily() const
{
    if (m_pImpl->face == nullptr || m_pImpl->face->family_name == nullptr)
    {
        return std::string();
    }
    return m_pImpl->face->family_name;
}

unsigned int FontRasterizer::ToUnicode(unsigned char p_code)
{
    if (p_code >= 0x80 && p_code <= 0x9F)
    {
        return CP1252_HIGH[p_code - 0x80];
    }
    return p_code;
}

bool FontRasterizer::Render(unsigned char p_code, Glyph& p_glyph)
{
    p_glyph = Glyph();
    FT_Face face = m_pImpl->face;
    if (face == nullptr)
    {
        return false;
    }

    const unsigned int unicode = ToUnicode(p_code);
    FT_UInt index = unicode != 0 ? FT_Get_Char_Index(face, unicode) : 0;
    FT_GlyphSlot slot = face->glyph;
    bool loaded = FT_Load_Glyph(face, index, LOAD_FLAGS) == 0;
    if (!loaded && index != 0)
    {
        loaded = FT_Load_Glyph(face, 0, LOAD_FLAGS) == 0;
    }
    bool hasInk = false;
    if (loaded)
    {
        if (m_pImpl->embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        {
            FT_GlyphSlot_Embolden(slot);
        }
        hasInk = slot->format == FT_GLYPH_FORMAT_BITMAP || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0;
        p_glyph.advance = std::max(0, RoundPixels(slot->advance.x));
    }

    // The cell's extent in pixels relative to the pen on the baseline, x to
    // the right and rows upwards; inclusive bounds.
    int xMin = INT_MAX;
    int xMax = INT_MIN;
    int yMin = INT_MAX;
    int yMax = INT_MIN;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int inkWidth = hasInk ? static_cast<int>(bitmap.width) : 0;
    const int inkRows = hasInk ? static_cast<int>(bitmap.rows) : 0;
    if (inkWidth > 0 && inkRows > 0)
    {
        xMin = slot->bitmap_left;
        xMax = slot->bitmap_left + inkWidth - 1;
        yMin = slot->bitmap_top - inkRows;
        yMax = slot->bitmap_top - 1;
    }
    std::vector<CellLine> lines;
    if (p_glyph.advance > 0)
    {
        if (m_pImpl->underline)
        {
            lines.push_back(m_pImpl->underlineRows);
        }
        if (m_pImpl->strikeOut)
        {
            lines.push_back(m_pImpl->strikeOutRows);
        }
    }
    for (const CellLine& line : lines)
    {
        xMin = std::min(xMin, 0);
        xMax = std::max(xMax, p_glyph.advance - 1);
        yMin = std::min(yMin, line.bottom);
        yMax = std::max(yMax, line.bottom + line.thickness - 1);
    }
    if (xMin > xMax || yMin > yMax)
    {
        return true;
    }

    p_glyph.width = xMax - xMin + 1;
    p_glyph.height = yMax - yMin + 1;
    p_glyph.originX = -xMin;
    p_glyph.originY = -yMin;
    const int rowBytes = (p_glyph.width + 7) / 8;
    p_glyph.bits.assign(static_cast<size_t>(rowBytes) * p_glyph.height, 0);
    auto setPixel = [&](int p_x, int p_y) {
        const int column = p_x - xMin;
        const int row = p_y - yMin;
        p_glyph.bits[static_cast<size_t>(row) * rowBytes + column / 8] |=
            static_cast<unsigned char>(0x80 >> (column % 8));
    };

    for (int row = 0; row < inkRows; ++row)
    {
        for (int x = 0; x < inkWidth; ++x)
        {
            if (IsInk(bitmap, x, row))
            {
                setPixel(slot->bitmap_left + x, slot->bitmap_top - 1 - row);
            }
        }
    }
    for (const CellLine& line : lines)
    {
        for (int y = line.bottom; y < line.bottom + line.thickness; ++y)
        {
            for (int x = 0; x < p_glyph.advance; ++x)
            {
                setPixel(x, y);
            }
        }
    }
    return true;
}
