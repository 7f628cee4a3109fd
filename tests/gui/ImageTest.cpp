#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/BmpWriter.h"
#include "engine/draw/Image.h"
#include "engine/draw/Picture.h"
#include "engine/draw/TextureList.h"
#include "engine/draw/TileSet.h"
#include "platform/GL.h"
#include "platform/GLState.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "support/DrawingMode.h"

// Colours in failure messages (internal, so other test files may print
// colours their own way).
static std::ostream& operator<<(std::ostream& p_out, const Rgb& p_colour)
{
    return p_out << "(" << int(p_colour.r) << ", " << int(p_colour.g) << ", " << int(p_colour.b) << ")";
}

namespace
{
const Rgb RED = {255, 0, 0};
const Rgb GREEN_KEY = {0, 255, 0};
const Rgb ALMOST_GREEN = {0, 254, 0};

// A running game window at 1024 x 768 (one logical unit per pixel) with a
// folder of fixture bitmaps. The tests of this suite only draw, so they share
// one application; each test's images die with it and the mode draws nothing
// until the next test gives it a frame.
class ImageTest : public ScratchFolder
{
public:
    static void TearDownTestSuite() { GuiHarness::StopShared(); }

protected:
    ImageTest() : m_harness(GuiHarness::Shared()) {}
    // A harness of the test's own, for the tests that change or stop the window.
    explicit ImageTest(GuiHarness& p_own) : m_harness(p_own), m_ownsApplication(true) {}

    void SetUp() override
    {
        ScratchFolder::SetUp();
        s_draw = nullptr;
        m_harness.SetModeFactory([](int) { return new DrawingMode(&s_draw); });
        ASSERT_TRUE(m_harness.StartOrReset());
        ASSERT_NE(g_textureList, nullptr);
    }

    void TearDown() override
    {
        s_draw = nullptr;
        if (m_ownsApplication && !m_stopped)
        {
            m_harness.Stop();
        }
        ScratchFolder::TearDown();
    }

    std::string Write(const std::string& p_name, const RgbImage& p_image)
    {
        const std::string path = PathOf(p_name);
        EXPECT_TRUE(BmpWriter::Write24(path, p_image));
        return path;
    }

    // Draws one frame with p_draw and keeps it for reading.
    void Frame(std::function<void()> p_draw)
    {
        s_draw = std::move(p_draw);
        ASSERT_TRUE(m_harness.RunPasses(1));
    }

    Rgb PixelAt(int p_x, int p_y)
    {
        const GuiHarness::Pixel pixel = m_harness.ReadPixel(p_x, p_y);
        return Rgb{static_cast<uint8_t>(pixel.r), static_cast<uint8_t>(pixel.g), static_cast<uint8_t>(pixel.b)};
    }

    // What the mode draws; it outlives a test's fixture with the shared
    // application.
    inline static std::function<void()> s_draw;
    GuiHarness& m_harness;
    bool m_ownsApplication = false;
    bool m_stopped = false;
};

// The same window for tests that change the display or stop the application:
// each has an application of its own.
class ImageWindowTest : public ImageTest
{
protected:
    ImageWindowTest() : ImageTest(m_own) {}

    GuiHarness m_own;
};

// Each case draws an opaque red square with a tint alpha; the red that shows
// over black tells whether the alpha test or the blend let it through.
struct TintCase
{
    const char* name;
    bool drawAt; // DrawAt (alpha above 0.7) rather than Draw (above 0.07)
    bool blend;
    uint8_t alpha;
    int expectRed;
};

const TintCase TINT_CASES[] = {
    {"Draw, half alpha shows", false, false, 128, 255},  {"Draw, alpha 20 shows", false, false, 20, 255},
    {"Draw, alpha 10 is cut", false, false, 10, 0},      {"DrawAt, half alpha is cut", true, false, 128, 0},
    {"DrawAt, alpha 178 is cut", true, false, 178, 0},   {"DrawAt, alpha 180 shows", true, false, 180, 255},
    {"Draw blended, half alpha", false, true, 128, 128}, {"DrawAt blended, half alpha", true, true, 128, 128},
};

TEST_F(ImageTest, TintAlphaMeetsTheAlphaTestOrTheBlend)
{
    const std::string path = Write("red.bmp", RgbImage(16, 16, RED));
    std::vector<std::unique_ptr<Image>> images;
    for (const TintCase& c : TINT_CASES)
    {
        images.push_back(std::make_unique<Image>());
        images.back()->Load(path.c_str());
        images.back()->SetAlpha(c.alpha);
    }

    Frame([&] {
        for (size_t i = 0; i < images.size(); ++i)
        {
            const double x = 20.0 + 40.0 * static_cast<double>(i);
            if (TINT_CASES[i].drawAt)
            {
                images[i]->DrawAt(x, 100, 0, TINT_CASES[i].blend);
            }
            else
            {
                glPushMatrix();
                glTranslated(x, 100, 0);
                images[i]->Draw(TINT_CASES[i].blend);
                glPopMatrix();
            }
        }
    });

    for (size_t i = 0; i < images.size(); ++i)
    {
        SCOPED_TRACE(TINT_CASES[i].name);
        const Rgb pixel = PixelAt(28 + 40 * static_cast<int>(i), 108);
        EXPECT_NEAR(pixel.r, TINT_CASES[i].expectRed, 1);
        EXPECT_EQ(pixel.g, 0);
    }
}

TEST_F(ImageTest, PureGreenIsTransparentAndNearGreenIsNot)
{
    RgbImage picture(8, 4, GREEN_KEY);
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 4; x < 8; ++x)
        {
            picture.Set(x, y, ALMOST_GREEN);
        }
    }
    const std::string path = Write("keyed.bmp", picture);
    Image background;
    background.Reset();
    background.SetColor(0, 0, 200, 255);
    Image keyed;
    keyed.Load(path.c_str());

    Frame([&] {
        background.DrawAt(0, 0, 0, false);
        keyed.DrawAt(10, 10, 0, false);
        keyed.DrawAt(10, 50, 0, true);
        glPushMatrix();
        glTranslated(10, 70, 0);
        keyed.Draw(false);
        glPopMatrix();
    });

    for (int top : {10, 50, 70})
    {
        SCOPED_TRACE(top);
        EXPECT_EQ(PixelAt(11, top + 1), (Rgb{0, 0, 200}));
        EXPECT_EQ(PixelAt(16, top + 2), ALMOST_GREEN);
    }
}

// Three pixels make 9 bytes and 3 bytes of padding a row: a loader that
// forgot the padding would shear the picture.
TEST_F(ImageTest, ThreePixelWideBitmapComesOutUndistorted)
{
    RgbImage picture(3, 3);
    const Rgb colours[9] = {{255, 0, 0},   {0, 0, 255},     {255, 255, 0}, {10, 20, 30}, {200, 100, 50},
                            {0, 128, 255}, {255, 255, 255}, {90, 0, 90},   {30, 60, 120}};
    for (int i = 0; i < 9; ++i)
    {
        picture.Set(i % 3, i / 3, colours[i]);
    }
    const std::string path = Write("three.bmp", picture);
    Image image;
    image.Load(path.c_str());
    ASSERT_EQ(image.GetWidth(), 3);
    ASSERT_EQ(image.GetHeight(), 3);

    Frame([&] { image.DrawAt(200, 300, 0, false); });

    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(PixelAt(200 + i % 3, 300 + i / 3), colours[i]) << "pixel " << i;
    }
}

TEST_F(ImageTest, SetSizeStretchesTheTextureAndUntexturedQuadsTakeTheTint)
{
    RgbImage picture(2, 2, RED);
    picture.Set(1, 1, Rgb{0, 0, 255});
    const std::string path = Write("quarters.bmp", picture);
    Image stretched;
    stretched.Load(path.c_str());
    stretched.SetSize(100, 60);
    Image plain;
    plain.Reset();
    plain.SetColor(40, 80, 120, 255);

    Frame([&] {
        stretched.DrawAt(300, 100, 0, false);
        plain.DrawAt(600, 100, 0, false);
    });

    EXPECT_EQ(PixelAt(305, 105), RED);
    EXPECT_EQ(PixelAt(395, 155), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(699, 199), (Rgb{40, 80, 120}));
    EXPECT_EQ(PixelAt(700, 200), (Rgb{0, 0, 0}));
}

// Positive angles turn clockwise on the screen about the top-left corner.
TEST_F(ImageTest, DrawAtTurnsAboutTheTopLeftCorner)
{
    const std::string path = Write("bar.bmp", RgbImage(40, 4, RED));
    Image bar;
    bar.Load(path.c_str());

    Frame([&] { bar.DrawAt(500, 300, 90, false); });

    EXPECT_EQ(PixelAt(498, 330), RED);
    EXPECT_EQ(PixelAt(520, 302), (Rgb{0, 0, 0}));
}

TEST_F(ImageTest, TileSetDrawsItsNumberedTiles)
{
    const Rgb colours[3] = {{255, 0, 0}, {0, 0, 255}, {255, 255, 0}};
    Write("tile098.bmp", RgbImage(8, 8, colours[0]));
    Write("tile099.bmp", RgbImage(8, 8, colours[1]));
    Write("tile100.bmp", RgbImage(8, 8, colours[2]));
    TileSet tiles;
    ASSERT_TRUE(tiles.Load(PathOf("tile098.bmp").c_str(), 3));

    Frame([&] {
        for (unsigned n = 0; n < 3; ++n)
        {
            tiles.GetPicture(n)->DrawAt(static_cast<uint16_t>(100 + 20 * n), 400);
        }
        // A picture's own Draw ignores its position and draws at the origin.
        glPushMatrix();
        glTranslated(100, 450, 0);
        tiles.GetPicture(2)->Draw();
        glPopMatrix();
    });

    for (int n = 0; n < 3; ++n)
    {
        EXPECT_EQ(PixelAt(104 + 20 * n, 404), colours[n]) << "tile " << n;
    }
    EXPECT_EQ(PixelAt(104, 454), colours[2]);
}

// Images of one texture and size draw through one display list; the tint
// stays each image's own, and the list lives while any image uses it.
TEST_F(ImageTest, ImagesOfOneTextureAndSizeShareOneList)
{
    const Rgb white = {255, 255, 255};
    const std::string path = Write("white.bmp", RgbImage(8, 8, white));
    auto red = std::make_unique<Image>();
    red->LoadColored(255, 0, 0, 255, path.c_str());
    auto blue = std::make_unique<Image>();
    blue->LoadColored(0, 0, 255, 255, path.c_str());
    // Another size, and no texture at the same size.
    Image box;
    box.Reset();
    box.SetSize(8, 8);
    box.SetColor(0, 255, 0, 255);
    Image wide;
    wide.Load(path.c_str());
    wide.SetWidth(16);
    const uint32_t shared = blue->GetDisplayList();
    ASSERT_NE(shared, 0u);
    EXPECT_EQ(red->GetDisplayList(), shared);
    EXPECT_NE(wide.GetDisplayList(), shared);
    EXPECT_NE(box.GetDisplayList(), shared);

    // One user gone: the others still draw with the list, and a new image
    // of that texture and size takes it too.
    red.reset();
    auto green = std::make_unique<Image>();
    green->LoadColored(0, 255, 0, 255, path.c_str());
    EXPECT_EQ(green->GetDisplayList(), shared);
    Frame([&] {
        blue->DrawAt(100, 100, 0, false);
        green->DrawAt(120, 100, 0, false);
        wide.DrawAt(140, 100, 0, false);
        box.DrawAt(180, 100, 0, false);
    });
    EXPECT_EQ(PixelAt(104, 104), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(124, 104), (Rgb{0, 255, 0}));
    EXPECT_EQ(PixelAt(154, 104), white);
    EXPECT_EQ(PixelAt(157, 104), (Rgb{0, 0, 0}));
    EXPECT_EQ(PixelAt(184, 104), (Rgb{0, 255, 0}));
    EXPECT_EQ(PixelAt(189, 104), (Rgb{0, 0, 0}));

    // The last user gone, the list is deleted.
    blue.reset();
    EXPECT_EQ(glIsList(shared), GL_TRUE);
    green.reset();
    EXPECT_EQ(glIsList(shared), GL_FALSE);
}

// Pixels of every colour, none of them the colour key, from a fixed seed.
RgbImage Noise(int p_width, int p_height, unsigned p_seed)
{
    std::mt19937 random(p_seed);
    RgbImage picture(p_width, p_height);
    for (int y = 0; y < p_height; ++y)
    {
        for (int x = 0; x < p_width; ++x)
        {
            Rgb colour{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
            if (colour == GREEN_KEY)
            {
                colour.g = 254;
            }
            picture.Set(x, y, colour);
        }
    }
    return picture;
}

// How an image was drawn before opaque textures skipped the alpha test and
// the blend: always the one or the other.
void DrawWithTestOrBlend(const Image& p_image, uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha,
                         bool p_blend, float p_threshold)
{
    if (p_blend)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    else
    {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, p_threshold);
    }
    glColor4ub(p_red, p_green, p_blue, p_alpha);
    glCallList(p_image.GetDisplayList());
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
}

// An opaque texture under an opaque tint draws without the alpha test and
// the blend, and one whose texels fall one on each pixel without filter or
// tint; the frame must be the one the test, the blend, the linear filter and
// the tint drew, bit for bit: texel for pixel, stretched, turned, at
// fractions of a pixel, tinted, over a busy background; images with
// transparent texels or a translucent tint keep the test or the blend.
TEST_F(ImageTest, OpaqueImagesDrawTheSamePixelsWithoutTestOrBlend)
{
    const std::string noisePath = Write("noise.bmp", Noise(96, 64, 7));
    RgbImage keyedPicture = Noise(96, 64, 8);
    for (int y = 0; y < 64; ++y)
    {
        for (int x = 0; x < 96; x += 1 + y % 3)
        {
            keyedPicture.Set(x, y, GREEN_KEY);
        }
    }
    const std::string keyedPath = Write("keyed_noise.bmp", keyedPicture);
    Image background;
    background.Load(Write("ground.bmp", Noise(64, 48, 9)).c_str());
    background.SetSize(1024, 768);
    ASSERT_TRUE(background.GetTexture()->m_opaque);

    struct Case
    {
        const char* file;
        int width, height; // 0: the texture's size
        uint8_t red, green, blue, alpha;
        double x, y, angle;
        bool drawAt, blend;
    };
    const Case cases[] = {
        {"noise", 0, 0, 255, 255, 255, 255, 20, 20, 0, true, false},
        {"noise", 0, 0, 255, 255, 255, 255, 140, 20, 0, true, true},
        {"noise", 0, 0, 255, 255, 255, 255, 260, 20, 0, false, false},
        {"noise", 0, 0, 255, 255, 255, 255, 380, 20, 0, false, true},
        {"noise", 0, 0, 200, 90, 40, 255, 500.5, 20.25, 0, true, true},
        {"noise", 250, 130, 255, 255, 255, 255, 620.3, 10.7, 0, true, false},
        {"noise", 250, 130, 255, 255, 255, 255, 20.6, 200.4, 0, true, true},
        {"noise", 33, 17, 255, 255, 255, 255, 300, 200, 0, true, true},
        {"noise", 0, 0, 255, 255, 255, 255, 500, 200, 30, true, false},
        {"noise", 0, 0, 120, 255, 60, 255, 700, 200, 123.4, true, true},
        {"noise", 0, 0, 255, 255, 255, 200, 20, 400, 0, true, true},
        {"noise", 0, 0, 255, 255, 255, 200, 140, 400, 0, true, false},
        {"noise", 0, 0, 255, 255, 255, 60, 260, 400, 0, false, false},
        {"keyed", 0, 0, 255, 255, 255, 255, 380, 400, 0, true, false},
        {"keyed", 0, 0, 255, 255, 255, 255, 500, 400, 0, true, true},
        {"keyed", 0, 0, 255, 255, 255, 255, 620, 400, 0, false, false},
        {"keyed", 200, 150, 255, 255, 255, 255, 740.5, 400.5, 15, true, false},
        {"noise", 0, 0, 255, 255, 255, 255, 400, 600, 0, false, true},
        {"noise", 0, 0, 255, 255, 255, 255, 520, 600.5, 0, true, false},
        {"noise", 0, 0, 255, 255, 255, 255, 640.0001, 600, 0, true, false},
        {nullptr, 60, 40, 30, 160, 220, 255, 20, 600, 0, true, false},
        {nullptr, 60, 40, 30, 160, 220, 255, 140, 600, 10, true, true},
        {nullptr, 60, 40, 30, 160, 220, 128, 260, 600, 0, true, true},
    };
    std::vector<std::unique_ptr<Image>> images;
    for (const Case& c : cases)
    {
        images.push_back(std::make_unique<Image>());
        Image& image = *images.back();
        if (c.file == nullptr)
        {
            image.Reset();
        }
        else
        {
            image.Load((std::string(c.file) == "noise" ? noisePath : keyedPath).c_str());
        }
        if (c.width != 0)
        {
            image.SetSize(c.width, c.height);
        }
        image.SetColor(c.red, c.green, c.blue, c.alpha);
    }
    ASSERT_TRUE(images[0]->GetTexture()->m_opaque);
    ASSERT_FALSE(images[13]->GetTexture()->m_opaque);

    const auto draw = [&](bool p_before) {
        DrawWithTestOrBlend(background, 255, 255, 255, 255, false, 0.7f);
        for (size_t i = 0; i < images.size(); ++i)
        {
            const Case& c = cases[i];
            glPushMatrix();
            glTranslated(c.x, c.y, 0);
            glRotated(c.angle, 0, 0, 1);
            if (p_before)
            {
                DrawWithTestOrBlend(*images[i], c.red, c.green, c.blue, c.alpha, c.blend, c.drawAt ? 0.7f : 0.07f);
            }
            else if (c.drawAt)
            {
                images[i]->DrawAt(0, 0, 0, c.blend);
            }
            else
            {
                images[i]->Draw(c.blend);
            }
            glPopMatrix();
        }
    };
    // Keyed texels (rows 0 and 63 are keyed all along) show the ground.
    const int keyedPoints[][2] = {{390, 400}, {390, 463}, {630, 400}, {630, 463}};
    Frame([&] { DrawWithTestOrBlend(background, 255, 255, 255, 255, false, 0.7f); });
    std::vector<Rgb> ground;
    for (const auto& point : keyedPoints)
    {
        ground.push_back(PixelAt(point[0], point[1]));
    }
    Frame([&] { draw(true); });
    const std::vector<uint8_t> before = m_harness.ReadFrame();
    Frame([&] { draw(false); });
    const std::vector<uint8_t> after = m_harness.ReadFrame();
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(before == after);
    for (size_t i = 0; i < ground.size(); ++i)
    {
        EXPECT_EQ(PixelAt(keyedPoints[i][0], keyedPoints[i][1]), ground[i]) << "keyed point " << i;
    }
    EXPECT_FALSE(GLState::IsAlive() && (glIsEnabled(GL_BLEND) || glIsEnabled(GL_ALPHA_TEST)));
}

// A level compiles its tiles into display lists when it loads and draws them
// every frame under the camera's matrix of that frame: turned, or between
// pixels, the tiles are filtered as an image drawn the long way is, whatever
// the matrix was when the list was made (there, one texel to a pixel).
TEST_F(ImageTest, ImagesInADisplayListDrawAsTheLongWayUnderTheLaterMatrix)
{
    Image tile;
    tile.Load(Write("tile.bmp", Noise(32, 32, 5)).c_str());
    ASSERT_TRUE(tile.GetTexture()->m_opaque);
    GLuint list = 0;
    Frame([&] {
        list = glGenLists(1);
        glNewList(list, GL_COMPILE);
        for (int i = 0; i < 4; ++i)
            tile.DrawAt(32.0 * i, 32.0 * (i % 2), 0, false);
        glEndList();
    });
    ASSERT_NE(list, 0u);
    struct View
    {
        double x, y, angle;
    };
    for (const View view : {View{100, 100, 0}, View{300.5, 120.25, 0}, View{600, 300, 17}})
    {
        SCOPED_TRACE(view.angle);
        const auto draw = [&](bool p_list) {
            glPushMatrix();
            glTranslated(view.x, view.y, 0);
            glRotated(view.angle, 0, 0, 1);
            for (int i = 0; i < 4 && !p_list; ++i)
            {
                glPushMatrix();
                glTranslated(32.0 * i, 32.0 * (i % 2), 0);
                DrawWithTestOrBlend(tile, 255, 255, 255, 255, false, 0.7f);
                glPopMatrix();
            }
            if (p_list)
                glCallList(list);
            glPopMatrix();
        };
        Frame([&] { draw(false); });
        const std::vector<uint8_t> longWay = m_harness.ReadFrame();
        Frame([&] { draw(true); });
        ASSERT_FALSE(longWay.empty());
        EXPECT_TRUE(m_harness.ReadFrame() == longWay);
    }
    glDeleteLists(list, 1);
}

// After a display change every texture and display list is rebuilt without
// its owner's help, and the same frame draws the same picture.
TEST_F(ImageWindowTest, DisplayChangeRebuildsTexturesAndImages)
{
    RgbImage picture(4, 4, RED);
    picture.Set(0, 0, GREEN_KEY);
    picture.Set(3, 3, Rgb{0, 0, 255});
    const std::string path = Write("ship.bmp", picture);
    Image ship;
    ship.Load(path.c_str());
    Image big;
    big.Load(path.c_str());
    big.SetSize(64, 64);
    big.SetAlpha(200);
    Image box;
    box.Reset();
    box.SetColor(0, 200, 0, 255);
    box.SetSize(30, 20);
    Image never;

    const auto draw = [&] {
        ship.DrawAt(100, 100, 0, false);
        big.DrawAt(300, 100, 0, true);
        box.DrawAt(500, 100, 0, false);
    };
    const int points[][2] = {{100, 100}, {103, 103}, {101, 101}, {300, 100},
                             {340, 140}, {360, 160}, {510, 110}, {531, 121}};
    const auto sample = [&] {
        std::vector<Rgb> pixels;
        for (const auto& point : points)
        {
            pixels.push_back(PixelAt(point[0], point[1]));
        }
        return pixels;
    };

    Frame(draw);
    const std::vector<Rgb> before = sample();
    EXPECT_EQ(before[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(before[1], (Rgb{0, 0, 255}));

    for (const auto& size : {std::pair<uint16_t, uint16_t>{800, 600}, {1024, 768}})
    {
        SCOPED_TRACE(size.first);
        // The test display keeps its own size, so the frame must come back
        // pixel for pixel.
        m_harness.App().ChangeResolution(size.first, size.second);
        // Every file that loads has a texture of the new context (files the
        // game itself asked for may be missing here).
        for (const auto& [name, record] : g_textureList->GetRecords())
        {
            if (record->m_width == 0)
            {
                continue;
            }
            EXPECT_NE(record->m_textureName, 0u) << *record->m_fileName;
            EXPECT_EQ(glIsTexture(record->m_textureName), GL_TRUE) << *record->m_fileName;
        }
        for (const Image* image : {&ship, &big, &box, &never})
        {
            EXPECT_NE(image->GetDisplayList(), 0u);
            EXPECT_EQ(glIsList(image->GetDisplayList()), GL_TRUE);
        }
        EXPECT_EQ(big.GetWidth(), 64);
        EXPECT_EQ(big.GetAlpha(), 200);
        Frame(draw);
        EXPECT_EQ(sample(), before);
    }
}

// Images outlive the window: after it is gone they neither draw nor call
// OpenGL, and they can still be deleted.
TEST_F(ImageWindowTest, ImagesOutliveTheWindow)
{
    const std::string path = Write("late.bmp", RgbImage(4, 4, RED));
    auto image = std::make_unique<Image>();
    image->Load(path.c_str());
    EXPECT_NE(image->GetDisplayList(), 0u);

    m_harness.Stop();
    m_stopped = true;
    EXPECT_EQ(g_textureList, nullptr);
    EXPECT_EQ(image->GetDisplayList(), 0u);
    EXPECT_TRUE(image->Draw(true));
    EXPECT_TRUE(image->DrawAt(1, 2, 3, false));
    image->SetSize(8, 8);
    EXPECT_EQ(image->GetDisplayList(), 0u);
    // Its texture record went with the window's texture list.
    EXPECT_EQ(image->GetTexture(), nullptr);
    image->RestoreSize();

    // The next window of the process gives it its texture and list again.
    ASSERT_TRUE(m_harness.Start());
    m_stopped = false;
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_NE(image->GetDisplayList(), 0u);
    EXPECT_EQ(image->GetWidth(), 8);
    Frame([&] { image->DrawAt(10, 10, 0, false); });
    EXPECT_EQ(PixelAt(14, 14), RED);
    image.reset();
}
}
