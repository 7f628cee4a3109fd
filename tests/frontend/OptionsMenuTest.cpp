/*
 * Tests the options menu's mapping between slide-bar positions 0 to 99 and volumes from -10000 to
 * 0, then drives a built OptionsMenu one frame at a time through WidgetRig's cursor. g_soundSystem
 * points at a SoundSystem the fixture owns, so every volume the audio screen reads or writes lands
 * in m_sound and can be checked. The menu tests cover the screens the column switches between,
 * where their controls sit, when the volume bar is read, and the cancel slide-out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/widgets/KeyBindRow.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slidebar.h"
#include "engine/sound/sound.h"
#include "frontend/OptionsMenu.h"
#include "platform/AudioDevice.h"
#include "support/WidgetArt.h"
#include "support/WidgetRig.h"

namespace
{
TEST(VolumeMapping, EndsAreSilentAndFull)
{
    const struct
    {
        int m_bar;
        long m_volume;
    } cases[] = {{0, -10000}, {-5, -10000}, {1, -3991}, {9, -2083}, {50, -593}, {98, -9}, {99, 0}, {150, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(OptionsMenu::VolumeOfBar(c.m_bar), c.m_volume) << c.m_bar;
    // Position b plays at b / 99 of full amplitude on the mixer's scale.
    EXPECT_EQ(AudioDevice::ToMixerVolume(OptionsMenu::VolumeOfBar(0)), 0);
    // Bar 50 lands at 65 on the mixer's scale, the full position at MIXER_MAX_VOLUME.
    EXPECT_EQ(AudioDevice::ToMixerVolume(OptionsMenu::VolumeOfBar(50)), 65);
    EXPECT_EQ(AudioDevice::ToMixerVolume(OptionsMenu::VolumeOfBar(99)), AudioDevice::MIXER_MAX_VOLUME);
}

TEST(VolumeMapping, RisesWithTheBarAndEveryPositionMapsBack)
{
    for (int bar = 0; bar <= OptionsMenu::VOLUME_FULL; ++bar)
    {
        if (bar > 0)
        {
            // Strictly rising, so no two positions share a volume and BarOfVolume can invert each
            // one.
            EXPECT_GT(OptionsMenu::VolumeOfBar(bar), OptionsMenu::VolumeOfBar(bar - 1)) << bar;
        }
        EXPECT_EQ(OptionsMenu::BarOfVolume(OptionsMenu::VolumeOfBar(bar)), bar);
    }
    // Volumes beyond either end clamp to the first or last position.
    EXPECT_EQ(OptionsMenu::BarOfVolume(-20000), 0);
    EXPECT_EQ(OptionsMenu::BarOfVolume(300), OptionsMenu::VOLUME_FULL);
    // A volume between positions maps to a nearby one: -3000 gives 3.
    EXPECT_EQ(OptionsMenu::BarOfVolume(-3000), 3);
}

class OptionsMenuTest : public WidgetRig
{
protected:
    void SetUp() override
    {
        WidgetRig::SetUp();
        // Set before any menu is built, so the menu reads and writes m_sound.
        g_soundSystem = &m_sound;
    }
    void TearDown() override
    {
        // The menu goes before g_soundSystem is cleared.
        m_menu.reset();
        g_soundSystem = nullptr;
        WidgetRig::TearDown();
    }

    // A built menu whose column has dropped in.
    void Open()
    {
        m_menu = std::make_unique<OptionsMenu>(TheCursor());
        ASSERT_TRUE(m_menu->Init());
        // 90 frames for the column to drop in.
        for (int i = 0; i < 90; ++i)
            Step();
    }
    int Step()
    {
        Frame({});
        return m_menu->Update(FRAME_SECONDS);
    }
    // Clicks a point; the code of the frame that saw the release.
    int Click(int p_x, int p_y)
    {
        At(p_x, p_y);
        Press();
        Step();
        Release();
        // Only the release frame's code is returned, unlike FrontEndTest's Click.
        return Step();
    }
    int ClickColumn(int p_button)
    {
        return Click(PreGameMenu::BUTTON_X + 5, PreGameMenu::BUTTON_TOP + PreGameMenu::BUTTON_SPACING * p_button + 5);
    }

    SoundSystem m_sound;
    std::unique_ptr<OptionsMenu> m_menu;
};

TEST_F(OptionsMenuTest, ColumnShowsEachScreenWithItsControls)
{
    Open();
    EXPECT_EQ(m_menu->GetCurrentScreen(), OptionsMenu::SCREEN_GAMEPLAY);
    for (int i = 0; i < 4; ++i)
    {
        // Four colour bars on every other id, each of 256 steps starting at 255 and placed 40
        // apart from y 530.
        auto* bar = static_cast<SlideBar*>(m_menu->GetObject(OptionsMenu::ID_FIRST_COLOUR_BAR + 2 * i));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetSteps(), 256);
        EXPECT_EQ(bar->GetValue(), 255);
        EXPECT_EQ(bar->GetY(), 530 + 40 * i);
    }

    // A column button switching screens returns 6.
    EXPECT_EQ(ClickColumn(1), 6);
    ASSERT_EQ(m_menu->GetCurrentScreen(), OptionsMenu::SCREEN_CONTROLS);
    for (int action = 0; action < 12; ++action)
    {
        // Twelve key rows, one per action in order, 40 apart from y 150.
        auto* row = static_cast<KeyBindRow*>(m_menu->GetObject(OptionsMenu::ID_FIRST_BINDING + action));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetAction(), action);
        EXPECT_EQ(row->GetY(), 150 + 40 * action);
    }

    ClickColumn(2);
    ASSERT_EQ(m_menu->GetCurrentScreen(), OptionsMenu::SCREEN_VIDEO);
    // Stacked by their heights, 10 apart.
    const char* const labels[] = {"1600x1200", "1400x1050", "1280x1024", "1024x768", "800x600", "640x480"};
    for (int i = 0; i < OptionsMenu::NUM_RESOLUTIONS; ++i)
    {
        auto* button = static_cast<Button*>(m_menu->GetObject(OptionsMenu::ID_FIRST_RESOLUTION + i));
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->GetText(), labels[i]);
        EXPECT_EQ(button->GetX(), 450);
        EXPECT_EQ(button->GetY(), 125 + i * (WidgetArt::BUTTON_HEIGHT + 10));
    }
    // No window here: the change fails and the menu stays.
    EXPECT_EQ(Click(455, 130), 6);
    EXPECT_EQ(m_menu->GetState(), PreGameMenu::IDLE);

    ClickColumn(3);
    EXPECT_EQ(m_menu->GetCurrentScreen(), OptionsMenu::SCREEN_AUDIO);
    EXPECT_NE(m_menu->GetObject(OptionsMenu::ID_VOLUME), nullptr);
    // The previous screen's resolution buttons are gone once Audio shows.
    EXPECT_EQ(m_menu->GetObject(OptionsMenu::ID_FIRST_RESOLUTION), nullptr);
}

TEST_F(OptionsMenuTest, AudioOpensAtTheCurrentVolumeAndOnlyAMovedBarChangesIt)
{
    const struct
    {
        long m_volume;
        int m_bar;
    } cases[] = {{0, 99}, {-3000, 3}, {-2950, 3}, {-10000, 0}};
    for (const auto& c : cases)
    {
        m_sound.SetVolume(c.m_volume);
        Open();
        ClickColumn(3);
        Step();
        auto* bar = static_cast<SlideBar*>(m_menu->GetObject(OptionsMenu::ID_VOLUME));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetValue(), c.m_bar);
        // Placing the bar at the current volume writes nothing back, so -2950 survives though its
        // bar is 3.
        EXPECT_EQ(m_sound.GetVolume(), c.m_volume) << "showing the screen changes nothing";
    }
    auto* bar = static_cast<SlideBar*>(m_menu->GetObject(OptionsMenu::ID_VOLUME));
    // Moving the bar is what writes the volume, on the next frame.
    bar->SetValue(50);
    Step();
    EXPECT_EQ(m_sound.GetVolume(), OptionsMenu::VolumeOfBar(50));
    // Away from the Audio screen the bar is not read.
    ClickColumn(0);
    // After leaving Audio a volume set elsewhere is not overwritten by the bar.
    m_sound.SetVolume(-100);
    Step();
    EXPECT_EQ(m_sound.GetVolume(), -100);
}

TEST_F(OptionsMenuTest, CancelSlidesOutAndAsksForTheMainMenu)
{
    Open();
    // Cancel answers with the main-menu code at once and starts sliding out.
    EXPECT_EQ(ClickColumn(OptionsMenu::BUTTON_CANCEL), Menu::CODE_MAIN_MENU);
    EXPECT_EQ(m_menu->GetState(), PreGameMenu::SLIDING_OUT);
    int code = Menu::CODE_STAY;
    for (int i = 0; i < 60 && code == Menu::CODE_STAY; ++i)
        code = Step();
    // Within 60 frames the finished slide reports CODE_DONE.
    EXPECT_EQ(code, Menu::CODE_DONE);
}
}
