#include "engine/font.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/Assert.h"
#include "platform/FontRasterizer.h"
#include "platform/GL.h"
#include "platform/GLState.h"

namespace
{
constexpr int CHARACTER_COUNT = 256;

// Fonts are sized for the dots per inch the game's layout was made at.
constexpr int DOTS_PER_INCH = 96;
constexpr int POINTS_PER_INCH = 72;

// What an inkless character (a space) hands glBitmap: some drivers drop a
// bitmap call without data from a display list, and the pen with it.
const GLubyte NO_INK = 0;

// One text buffer for every font: drawing allocates nothing per frame.
char s_text[Font::MAX_TEXT_LENGTH + 1];

// The display size fonts are built for: the window's, or the logical size
// while there is no window yet.
void GetDisplaySize(int& p_width, int& p_height)
{
    p_width = Application::SCREEN_WIDTH;
    p_height = Application::SCREEN_HEIGHT;
    if (g_app != nullptr && g_app->GetWidth() > 0 && g_app->GetHeight() > 0)
    {
        p_width = g_app->GetWidth();
        p_height = g_app->GetHeight();
    }
}
} // namespace

Font::Font() : m_listBase(0), m_height(0), m_charWidths{}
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

bool Font::Create(const char* p_typeFace, int p_size, int p_flags)
{
    if (p_typeFace == nullptr)
    {
        return false;
    }
    int displayWidth = 0;
    int displayHeight = 0;
    GetDisplaySize(displayWidth, displayHeight);

    const int height = LogicalHeight(p_size);
    FontRasterizer rasterizer;
    if (!rasterizer.Open(p_typeFace, PixelHeight(height, displayHeight), p_flags))
    {
        return false;
    }
    m_height = height;

    // The widths are wanted even without a context (layout is measured
    // before the first frame), so they are taken while the lists are built.
    const GLuint listBase = GLState::IsAlive() ? glGenLists(CHARACTER_COUNT) : 0;
    if (listBase != 0)
    {
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    }
    FontRasterizer::Glyph glyph;
    for (int code = 0; code < CHARACTER_COUNT; ++code)
    {
        rasterizer.Render(static_cast<unsigned char>(code), glyph);
        m_charWidths[code] = LogicalWidth(glyph.advance, displayWidth);
        if (listBase != 0)
        {
            glNewList(listBase + code, GL_COMPILE);
            glBitmap(glyph.width, glyph.height, static_cast<GLfloat>(glyph.originX),
                     static_cast<GLfloat>(glyph.originY), static_cast<GLfloat>(glyph.advance), 0.0f,
                     glyph.bits.empty() ? &NO_INK : glyph.bits.data());
            glEndList();
        }
    }
    if (listBase == 0)
    {
        return false;
    }
    glPopClientAttrib();

    Destroy();
    m_listBase = listBase;
    return true;
}

void Font::Destroy()
{
    // Lists die with their context; after it is gone there is nothing to free.
    if (m_listBase != 0 && GLState::IsAlive())
    {
        glDeleteLists(m_listBase, CHARACTER_COUNT);
    }
    m_listBase = 0;
}

bool Font::HasLists() const
{
    // Lists of a context that is gone are not there to call.
    return m_listBase != 0 && GLState::IsAlive();
}

bool Font::Print(int p_x, int p_y, const char* p_text)
{
    if (!HasLists() || p_text == nullptr)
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
    if (!HasLists() || p_format == nullptr)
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
    if (!HasLists())
    {
        return false;
    }
    glRasterPos2i(p_x, p_y + m_height);
    return true;
}

bool Font::DrawBuffer(int p_x, int p_y, size_t p_length)
{
    SetRasterPos(p_x, p_y);
    glPushAttrib(GL_ENABLE_BIT | GL_LIST_BIT);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glListBase(m_listBase);
    glCallLists(static_cast<GLsizei>(p_length), GL_UNSIGNED_BYTE, s_text);
    // The blend function is not part of the saved state; everything else
    // draws with blending off, which this factor pair stands for.
    glBlendFunc(GL_ONE, GL_ZERO);
    glPopAttrib();
    return true;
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
    return (p_logicalHeight * p_displayHeight + Application::SCREEN_HEIGHT / 2) / Application::SCREEN_HEIGHT;
}

float Font::LogicalWidth(int p_pixels, int p_displayWidth)
{
    return static_cast<float>(p_pixels) * Application::SCREEN_WIDTH / static_cast<float>(p_displayWidth);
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
