#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"
#include "platform/FontRasterizer.h"
#include "platform/GL.h"
#include "support/GuiHarness.h"

namespace
{
// Where a text left ink on the screen, in window pixels from the top left,
// and how far the raster position moved while it was drawn.
struct Drawn
{
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    int inkPixels = 0;
    bool onlyRed = true;
    float penMove = 0.0f;
};

// Texts as the game drew them before its glyphs came from one texture: one
// glBitmap display list per character, called at the raster position of the
// text's baseline, with the same blending. The glyphs come from the same
// rasteriser at the same pixel height, so a font must put every pixel where
// these put it.
class BitmapText
{
public:
    BitmapText(const char* p_face, int p_size, int p_flags, int p_displayHeight)
        : m_height(Font::LogicalHeight(p_size)), m_listBase(glGenLists(256))
    {
        FontRasterizer rasterizer;
        EXPECT_TRUE(rasterizer.Open(p_face, Font::PixelHeight(m_height, p_displayHeight), p_flags));
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const GLubyte noInk = 0;
        FontRasterizer::Glyph glyph;
        for (int code = 0; code < 256; ++code)
        {
            rasterizer.Render(static_cast<unsigned char>(code), glyph);
            glNewList(m_listBase + code, GL_COMPILE);
            glBitmap(glyph.width, glyph.height, static_cast<GLfloat>(glyph.originX),
                     static_cast<GLfloat>(glyph.originY), static_cast<GLfloat>(glyph.advance), 0.0f,
                     glyph.bits.empty() ? &noInk : glyph.bits.data());
            glEndList();
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
    ~BitmapText() { glDeleteLists(m_listBase, 256); }
    BitmapText(const BitmapText&) = delete;
    BitmapText& operator=(const BitmapText&) = delete;

    void Print(int p_x, int p_y, const char* p_text) const
    {
        char shown[Font::MAX_TEXT_LENGTH + 1];
        const size_t length = Font::PrepareLiteral(p_text, shown, sizeof(shown));
        glRasterPos2i(p_x, p_y + m_height);
        glPushAttrib(GL_ENABLE_BIT | GL_LIST_BIT);
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glListBase(m_listBase);
        glCallLists(static_cast<GLsizei>(length), GL_UNSIGNED_BYTE, shown);
        glBlendFunc(GL_ONE, GL_ZERO);
        glPopAttrib();
    }

private:
    int m_height;
    GLuint m_listBase;
};

// The whole back buffer, as RGBA rows bottom-up.
std::vector<unsigned char> ReadFrame(int p_width, int p_height)
{
    glFinish();
    std::vector<unsigned char> pixels(static_cast<size_t>(p_width) * p_height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, p_width, p_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// A background of many colours and alphas, so that blending shows: blocks
// of one colour each (a colour interpolated across a shape may be rounded
// differently by the renderer from one frame to the next).
void DrawBackground()
{
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glClearColor(0.1f, 0.2f, 0.3f, 0.4f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_QUADS);
    for (int y = 0; y < 768; y += 16)
    {
        for (int x = 0; x < 1024; x += 16)
        {
            const int shade = (x * 7 + y * 13) / 16;
            glColor4ub(static_cast<GLubyte>(shade * 37), static_cast<GLubyte>(shade * 11),
                       static_cast<GLubyte>(255 - shade * 5), static_cast<GLubyte>(shade * 23));
            glVertex2i(x, y);
            glVertex2i(x + 16, y);
            glVertex2i(x + 16, y + 16);
            glVertex2i(x, y + 16);
        }
    }
    glEnd();
}

// Drawing with the real application's fonts. The tests only draw, so the
// suite shares one application.
class FontDrawTest : public ::testing::Test
{
public:
    static void TearDownTestSuite() { GuiHarness::StopShared(); }

protected:
    FontDrawTest() : m_harness(GuiHarness::Shared()) {}
    // A harness of the test's own, for the tests of the start-up fonts and of
    // a display change.
    explicit FontDrawTest(GuiHarness& p_own) : m_harness(p_own), m_ownsApplication(true) {}

    void SetUp() override
    {
        ASSERT_TRUE(m_harness.StartOrReset());
        m_pFont = g_fontList.Get("Tahoma", 24, Font::BOLD);
        ASSERT_NE(m_pFont, nullptr);
    }

    void TearDown() override
    {
        g_fontList.Release(m_pFont);
        if (m_ownsApplication)
            m_harness.Stop();
    }

    // Clears the frame, draws p_text in red with p_print at (p_x, p_y) and
    // reads back where it landed.
    template <typename PrintFunction>
    Drawn Draw(int p_x, int p_y, PrintFunction p_print)
    {
        const int width = m_harness.App().GetWidth();
        const int height = m_harness.App().GetHeight();
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4d(1.0, 0.0, 0.0, 1.0);

        Drawn drawn;
        EXPECT_TRUE(m_pFont->SetRasterPos(p_x, p_y));
        GLfloat start[4] = {0, 0, 0, 0};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, start);
        EXPECT_TRUE(p_print());
        GLfloat end[4] = {0, 0, 0, 0};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, end);
        drawn.penMove = end[0] - start[0];
        glFinish();

        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (int row = 0; row < height; ++row)
        {
            for (int x = 0; x < width; ++x)
            {
                const unsigned char* pixel = &pixels[(static_cast<size_t>(row) * width + x) * 4];
                if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0)
                {
                    continue;
                }
                const int y = height - 1 - row;
                drawn.left = std::min(drawn.left, x);
                drawn.right = std::max(drawn.right, x);
                drawn.top = std::min(drawn.top, y);
                drawn.bottom = std::max(drawn.bottom, y);
                ++drawn.inkPixels;
                drawn.onlyRed = drawn.onlyRed && pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 0;
            }
        }
        return drawn;
    }

    Drawn DrawText(int p_x, int p_y, const char* p_text)
    {
        return Draw(p_x, p_y, [&] { return m_pFont->Print(p_x, p_y, p_text); });
    }

    // A logical x extent in window pixels.
    float ToPixels(float p_logical) { return p_logical * m_harness.App().GetWidth() / 1024.0f; }

    int PixelRow(int p_logicalY)
    {
        int px = 0;
        int py = 0;
        m_harness.LogicalToPixel(0, p_logicalY, &px, &py);
        return py;
    }

    GuiHarness& m_harness;
    bool m_ownsApplication = false;
    Font* m_pFont = nullptr;
};

class FontWindowTest : public FontDrawTest
{
protected:
    FontWindowTest() : FontDrawTest(m_own) {}

    GuiHarness m_own;
};
} // namespace

TEST_F(FontDrawTest, TextHangsFromItsTopLeftCorner)
{
    // Capitals stand on the baseline, one font height below y.
    const Drawn drawn = DrawText(100, 200, "HEH");
    ASSERT_GT(drawn.inkPixels, 0);
    EXPECT_TRUE(drawn.onlyRed);
    EXPECT_GE(drawn.left, 100);
    EXPECT_LE(drawn.left, 104);
    EXPECT_GE(drawn.top, 200);
    EXPECT_EQ(drawn.bottom, 200 + m_pFont->GetHeight() - 1);
}

TEST_F(FontDrawTest, MeasuredWidthIsTheDrawnWidth)
{
    const char* texts[] = {
        "HEH", "Start New Campaign", "Weapons: 3 / Missiles", "caf\xE9 \x80 1000", "iiiiiiiiiiiiiiiiii", "WWWWWWWW"};
    for (const char* text : texts)
    {
        const Drawn drawn = DrawText(40, 300, text);
        const float measured = ToPixels(m_pFont->GetTextWidth(text));
        EXPECT_NEAR(drawn.penMove, measured, 1.0f) << text;
        // The ink fills the measured box, give or take the side bearings.
        EXPECT_GE(drawn.left, 40 - 1) << text;
        EXPECT_LE(drawn.right, 40 + static_cast<int>(measured) + 1) << text;
        EXPECT_GT(drawn.right - drawn.left, static_cast<int>(measured * 0.8f)) << text;
    }
}

TEST_F(FontDrawTest, StoredTextsAreDrawnLiterally)
{
    struct Case
    {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"100%%", "100%"},
        {"%s %d %n", "%s %d %n"},
        {"Ace %x pilot", "Ace %x pilot"},
    };
    for (const Case& c : cases)
    {
        const Drawn drawn = DrawText(40, 300, c.stored);
        EXPECT_NEAR(drawn.penMove, ToPixels(m_pFont->GetTextWidth(c.shown)), 1.0f) << c.stored;
    }
    const Drawn formatted = Draw(40, 300, [&] { return m_pFont->PrintFormatted(40, 300, "$%d", 2500); });
    EXPECT_NEAR(formatted.penMove, ToPixels(m_pFont->GetTextWidth("$2500")), 1.0f);
}

TEST_F(FontDrawTest, LongTextsAreCutAtTheBuffer)
{
    const std::string text(3000, 'e');
    const float cutWidth = ToPixels(Font::MAX_TEXT_LENGTH * m_pFont->GetCharWidth('e'));
    const Drawn literal = DrawText(0, 300, text.c_str());
    EXPECT_NEAR(literal.penMove, cutWidth, 1.0f);
    const Drawn formatted = Draw(0, 300, [&] { return m_pFont->PrintFormatted(0, 300, "%s!", text.c_str()); });
    EXPECT_NEAR(formatted.penMove, cutWidth, 1.0f);
}

TEST_F(FontDrawTest, ColouredTextKeepsItsColour)
{
    const Drawn drawn = Draw(300, 100, [&] { return m_pFont->PrintColored(0.0, 1.0, 0.0, 1.0, 300, 100, "Go"); });
    EXPECT_GT(drawn.inkPixels, 0);
    EXPECT_FALSE(drawn.onlyRed);
    GLfloat colour[4] = {0, 0, 0, 0};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.0f);
    EXPECT_FLOAT_EQ(colour[1], 1.0f);
}

TEST_F(FontDrawTest, AnEmptyTextDrawsNothing)
{
    const Drawn drawn = DrawText(100, 100, "");
    EXPECT_EQ(drawn.inkPixels, 0);
    EXPECT_FLOAT_EQ(drawn.penMove, 0.0f);
}

TEST_F(FontDrawTest, GlyphsLandOnTheSamePixelsAsBitmaps)
{
    const int width = m_harness.App().GetWidth();
    const int height = m_harness.App().GetHeight();
    struct Face
    {
        const char* face;
        int size;
        int flags;
    };
    // The game's fonts, a face no system has, and the drawn styles.
    const Face faces[] = {{"Arial", 12, 0},
                          {"Ariel", 14, 0},
                          {"Tahoma", 12, 0},
                          {"Tahoma", 12, Font::BOLD},
                          {"Tahoma", 14, 0},
                          {"Tahoma", 14, Font::BOLD},
                          {"Tahoma", 20, 0},
                          {"Tahoma", 24, Font::BOLD},
                          {"MS Sans Serif", 10, Font::ITALIC | Font::UNDERLINE},
                          {"Arial", 16, Font::STRIKE_OUT}};
    struct Place
    {
        int x;
        int y;
        // A shift of the whole drawing, for raster positions between pixels.
        float shiftX;
        float shiftY;
    };
    // Inside; cut by each edge; starting off the window (nothing drawn); on
    // whole pixels, between them, and just short of the next one.
    const Place places[] = {{20, 30, 0.0f, 0.0f},    {400, 200, 0.5f, 0.25f}, {300, 500, 0.99995f, 0.9999f},
                            {950, 100, 0.0f, 0.0f},  {600, 745, 0.3f, 0.7f},  {100, -12, 0.0f, 0.0f},
                            {0, 300, 0.0f, 0.0f},    {-3, 300, 0.0f, 0.0f},   {0, 400, -0.25f, 0.0f},
                            {1023, 600, 0.0f, 0.0f}, {200, 767, 0.0f, 0.0f},  {500, 100, -0.6f, -0.4f}};
    struct Ink
    {
        double red, green, blue, alpha;
    };
    const Ink inks[] = {{1.0, 1.0, 1.0, 1.0}, {0.2, 0.9, 0.4, 1.0}, {1.0, 0.5, 0.0, 0.5}, {0.3, 0.3, 1.0, 0.0}};
    std::string everyCode;
    for (int code = 1; code < 256; ++code)
        everyCode += static_cast<char>(code);
    // Empty, plain, stored percent signs, codes the code page leaves
    // undefined and codes past ASCII, and every code.
    const char* texts[] = {"",
                           "Insufficient Funds! 0123456789",
                           "100%% $2500 %s",
                           "\x81\x8D\x8F\x90\x9D",
                           "caf\xE9 \x80 \xFF\xC6\xDF",
                           everyCode.c_str()};

    for (const Face& face : faces)
    {
        Font* font = g_fontList.Get(face.face, face.size, face.flags);
        ASSERT_TRUE(font->HasGlyphs()) << face.face;
        const BitmapText reference(face.face, face.size, face.flags, height);
        for (const Place& place : places)
        {
            std::vector<unsigned char> frames[2];
            for (int pass = 0; pass < 2; ++pass)
            {
                DrawBackground();
                glMatrixMode(GL_MODELVIEW);
                glPushMatrix();
                glTranslatef(place.shiftX, place.shiftY, 0.0f);
                int line = 0;
                for (const char* text : texts)
                {
                    const Ink& ink = inks[line % std::size(inks)];
                    glColor4d(ink.red, ink.green, ink.blue, ink.alpha);
                    const int y = place.y + line * font->GetHeight() / 2;
                    if (pass == 0)
                        reference.Print(place.x, y, text);
                    else
                        font->Print(place.x, y, text);
                    ++line;
                }
                glPopMatrix();
                frames[pass] = ReadFrame(width, height);
            }
            size_t differing = 0;
            size_t first = 0;
            for (size_t i = 0; i < frames[0].size(); ++i)
            {
                if (frames[0][i] != frames[1][i] && differing++ == 0)
                    first = i / 4;
            }
            EXPECT_EQ(differing, 0u) << face.face << " " << face.size << " at (" << place.x << " + " << place.shiftX
                                     << ", " << place.y << " + " << place.shiftY << "): first at pixel ("
                                     << first % width << ", " << first / width << ") from the bottom left";
        }
        g_fontList.Release(font);
    }
}

TEST_F(FontDrawTest, TextLeavesTheDrawingStateAsItWas)
{
    // What later drawing depends on: texturing, the bound texture and how it
    // is combined, blending and its factors, the matrices and their mode.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(3.0f, 4.0f, 0.0f);
    GLfloat modelView[16];
    GLfloat projection[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);

    EXPECT_TRUE(m_pFont->PrintColored(0.5, 0.25, 1.0, 0.75, 100, 100, "State"));

    GLint bound = 0;
    GLint environment = 0;
    GLint matrixMode = 0;
    GLint source = 0;
    GLint destination = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &environment);
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(static_cast<GLuint>(bound), texture);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(environment, GL_REPLACE);
    EXPECT_EQ(matrixMode, GL_MODELVIEW);
    // Text has always left blending's factors at "off".
    EXPECT_EQ(source, GL_ONE);
    EXPECT_EQ(destination, GL_ZERO);
    GLfloat after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    EXPECT_TRUE(std::equal(after, after + 16, modelView));
    glGetFloatv(GL_PROJECTION_MATRIX, after);
    EXPECT_TRUE(std::equal(after, after + 16, projection));
    GLfloat colour[4] = {0, 0, 0, 0};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[2], 1.0f);
    EXPECT_FLOAT_EQ(colour[3], 0.75f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &texture);
}

TEST_F(FontWindowTest, StartUpFontsAreBuiltInTheContext)
{
    const char* faces[] = {"Arial", "Tahoma"};
    for (const char* face : faces)
    {
        Font* font = g_fontList.Get(face, 12, 0);
        EXPECT_TRUE(font->HasGlyphs()) << face;
        EXPECT_EQ(font->GetHeight(), 16) << face;
        g_fontList.Release(font);
    }
}

TEST_F(FontWindowTest, FontsAreRebuiltAfterADisplayChange)
{
    Font* const before = m_pFont;
    m_harness.App().ChangeResolution(800, 600);
    const int height = m_harness.App().GetHeight();
    ASSERT_GT(height, 0);

    // The same font object, with lists in the new context.
    EXPECT_EQ(g_fontList.Get("tahoma", 24, Font::BOLD), before);
    g_fontList.Release(before);
    ASSERT_TRUE(m_pFont->HasGlyphs());
    EXPECT_EQ(m_pFont->GetHeight(), 32);

    // Glyphs sized for the display the change gave (the test display may
    // offer only one mode): an H as tall as the face makes it at that pixel
    // height, standing on the scaled baseline.
    FontRasterizer rasterizer;
    ASSERT_TRUE(rasterizer.Open("Tahoma", Font::PixelHeight(32, height), Font::BOLD));
    FontRasterizer::Glyph h;
    ASSERT_TRUE(rasterizer.Render('H', h));

    const Drawn drawn = DrawText(100, 200, "H");
    ASSERT_GT(drawn.inkPixels, 0);
    EXPECT_EQ(drawn.bottom - drawn.top + 1, h.height);
    EXPECT_NEAR(drawn.bottom, PixelRow(200 + 32) - 1, 1);
    EXPECT_NEAR(drawn.penMove, ToPixels(m_pFont->GetCharWidth('H')), 1.0f);
    EXPECT_EQ(static_cast<int>(drawn.penMove), h.advance);
}

TEST_F(FontDrawTest, AnUnusedFontGivesBackItsGlyphsAndDrawsAlikeWhenAskedAgain)
{
    Font* const unused = g_fontList.Get("Arial", 18, Font::ITALIC);
    const Drawn before = Draw(40, 60, [&] { return unused->Print(40, 60, "Given back"); });
    ASSERT_GT(before.inkPixels, 0);
    g_fontList.Release(unused);

    g_fontList.ReleaseUnused();
    EXPECT_FALSE(unused->HasGlyphs());
    // A font in use keeps its glyphs.
    EXPECT_TRUE(m_pFont->HasGlyphs());

    // The same font object, built again, puts the same ink in the same place.
    ASSERT_EQ(g_fontList.Get("arial", 18, Font::ITALIC), unused);
    ASSERT_TRUE(unused->HasGlyphs());
    const Drawn after = Draw(40, 60, [&] { return unused->Print(40, 60, "Given back"); });
    g_fontList.Release(unused);
    EXPECT_EQ(std::tie(after.left, after.top, after.right, after.bottom, after.inkPixels),
              std::tie(before.left, before.top, before.right, before.bottom, before.inkPixels));
    EXPECT_FLOAT_EQ(after.penMove, before.penMove);
}
