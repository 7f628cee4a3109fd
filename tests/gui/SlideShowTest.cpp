#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/BmpWriter.h"
#include "frontend/SlideShowMode.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"

namespace
{
namespace fs = std::filesystem;

constexpr int MENUS = 0;
constexpr int LOGOS = 3;
constexpr double FRAME = 0.5;

// Each slide is a plain colour, smaller than the screen, so a pixel tells
// which slide shows, how far it has faded, and where it was drawn.
constexpr int SLIDE_WIDTH = 200;
constexpr int SLIDE_HEIGHT = 100;
const Rgb LOGO_COLOURS[] = {{255, 0, 0}, {0, 0, 255}};
const Rgb CREDITS_COLOURS[] = {{255, 255, 255}, {255, 0, 255}, {0, 255, 255}};

// The slide pictures in a data folder of their own (the working folder for
// one test), a harness whose first mode is a slide show, and the mode codes
// the application asked for after it.
class SlideShowTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        fs::create_directories("art/menu");
        fs::create_directories("art/credits");
        WriteSlide("art/menu/oakhurst_logo.bmp", LOGO_COLOURS[0]);
        WriteSlide("art/menu/tallow_forge.bmp", LOGO_COLOURS[1]);
        for (int i = 0; i < 3; ++i)
            WriteSlide("art/credits/credits" + std::to_string(i + 1) + ".bmp", CREDITS_COLOURS[i]);
    }

    void TearDown() override
    {
        m_pHarness.reset();
        ScratchFolder::TearDown();
    }

    void WriteSlide(const std::string& p_path, Rgb p_colour)
    {
        ASSERT_TRUE(BmpWriter::Write24(p_path, RgbImage(SLIDE_WIDTH, SLIDE_HEIGHT, p_colour)));
    }

    // A new application at half-second frames. The first mode is the show
    // named p_firstShow; the menus' code opens the show p_nextShow in place
    // of the menus when there is one, else nothing, which ends the loop.
    void Start(const char* p_firstShow, std::optional<const char*> p_nextShow = std::nullopt)
    {
        m_pHarness.reset();
        m_codes.clear();
        m_elapsed = 0.0;
        m_pHarness = std::make_unique<GuiHarness>();
        m_pHarness->SetModeFactory([=, this](int p_code) -> Mode* {
            m_codes.push_back(p_code);
            if (p_code != LOGOS && !(p_code == MENUS && p_nextShow))
                return nullptr;
            SlideShowMode* show = new SlideShowMode;
            show->Init(p_code == LOGOS ? p_firstShow : *p_nextShow);
            return show;
        });
        ASSERT_TRUE(m_pHarness->Start());
        m_pHarness->SetFrameSeconds(FRAME);
    }

    GuiHarness& Harness() { return *m_pHarness; }
    SlideShowMode* Show() { return dynamic_cast<SlideShowMode*>(m_pHarness->App().GetMode()); }

    // Runs frames until p_seconds have passed since the show began.
    bool RunUntil(double p_seconds)
    {
        int passes = static_cast<int>((p_seconds - m_elapsed) / FRAME + 0.5);
        m_elapsed = p_seconds;
        return m_pHarness->RunPasses(passes);
    }

    // Codes asked for after the first mode.
    std::vector<int> LaterCodes() const { return std::vector<int>(m_codes.begin() + 1, m_codes.end()); }

    struct FadeStep
    {
        double seconds; // since the show began
        int alpha;      // of the overlay after that frame's update
        int picture;    // showing
    };

    void ExpectFades(const std::vector<FadeStep>& p_steps)
    {
        for (const FadeStep& step : p_steps)
        {
            SCOPED_TRACE("at " + std::to_string(step.seconds) + " s");
            ASSERT_TRUE(RunUntil(step.seconds));
            ASSERT_NE(Show(), nullptr);
            EXPECT_EQ(g_fadeOverlay.GetAlpha(), step.alpha);
            EXPECT_EQ(Show()->GetCurrentPicture(), step.picture);
        }
    }

    std::vector<int> m_codes;

private:
    std::unique_ptr<GuiHarness> m_pHarness;
    double m_elapsed = 0.0;
};

// Fade in over the first quarter, hold, fade out over the last quarter; the
// frame that passes the picture's time starts the next picture from black.
TEST_F(SlideShowTest, LogosFadeInAndOutOverFiveSeconds)
{
    Start("Mode\\intro.ssf");
    ExpectFades({{0.5, 153, 0},
                 {1.0, 51, 0},
                 {1.5, 51, 0},
                 {3.5, 51, 0},
                 {4.0, 51, 0},
                 {4.5, 153, 0},
                 {5.0, 255, 0},
                 {5.5, 255, 1},
                 {6.0, 153, 1},
                 {6.5, 51, 1}});
}

TEST_F(SlideShowTest, CreditsFadeInAndOutOverTenSeconds)
{
    Start(SlideShowMode::CREDITS_NAME);
    ExpectFades({{0.5, 204, 0},
                 {1.0, 153, 0},
                 {1.5, 102, 0},
                 {2.0, 51, 0},
                 {2.5, 51, 0},
                 {7.5, 51, 0},
                 {8.0, 51, 0},
                 {8.5, 102, 0},
                 {9.0, 153, 0},
                 {9.5, 204, 0},
                 {10.0, 255, 0},
                 {10.5, 255, 1},
                 {21.0, 255, 2}});
}

TEST_F(SlideShowTest, TheNameChoosesTheShow)
{
    struct Case
    {
        const char* name;
        int pictures;
        int seconds;
    };
    const Case cases[] = {
        {nullptr, 2, 5},        {"Mode\\intro.ssf", 2, 5}, {"", 2, 5},
        {"YAY, WE SUCK", 2, 5}, {"yay, we suck ", 2, 5},   {"yay, we suck", 3, 10},
    };
    Start(nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name != nullptr ? c.name : "(no name)");
        SlideShowMode show;
        show.Init(c.name);
        EXPECT_EQ(show.GetNumPictures(), c.pictures);
        EXPECT_EQ(show.GetSecondsPerPicture(), c.seconds);
        EXPECT_EQ(show.GetCurrentPicture(), 0);
        EXPECT_EQ(SlideShowMode::GetTimer(), 0.0f);
        EXPECT_EQ(g_fadeOverlay.GetAlpha(), 255);
    }
}

// The menus are asked for in the very frame the last picture's time passes.
TEST_F(SlideShowTest, TheMenusFollowTheLastPicture)
{
    for (const char* name : {static_cast<const char*>(nullptr), SlideShowMode::CREDITS_NAME})
    {
        SCOPED_TRACE(name != nullptr ? name : "logos");
        Start(name);
        ASSERT_NE(Show(), nullptr);
        // Each picture lasts until the frame that passes its time.
        const int passesPerPicture = static_cast<int>(Show()->GetSecondsPerPicture() / FRAME) + 1;
        const int lastPass = passesPerPicture * Show()->GetNumPictures();
        EXPECT_TRUE(Harness().RunPasses(lastPass - 1));
        EXPECT_EQ(LaterCodes(), std::vector<int>{});
        EXPECT_FALSE(Harness().RunPasses(1));
        EXPECT_EQ(LaterCodes(), std::vector<int>{MENUS});
        EXPECT_EQ(Harness().Stop(), 0);
    }
}

// A key held at any moment ends the show at the next update.
TEST_F(SlideShowTest, AnyKeySkipsToTheMenus)
{
    for (int framesBefore : {0, 1, 6, 12})
    {
        SCOPED_TRACE("key after " + std::to_string(framesBefore) + " frames");
        Start(nullptr);
        ASSERT_TRUE(Harness().RunPasses(framesBefore));
        Harness().KeyDown(SDL_SCANCODE_A);
        // The key is seen after this frame's update...
        ASSERT_TRUE(Harness().RunPasses(1));
        EXPECT_TRUE(Show()->IsSkipped());
        EXPECT_EQ(LaterCodes(), std::vector<int>{});
        // ...and the next update leaves.
        EXPECT_FALSE(Harness().RunPasses(1));
        EXPECT_EQ(LaterCodes(), std::vector<int>{MENUS});
        Harness().KeyUp(SDL_SCANCODE_A);
        EXPECT_EQ(Harness().Stop(), 0);
    }
}

// The slide is drawn at the top-left corner under the fade; the rest of the
// screen stays black.
TEST_F(SlideShowTest, TheSlideShowsAtTheTopLeftUnderTheFade)
{
    Start(nullptr);
    struct Case
    {
        double seconds;
        Rgb inside;
    };
    // Alpha 51 leaves 204/255 of the colour, 153 leaves 102/255.
    const Case cases[] = {
        {1.0, {204, 0, 0}}, {2.5, {204, 0, 0}}, {4.5, {102, 0, 0}}, {5.5, {0, 0, 0}}, {7.5, {0, 0, 204}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("at " + std::to_string(c.seconds) + " s");
        ASSERT_TRUE(RunUntil(c.seconds));
        for (auto [x, y] : {std::pair{2, 2}, std::pair{SLIDE_WIDTH - 3, SLIDE_HEIGHT - 3}, std::pair{100, 50}})
        {
            GuiHarness::Pixel pixel = Harness().ReadPixel(x, y);
            EXPECT_NEAR(pixel.r, c.inside.r, 2) << x << "," << y;
            EXPECT_NEAR(pixel.g, c.inside.g, 2) << x << "," << y;
            EXPECT_NEAR(pixel.b, c.inside.b, 2) << x << "," << y;
        }
        for (auto [x, y] : {std::pair{SLIDE_WIDTH + 2, 10}, std::pair{10, SLIDE_HEIGHT + 2}, std::pair{900, 700}})
        {
            GuiHarness::Pixel pixel = Harness().ReadPixel(x, y);
            EXPECT_EQ(pixel.r + pixel.g + pixel.b, 0) << x << "," << y;
        }
    }
}

// After the logos were skipped, the credits begin black like any show, then
// fade in.
TEST_F(SlideShowTest, CreditsAfterASkippedLogoShowStartBlack)
{
    Start(nullptr, SlideShowMode::CREDITS_NAME);
    // Skip in the middle of the first logo, where the overlay is nearly clear.
    ASSERT_TRUE(Harness().RunPasses(5));
    ASSERT_EQ(g_fadeOverlay.GetAlpha(), 51);
    Harness().KeyDown(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(Harness().RunPasses(1));
    Harness().KeyUp(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(Harness().RunPasses(1));
    ASSERT_EQ(LaterCodes(), std::vector<int>{MENUS});
    ASSERT_NE(Show(), nullptr);
    ASSERT_EQ(Show()->GetNumPictures(), 3);

    GuiHarness::Pixel first = Harness().ReadPixel(100, 50);
    EXPECT_EQ(first.r + first.g + first.b, 0);
    // Half a second in, alpha 204 leaves 51/255 of the white slide.
    ASSERT_TRUE(Harness().RunPasses(1));
    GuiHarness::Pixel next = Harness().ReadPixel(100, 50);
    EXPECT_NEAR(next.r, 51, 2);
    EXPECT_NEAR(next.g, 51, 2);
    EXPECT_NEAR(next.b, 51, 2);
}
}
