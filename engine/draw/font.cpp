#include "engine/draw/font.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Assert.h"
#include "engine/draw/gfxopengl.h"
#include "platform/FontRasterizer.h"
#include "platform/GL.h"
#include "platform/GLState.h"

namespace
{
constexpr int CHARACTER_COUNT = 256;

// Fonts are sized for the dots per inch the game's layout was made at.
constexpr int DOTS_PER_INCH = 96;
constexpr int POINTS_PER_INCH = 72;

// glBitmap puts a bitmap's corner this far past the raster position before
// it rounds down, so that positions a hair short of a pixel land on it.
constexpr float BITMAP_EPSILON = 0.0001f;

// Glyphs lie in rows this many texels apart, so that no sample can reach a
// neighbour.
constexpr int GLYPH_GAP = 1;
constexpr int MIN_TEXTURE_SIDE = 64;
constexpr unsigned char INK = 255;

// One text buffer for every font: drawing allocates nothing per frame.
char s_text[Font::MAX_TEXT_LENGTH + 1];

int NextPowerOfTwo(int p_value)
{
    int power = 1;
    while (power < p_value)
    {
        power *= 2;
    }
    return power;
}

void RestoreSwitch(GLenum p_capability, GLboolean p_enabled)
{
    if (p_enabled)
    {
        glEnable(p_capability);
    }
    else
    {
        glDisable(p_capability);
    }
}
} // namespace

Font::Font() : m_texture(0), m_height(0), m_charWidths{}, m_glyphs{}
{
}

Font::Font(const char* p_typeFace, int p_size, int p_flags) : Font()
{
    Create(p_typeFace, p_size, p_flags);
}

Font::~Font()
{
    Destroy();
}

bool Font::Create(const char* p_typeFace, int p_size, int p_flags, int p_displayWidth, int p_displayHeight)
{
    if (p_typeFace == nullptr)
    {
        return false;
    }
    // Without a window the font is built for the logical size.
    int displayWidth = GLContext::LOGICAL_WIDTH;
    int displayHeight = GLContext::LOGICAL_HEIGHT;
    if (p_displayWidth > 0 && p_displayHeight > 0)
    {
        displayWidth = p_displayWidth;
        displayHeight = p_displayHeight;
    }

    const int height = LogicalHeight(p_size);
    FontRasterizer rasterizer;
    if (!rasterizer.Open(p_typeFace, PixelHeight(height, displayHeight), p_flags))
    {
        return false;
    }
    m_height = height;

    // The widths are wanted even without a context (layout is measured
    // before the first frame).
    std::vector<FontRasterizer::Glyph> glyphs(CHARACTER_COUNT);
    for (int code = 0; code < CHARACTER_COUNT; ++code)
    {
        rasterizer.Render(static_cast<unsigned char>(code), glyphs[code]);
        m_charWidths[code] = LogicalWidth(glyphs[code].advance, displayWidth);
    }
    Destroy();
    return GLState::IsAlive() && BuildTexture(glyphs);
}

bool Font::BuildTexture(const std::vector<FontRasterizer::Glyph>& p_glyphs)
{
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    int widest = 0;
    for (const FontRasterizer::Glyph& glyph : p_glyphs)
    {
        widest = std::max(widest, glyph.width + GLYPH_GAP);
    }

    // Rows of glyphs left to right, in a texture as wide as it needs to be
    // no taller than wide.
    std::vector<int> columns(CHARACTER_COUNT);
    std::vector<int> rows(CHARACTER_COUNT);
    int width = NextPowerOfTwo(std::max(widest, MIN_TEXTURE_SIDE));
    int height = 0;
    for (;;)
    {
        int x = 0;
        int y = 0;
        int rowHeight = 0;
        for (int code = 0; code < CHARACTER_COUNT; ++code)
        {
            const FontRasterizer::Glyph& glyph = p_glyphs[code];
            if (x + glyph.width + GLYPH_GAP > width)
            {
                x = 0;
                y += rowHeight;
                rowHeight = 0;
            }
            columns[code] = x;
            rows[code] = y;
            x += glyph.width + GLYPH_GAP;
            rowHeight = std::max(rowHeight, glyph.height + GLYPH_GAP);
        }
        height = NextPowerOfTwo(std::max(y + rowHeight, 1));
        if (height <= width || width >= maxSide)
        {
            break;
        }
        width *= 2;
    }
    if (width > maxSide || height > maxSide)
    {
        return false;
    }

    // Rows bottom-up like the bitmaps, so a glyph's lowest row is its
    // lowest texel row. A side that is a power of two makes every texel
    // edge an exact texture coordinate.
    std::vector<unsigned char> texels(static_cast<size_t>(width) * height, 0);
    for (int code = 0; code < CHARACTER_COUNT; ++code)
    {
        const FontRasterizer::Glyph& glyph = p_glyphs[code];
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        m_glyphs[code] = {static_cast<float>(columns[code]) / w,
                          static_cast<float>(rows[code]) / h,
                          static_cast<float>(columns[code] + glyph.width) / w,
                          static_cast<float>(rows[code] + glyph.height) / h,
                          static_cast<float>(glyph.originX),
                          static_cast<float>(glyph.originY),
                          static_cast<float>(glyph.width),
                          static_cast<float>(glyph.height),
                          static_cast<float>(glyph.advance)};
        const size_t rowBytes = static_cast<size_t>(glyph.width + 7) / 8;
        if (glyph.bits.size() < rowBytes * glyph.height)
        {
            continue;
        }
        for (int row = 0; row < glyph.height; ++row)
        {
            for (int column = 0; column < glyph.width; ++column)
            {
                const unsigned char byte = glyph.bits[row * rowBytes + column / 8];
                if ((byte & (0x80 >> (column % 8))) != 0)
                {
                    texels[static_cast<size_t>(rows[code] + row) * width + columns[code] + column] = INK;
                }
            }
        }
    }

    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, width, height, 0, GL_ALPHA, GL_UNSIGNED_BYTE, texels.data());
    glPopClientAttrib();
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));

    m_texture = texture;
    return true;
}

void Font::Destroy()
{
    // Textures die with their context; after it is gone there is nothing to
    // free.
    if (m_texture != 0 && GLState::IsAlive())
    {
        const GLuint texture = m_texture;
        glDeleteTextures(1, &texture);
    }
    m_texture = 0;
}

bool Font::HasGlyphs() const
{
    // A texture of a context that is gone is not there to draw from.
    return m_texture != 0 && GLState::IsAlive();
}

bool Font::Print(int p_x, int p_y, const char* p_text)
{
    if (!HasGlyphs() || p_text == nullptr)
    {
        return false;
    }
    return DrawBuffer(p_x, p_y, PrepareLiteral(p_text, s_text, sizeof(s_text)));
}

bool Font::PrintFormatted(int p_x, int p_y, const char* p_format, ...)
{
    va_list arguments;
    va_start(arguments, p_format);
    const bool printed = PrintV(p_x, p_y, p_format, arguments);
    va_end(arguments);
    return printed;
}

bool Font::PrintV(int p_x, int p_y, const char* p_format, va_list p_arguments)
{
    if (!HasGlyphs() || p_format == nullptr)
    {
        return false;
    }
    const int length = std::vsnprintf(s_text, sizeof(s_text), p_format, p_arguments);
    if (length < 0)
    {
        return false;
    }
    const size_t drawn = static_cast<size_t>(length) < MAX_TEXT_LENGTH ? static_cast<size_t>(length) : MAX_TEXT_LENGTH;
    return DrawBuffer(p_x, p_y, drawn);
}

bool Font::PrintColored(double p_red, double p_green, double p_blue, double p_alpha, int p_x, int p_y,
                        const char* p_text)
{
    if (GLState::IsAlive())
    {
        glColor4d(p_red, p_green, p_blue, p_alpha);
    }
    return Print(p_x, p_y, p_text);
}

bool Font::PrintColoredFormatted(double p_red, double p_green, double p_blue, double p_alpha, int p_x, int p_y,
                                 const char* p_format, ...)
{
    if (GLState::IsAlive())
    {
        glColor4d(p_red, p_green, p_blue, p_alpha);
    }
    va_list arguments;
    va_start(arguments, p_format);
    const bool printed = PrintV(p_x, p_y, p_format, arguments);
    va_end(arguments);
    return printed;
}

bool Font::SetRasterPos(int p_x, int p_y)
{
    if (!HasGlyphs())
    {
        return false;
    }
    glRasterPos2i(p_x, p_y + m_height);
    return true;
}

bool Font::DrawBuffer(int p_x, int p_y, size_t p_length)
{
    // Where the baseline starts in the window, and whether the text is drawn
    // at all, by the rules glBitmap follows from the raster position.
    // Worked out here: the driver compiles a vertex program of its own, at
    // about a megabyte, the first time a raster position is set.
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLfloat pen[2] = {0, 0};
    if (!WindowPosition(p_x, p_y + m_height, viewport, pen) || p_length == 0)
    {
        return true;
    }
    GLint matrixMode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLint environment = GL_MODULATE;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &environment);

    // Window pixels as the coordinates; the current colour tints the ink.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(viewport[0], viewport[0] + viewport[2], viewport[1], viewport[1] + viewport[3], -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // Only these two switches change here. Saved by hand: the driver's
    // attribute stack costs megabytes of memory on its first push.
    const GLboolean textured = glIsEnabled(GL_TEXTURE_2D);
    const GLboolean blended = glIsEnabled(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const float move = DrawGlyphs(pen[0], pen[1], p_length);

    // The blend function is not part of the saved state; everything else
    // draws with blending off, which this factor pair stands for.
    glBlendFunc(GL_ONE, GL_ZERO);
    RestoreSwitch(GL_TEXTURE_2D, textured);
    RestoreSwitch(GL_BLEND, blended);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, environment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(matrixMode));
    // A raster position set before the text ends where the characters'
    // bitmaps would have left it (an unset one stays unset).
    glBitmap(0, 0, 0.0f, 0.0f, move, 0.0f, nullptr);
    return true;
}

bool Font::WindowPosition(int p_x, int p_y, const int p_viewport[4], float p_window[2])
{
    GLfloat modelView[16];
    GLfloat projection[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // The same single-precision steps, in the same order, as the driver's
    // own raster position, so that text lands on the same pixels.
    const GLfloat point[4] = {static_cast<GLfloat>(p_x), static_cast<GLfloat>(p_y), 0.0f, 1.0f};
    GLfloat eye[4];
    GLfloat clip[4];
    for (int row = 0; row < 4; ++row)
    {
        eye[row] = modelView[row] * point[0] + modelView[row + 4] * point[1] + modelView[row + 8] * point[2] +
                   modelView[row + 12] * point[3];
    }
    for (int row = 0; row < 4; ++row)
    {
        clip[row] = projection[row] * eye[0] + projection[row + 4] * eye[1] + projection[row + 8] * eye[2] +
                    projection[row + 12] * eye[3];
    }
    for (int axis = 0; axis < 3; ++axis)
    {
        if (clip[axis] < -clip[3] || clip[axis] > clip[3])
        {
            return false;
        }
    }
    const GLfloat inverse = 1.0f / clip[3];
    for (int axis = 0; axis < 2; ++axis)
    {
        const GLfloat half = static_cast<GLfloat>(p_viewport[axis + 2]) * 0.5f;
        p_window[axis] = clip[axis] * inverse * half + (static_cast<GLfloat>(p_viewport[axis]) + half);
    }
    return true;
}

float Font::DrawGlyphs(float p_penX, float p_baseline, size_t p_length) const
{
    float penX = p_penX;
    glBegin(GL_QUADS);
    for (size_t i = 0; i < p_length; ++i)
    {
        const GlyphBox& box = m_glyphs[static_cast<unsigned char>(s_text[i])];
        if (box.width > 0.0f && box.height > 0.0f)
        {
            // The corner glBitmap picks: rounded down after the epsilon.
            const float left = std::floor(penX + BITMAP_EPSILON - box.originX);
            const float bottom = std::floor(p_baseline + BITMAP_EPSILON - box.originY);
            glTexCoord2f(box.left, box.bottom);
            glVertex2f(left, bottom);
            glTexCoord2f(box.right, box.bottom);
            glVertex2f(left + box.width, bottom);
            glTexCoord2f(box.right, box.top);
            glVertex2f(left + box.width, bottom + box.height);
            glTexCoord2f(box.left, box.top);
            glVertex2f(left, bottom + box.height);
        }
        penX += box.advance;
    }
    glEnd();
    return penX - p_penX;
}

int Font::GetHeight() const
{
    return m_height;
}

float Font::GetCharWidth(char p_c) const
{
    return m_charWidths[static_cast<unsigned char>(p_c)];
}

float Font::GetTextWidth(const char* p_string) const
{
    ZEP_ASSERT(p_string != nullptr);
    if (p_string == nullptr)
    {
        return 0.0f;
    }
    float width = 0.0f;
    for (const char* c = p_string; *c != '\0'; ++c)
    {
        width += GetCharWidth(*c);
    }
    return width;
}

int Font::MulDiv(int p_number, int p_numerator, int p_denominator)
{
    if (p_denominator == 0)
    {
        return -1;
    }
    const long long product = static_cast<long long>(p_number) * p_numerator;
    const bool negative = (product < 0) != (p_denominator < 0);
    const long long divisor = std::llabs(static_cast<long long>(p_denominator));
    const long long quotient = (std::llabs(product) + divisor / 2) / divisor;
    if (quotient > INT_MAX)
    {
        return -1;
    }
    return static_cast<int>(negative ? -quotient : quotient);
}

int Font::LogicalHeight(int p_size)
{
    return MulDiv(p_size, DOTS_PER_INCH, POINTS_PER_INCH);
}

int Font::PixelHeight(int p_logicalHeight, int p_displayHeight)
{
    return (p_logicalHeight * p_displayHeight + GLContext::LOGICAL_HEIGHT / 2) / GLContext::LOGICAL_HEIGHT;
}

float Font::LogicalWidth(int p_pixels, int p_displayWidth)
{
    return static_cast<float>(p_pixels) * GLContext::LOGICAL_WIDTH / static_cast<float>(p_displayWidth);
}

size_t Font::PrepareLiteral(const char* p_text, char* p_out, size_t p_outSize)
{
    if (p_out == nullptr || p_outSize == 0)
    {
        return 0;
    }
    size_t length = 0;
    const char* c = p_text;
    while (c != nullptr && *c != '\0' && length + 1 < p_outSize)
    {
        p_out[length++] = *c;
        // A doubled percent sign is how stored texts show one.
        c += (c[0] == '%' && c[1] == '%') ? 2 : 1;
    }
    p_out[length] = '\0';
    return length;
}
