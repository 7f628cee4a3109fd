/*
 * Keeps the pause menu closed and unbuilt until its first opening, then builds it and fades a dark
 * full-screen overlay in by one alpha step per Update. While open, each frame goes to exactly one
 * screen: the options menu made by the registered factory, the objectives window, or the four
 * buttons, in that order of priority. Update turns a button click into a mode code (stay, menus or
 * quit), and HandleInput only toggles the menu. Update itself does not test m_open, while Draw
 * shows nothing when the menu is closed.
 */
#include "world/modes/PauseMenu.h"

#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/button.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"
#include "engine/sound/sound.h"
#include "platform/GL.h"
#include "platform/GLState.h"
#include "world/campaign/Mission.h"
#include "world/hud/ObjectivesWindow.h"

namespace
{
// Shared by every PauseMenu; while it is null the "Options" button does nothing.
PauseMenu::OptionsFactory s_optionsFactory = nullptr;

constexpr const char* BUTTON_TEXTS[] = {"Objectives", "Options", "Main Menu", "Exit"};
constexpr int NUM_BUTTONS = 4;
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
constexpr int TITLE_X = 486;
constexpr int TITLE_Y = 257;
constexpr int PAUSE_SOUND = 5;
}

PauseMenu::PauseMenu(Cursor* p_cursor, ObjectivesWindow* p_objectives)
    : Menu(p_cursor), m_objectivesShown(false), m_open(false), m_built(false), m_pTitleFont(nullptr), m_backgroundX(0),
      m_backgroundY(0), m_alphaStep(ALPHA_STEP), m_alpha(0), m_alphaLimit(ALPHA_LIMIT), m_pObjectives(p_objectives)
{
    // Sizes the overlay and loads the pause sound before the first Toggle can open the menu.
    Init();
}

PauseMenu::~PauseMenu()
{
    Shutdown();
}

void PauseMenu::SetOptionsFactory(OptionsFactory p_factory)
{
    s_optionsFactory = p_factory;
}

// Resets the menu to closed and unbuilt, so the next opening runs Build again; the title font
// survives because Build only fetches it while null.
bool PauseMenu::Init()
{
    m_pOptions.reset();
    m_objectivesShown = false;
    m_open = false;
    m_built = false;
    m_alphaStep = ALPHA_STEP;
    m_alpha = 0;
    m_alphaLimit = ALPHA_LIMIT;
    m_overlay.Reset();
    m_overlay.SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    // Starts fully transparent; Update raises the alpha frame by frame.
    m_overlay.SetColor(25, 25, 25, 0);
    // Without a sound system, no sound is loaded.
    if (g_soundSystem != nullptr)
        g_soundSystem->Load(PAUSE_SOUND);
    return true;
}

void PauseMenu::Build()
{
    // Most missions end without a pause: the menu's pictures and fonts are
    // loaded when it first opens, not held through the whole mission.
    if (m_built)
        return;
    m_built = true;
    m_background.LoadImage("art\\menugreenbg.bmp");
    const double width = m_background.GetWidth();
    const double height = m_background.GetHeight();
    // Centres the background on the screen, for example a 400 by 300 picture lands at 312, 234.
    m_backgroundX = SCREEN_WIDTH / 2.0 - width / 2.0;
    m_backgroundY = SCREEN_HEIGHT / 2.0 - height / 2.0;
    // The face name as the menu has always asked for it; the font list finds
    // the nearest face.
    if (m_pTitleFont == nullptr)
        m_pTitleFont = g_fontList.Get("Ariel", 14, 0);

    SetNumInputObjects(NUM_BUTTONS);
    for (int i = 0; i < NUM_BUTTONS; ++i)
    {
        Button* button = new Button(GetCursor());
        // Slots are filled in button order, so the index matches OBJECTIVES, OPTIONS, MAIN_MENU
        // and EXIT.
        m_inputObjects[static_cast<size_t>(i)] = button;
        button->LoadImages("art\\button_up2.bmp", "art\\button_down2.bmp");
        const int buttonWidth = static_cast<int>(button->GetWidth());
        const double buttonHeight = button->GetHeight();
        // X centres the button on the background in integer pixels; Y steps by 1.5 button heights
        // starting one step below the background top, so with 40-pixel buttons the rows sit at
        // +60, +120, +180 and +240.
        button->SetPosition(
            static_cast<float>(static_cast<int>(m_backgroundX) + static_cast<int>(width) / 2 - buttonWidth / 2),
            static_cast<float>(m_backgroundY + (i + 1) * buttonHeight * 1.5));
        button->SetFont("Tahoma", 12, 0);
        button->SetText(BUTTON_TEXTS[i], 0, 0, 0, 1);
    }
}

bool PauseMenu::Shutdown()
{
    m_pOptions.reset();
    if (m_pTitleFont != nullptr)
    {
        g_fontList.Release(m_pTitleFont);
        m_pTitleFont = nullptr;
    }
    return Menu::Shutdown();
}

Button* PauseMenu::GetButton(int p_index) const
{
    // An index outside the current input objects gives null rather than reading past them.
    if (p_index < 0 || p_index >= GetNumInputObjects())
        return nullptr;
    return static_cast<Button*>(m_inputObjects[static_cast<size_t>(p_index)]);
}

void PauseMenu::Toggle()
{
    // Closing clears only the alpha, so the next opening fades in again; an open options or
    // objectives screen stays for the next opening.
    m_open = !m_open;
    if (m_open)
        Build();
    else
        m_alpha = 0;
}

bool PauseMenu::HandleInput(InputSystem* p_input)
{
    // A null input system leaves the menu as it is.
    if (p_input != nullptr && p_input->WasActionPressed(InputSystem::MENU))
        Toggle();
    return true;
}

int PauseMenu::Update(float p_dt)
{
    // The cursor moves even while a sub-screen has the frame.
    GetCursor()->Update(p_dt);
    // One step a frame, whatever the frame's length.
    m_alpha = static_cast<uint8_t>(m_alpha + m_alphaStep > m_alphaLimit ? m_alphaLimit : m_alpha + m_alphaStep);
    m_overlay.SetAlpha(m_alpha);

    if (m_pOptions)
    {
        // The options menu returning CODE_DONE destroys it, and the buttons come back on the next
        // frame.
        if (m_pOptions->Update(p_dt) == CODE_DONE)
            m_pOptions.reset();
        return CODE_STAY;
    }
    if (m_objectivesShown)
    {
        // The objectives window closes when its Update returns false, and at once when there is no
        // window.
        if (m_pObjectives == nullptr || !m_pObjectives->Update(p_dt))
            m_objectivesShown = false;
        return CODE_STAY;
    }
    for (InputObject* object : m_inputObjects)
        object->Update(p_dt);
    int clicked = -1;
    // Only the first clicked button counts, the lowest index winning.
    for (int i = 0; i < NUM_BUTTONS && clicked < 0; ++i)
    {
        int kind = Button::NO_CLICK;
        GetButton(i)->WasClicked(&kind);
        if (kind != Button::NO_CLICK)
            clicked = i;
    }
    switch (clicked)
    {
    case OBJECTIVES:
        m_objectivesShown = true;
        return CODE_STAY;
    case OPTIONS:
        if (s_optionsFactory != nullptr)
        {
            // A factory that returns null leaves the buttons shown.
            m_pOptions = s_optionsFactory(GetCursor());
            if (m_pOptions)
                m_pOptions->Init();
        }
        return CODE_STAY;
    case MAIN_MENU:
        // Puts the campaign back at its first mission before leaving for the menus.
        g_mission.LoadFirstMission();
        return CODE_MENUS;
    case EXIT:
        return CODE_QUIT;
    default:
        return CODE_STAY;
    }
}

bool PauseMenu::Draw()
{
    if (!m_open)
        return true;
    // The modelview reset needs a live GL context, but the overlay is drawn either way.
    if (GLState::IsAlive())
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    // The overlay is drawn under every sub-screen, so the darkening shows behind options and
    // objectives too.
    m_overlay.Draw(true);
    if (m_pOptions)
    {
        m_pOptions->Draw();
    }
    else if (m_objectivesShown && m_pObjectives != nullptr)
    {
        m_pObjectives->Draw();
    }
    else
    {
        m_background.DrawAt(static_cast<uint16_t>(m_backgroundX), static_cast<uint16_t>(m_backgroundY));
        if (m_pTitleFont != nullptr)
            m_pTitleFont->PrintColored(0.7, 0.45, 0.45, 1, TITLE_X, TITLE_Y, "Menu");
        for (InputObject* object : m_inputObjects)
            object->Draw();
    }
    // Drawn last, so the cursor stays above every screen.
    GetCursor()->Draw();
    return true;
}
