/*
 * Builds the options menu's four screens, gameplay, controls, video and audio, once in Build, and
 * applies them live. Each Process call switches screens on column clicks and then pushes the
 * current screen's widgets into the game. Widgets are found again by the ids they were added
 * under, so building and applying must use the same id offsets. The volume is converted both ways
 * between linear bar steps and a logarithmic scale.
 */
#include "frontend/OptionsMenu.h"

#include <cmath>
#include <cstdint>

#include "engine/shell/Application.h"
#include "engine/widgets/Draggable.h"
#include "engine/widgets/KeyBindRow.h"
#include "engine/widgets/RadioGroup.h"
#include "engine/widgets/SlotPanel.h"
#include "engine/widgets/StaticText.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/button.h"
#include "engine/draw/font.h"
#include "engine/widgets/slidebar.h"
#include "engine/sound/sound.h"
#include "frontend/MenuWidgets.h"
#include "platform/AudioDevice.h"

namespace
{
constexpr int NUM_ACTIONS = 12;
constexpr int COLOUR_STEPS = 256;
constexpr int COLOUR_FULL = 255;
constexpr const char* const COLOUR_LETTERS[] = {"R", "G", "B", "T"};

struct Difficulty
{
    const char* m_text;
    float m_x;
};
// The first added starts selected.
constexpr Difficulty DIFFICULTIES[] = {{"Medium", 500}, {"Easy", 350}, {"Hard", 650}};

struct Slot
{
    int m_x;
    int m_y;
};
// Offsets of the layout slots within the screenshot panel: three across the top, two at the sides
// of the middle row, three across the bottom.
constexpr Slot LAYOUT_SLOTS[] = {{0, 0}, {112, 0}, {225, 0}, {0, 84}, {225, 84}, {0, 169}, {112, 169}, {225, 169}};

struct LayoutPiece
{
    const char* m_file;
    int m_slot;
};
// The slot field indexes LAYOUT_SLOTS, so the pieces start at the top-left, top-right and
// bottom-right slots.
constexpr LayoutPiece LAYOUT_PIECES[] = {
    {"art\\hud_customize_radar.bmp", 0},
    {"art\\hud_customize_status.bmp", 2},
    {"art\\hud_customize_comm.bmp", 7},
};

struct Resolution
{
    const char* m_text;
    uint16_t m_width;
    uint16_t m_height;
};
// Entry i belongs to the video screen's button ID_FIRST_RESOLUTION + i.
constexpr Resolution RESOLUTIONS[OptionsMenu::NUM_RESOLUTIONS] = {
    {"1600x1200", 1600, 1200}, {"1400x1050", 1400, 1050}, {"1280x1024", 1280, 1024},
    {"1024x768", 1024, 768},   {"800x600", 800, 600},     {"640x480", 640, 480},
};

const char* COLUMN[] = {"Gameplay", "Controls", "Video", "Audio", "Cancel"};

// A missing object reads 0.
int BarValue(InputObject* p_object)
{
    return p_object != nullptr ? static_cast<SlideBar*>(p_object)->GetValue() : 0;
}
}

long OptionsMenu::VolumeOfBar(int p_bar)
{
    // A bar at 0 or below is silent; a full bar gives volume 0.
    if (p_bar <= 0)
        return AudioDevice::SILENT_VOLUME;
    if (p_bar >= VOLUME_FULL)
        return 0;
    // The bar's fraction becomes 2000 * log10 of itself, clamped at silence: half the bar gives
    // about -602.
    const long volume = std::lround(2000.0 * std::log10(static_cast<double>(p_bar) / VOLUME_FULL));
    return volume < AudioDevice::SILENT_VOLUME ? AudioDevice::SILENT_VOLUME : volume;
}

int OptionsMenu::BarOfVolume(long p_volume)
{
    if (p_volume <= AudioDevice::SILENT_VOLUME)
        return 0;
    if (p_volume >= 0)
        return VOLUME_FULL;
    // The inverse of VolumeOfBar: -602 gives VOLUME_FULL * 10^-0.301, about half the bar, rounded
    // to the nearest step.
    return static_cast<int>(std::lround(VOLUME_FULL * std::pow(10.0, static_cast<double>(p_volume) / 2000.0)));
}

OptionsMenu::OptionsMenu(Cursor* p_pCursor) : PreGameMenu(p_pCursor)
{
}

OptionsMenu::~OptionsMenu() = default;

bool OptionsMenu::Build()
{
    CreateScreens(NUM_SCREENS);
    BuildGameplay();
    BuildControls();
    BuildVideo();
    BuildAudio();
    AddButtons(COLUMN, static_cast<int>(std::size(COLUMN)));
    SetTitle("Options");
    return true;
}

void OptionsMenu::BuildGameplay()
{
    AddObject(SCREEN_GAMEPLAY, MenuWidgets::MakeText("Difficulty", 18, Font::BOLD, 509, 79), ID_DIFFICULTY_TEXT);

    RadioGroup* group = new RadioGroup(GetCursor());
    // Buttons are added in DIFFICULTIES order, not left to right: Medium at x 500, then Easy at
    // 350 and Hard at 650.
    for (const Difficulty& difficulty : DIFFICULTIES)
    {
        ToggleButton* button = group->AddButton();
        button->LoadImages(BUTTON_UP_FILE, BUTTON_DOWN_FILE);
        button->SetFont("Tahoma", 12, Font::BOLD);
        button->SetText(difficulty.m_text, 0.0, 0.0, 0.0, 1.0);
        button->SetTextOffsets(0, 0, 2, 1);
        button->SetPosition(difficulty.m_x, 120);
    }
    AddObject(SCREEN_GAMEPLAY, group, ID_DIFFICULTY);

    AddObject(SCREEN_GAMEPLAY, MenuWidgets::MakeText("HUD Layout", 18, Font::BOLD, 495, 240), ID_LAYOUT_TEXT);

    SlotPanel* panel = new SlotPanel(GetCursor());
    panel->LoadImage("art\\hud_customize_screenshot.bmp");
    panel->SetSize(300, 225);
    panel->SetPosition(410, 280);
    for (const Slot& slot : LAYOUT_SLOTS)
        panel->AddSlot(slot.m_x, slot.m_y);
    for (const LayoutPiece& piece : LAYOUT_PIECES)
    {
        // A piece the panel does not add is skipped.
        if (Draggable* added = panel->AddPiece(piece.m_slot))
        {
            added->LoadImage(piece.m_file);
            added->SetSize(75, 56);
        }
    }
    AddObject(SCREEN_GAMEPLAY, panel, ID_LAYOUT);

    // Four rows, 40 units apart from y 530. Each row's letter and bar take ids 2 * i past their
    // first ids: row 2 sits at y 610 and its bar is ID_FIRST_COLOUR_BAR + 4.
    for (int i = 0; i < 4; ++i)
    {
        const float y = static_cast<float>(530 + 40 * i);
        AddObject(SCREEN_GAMEPLAY, MenuWidgets::MakeText(COLOUR_LETTERS[i], 16, Font::ITALIC, 335, y),
                  ID_FIRST_COLOUR_LETTER + 2 * i);
        SlideBar* bar = new SlideBar(GetCursor());
        bar->SetSteps(COLOUR_STEPS);
        bar->SetLength(400);
        // The bars open at 255, the top of the 0 to 255 range that ApplyScreen casts to a byte.
        bar->SetValue(COLOUR_FULL);
        bar->SetPosition(355, y);
        AddObject(SCREEN_GAMEPLAY, bar, ID_FIRST_COLOUR_BAR + 2 * i);
    }
}

void OptionsMenu::BuildControls()
{
    // Actions 0 to 11 get rows 40 units apart from y 150 and ids counted from ID_FIRST_BINDING.
    for (int action = 0; action < NUM_ACTIONS; ++action)
    {
        KeyBindRow* row = new KeyBindRow(GetCursor());
        row->SetAction(action);
        row->SetWidth(400);
        row->SetPosition(350, static_cast<float>(150 + 40 * action));
        AddObject(SCREEN_CONTROLS, row, ID_FIRST_BINDING + action);
    }
}

void OptionsMenu::BuildVideo()
{
    // Stacked by their heights, 10 units apart.
    float y = 125;
    for (int i = 0; i < NUM_RESOLUTIONS; ++i)
    {
        Button* button = MenuWidgets::MakeButton(GetCursor(), RESOLUTIONS[i].m_text, 12, 0);
        button->SetPosition(450, y);
        // Buttons 30 high land at 125, 165 and 205.
        y += static_cast<float>(button->GetHeight()) + 10;
        AddObject(SCREEN_VIDEO, button, ID_FIRST_RESOLUTION + i);
    }
}

void OptionsMenu::BuildAudio()
{
    SlideBar* bar = new SlideBar(GetCursor());
    bar->SetSteps(VOLUME_STEPS);
    bar->SetLength(500);
    bar->SetPosition(300, 300);
    // The bar opens where the volume stands, so showing the screen changes
    // nothing.
    bar->SetValue(g_soundSystem != nullptr ? BarOfVolume(g_soundSystem->GetVolume()) : VOLUME_FULL);
    AddObject(SCREEN_AUDIO, bar, ID_VOLUME);
    AddObject(SCREEN_AUDIO, MenuWidgets::MakeText("Audio Volume", 24, Font::BOLD, 300, 250), ID_VOLUME_TEXT);
}

int OptionsMenu::Process(float p_dt)
{
    (void)p_dt;
    // The first NUM_SCREENS column buttons map one to one to screen numbers, so the column order
    // must follow the SCREEN_ constants.
    for (int screen = 0; screen < NUM_SCREENS; ++screen)
    {
        if (IsButtonClicked(screen))
            SetScreen(screen);
    }
    // Cancel undoes nothing, since every screen's changes are applied as they are made.
    if (IsButtonClicked(BUTTON_CANCEL))
    {
        StartSlideOut();
        return CODE_MAIN_MENU;
    }
    // Runs every frame, including the frame of a screen switch; Cancel returns before it.
    ApplyScreen();
    return CODE_STAY;
}

void OptionsMenu::ApplyScreen()
{
    switch (GetCurrentScreen())
    {
    case SCREEN_GAMEPLAY:
        if (auto* panel = static_cast<SlotPanel*>(GetObject(ID_LAYOUT)))
        {
            uint8_t colour[4];
            for (int i = 0; i < 4; ++i)
                colour[i] = static_cast<uint8_t>(BarValue(GetObject(ID_FIRST_COLOUR_BAR + 2 * i)));
            panel->SetPieceColors(colour[0], colour[1], colour[2], colour[3]);
        }
        break;
    case SCREEN_VIDEO:
        for (int i = 0; i < NUM_RESOLUTIONS; ++i)
        {
            // The menu stays open whatever the display change answers.
            if (MenuWidgets::TakeClick(GetObject(ID_FIRST_RESOLUTION + i)) && g_app != nullptr)
                g_app->ChangeResolution(RESOLUTIONS[i].m_width, RESOLUTIONS[i].m_height);
        }
        break;
    case SCREEN_AUDIO:
        if (g_soundSystem != nullptr)
        {
            const int bar = BarValue(GetObject(ID_VOLUME));
            // Only a moved bar reaches the sound system: a volume set
            // elsewhere between two positions stays as it is.
            if (bar != BarOfVolume(g_soundSystem->GetVolume()))
                g_soundSystem->SetVolume(VolumeOfBar(bar));
        }
        break;
    default:
        break;
    }
}
