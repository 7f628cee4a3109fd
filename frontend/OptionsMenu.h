#pragma once
#include "engine/widgets/pregamemenu.h"

// The menu of settings, with four screens chosen from its column: Gameplay
// (a difficulty choice and a preview of the heads-up display's layout and
// colours, neither kept anywhere), Controls (the twelve action bindings),
// Video (six display resolutions) and Audio (the volume). Every control
// starts from its built value each time the menu opens; only the bindings,
// the resolution and the volume last. The main menu opens one through the
// menu mode, the pause menu its own.
class OptionsMenu : public PreGameMenu
{
public:
    // Screens
    static constexpr int SCREEN_GAMEPLAY = 0;
    static constexpr int SCREEN_CONTROLS = 1;
    static constexpr int SCREEN_VIDEO = 2;
    static constexpr int SCREEN_AUDIO = 3;
    static constexpr int NUM_SCREENS = 4;

    // Object ids
    static constexpr int ID_DIFFICULTY_TEXT = 5;
    static constexpr int ID_DIFFICULTY = 6;
    static constexpr int ID_LAYOUT_TEXT = 7;
    static constexpr int ID_LAYOUT = 8;
    // The red, green, blue and alpha bars are 10, 12, 14, 16; their letters
    // 15, 17, 19, 21.
    static constexpr int ID_FIRST_COLOUR_BAR = 10;
    static constexpr int ID_FIRST_COLOUR_LETTER = 15;
    // Actions 0 to 11 are rows 18 to 29.
    static constexpr int ID_FIRST_BINDING = 18;
    // The six resolutions are 30 to 35.
    static constexpr int ID_FIRST_RESOLUTION = 30;
    static constexpr int NUM_RESOLUTIONS = 6;
    static constexpr int ID_VOLUME = 36;
    static constexpr int ID_VOLUME_TEXT = 37;

    // Column buttons
    static constexpr int BUTTON_CANCEL = 4;

    // The volume bar: 100 positions, 99 at full volume. Position b plays at
    // b / 99 of full amplitude, which the sound system takes as an
    // attenuation in hundredths of a decibel.
    static constexpr int VOLUME_STEPS = 100;
    static constexpr int VOLUME_FULL = VOLUME_STEPS - 1;
    static long VolumeOfBar(int p_bar);
    // The bar position whose volume is closest to p_volume; every position
    // maps back to itself.
    static int BarOfVolume(long p_volume);

    explicit OptionsMenu(Cursor* p_pCursor);
    ~OptionsMenu() override;

protected:
    bool Build() override;
    int Process(float p_dt) override;

private:
    void BuildGameplay();
    void BuildControls();
    void BuildVideo();
    void BuildAudio();
    void ApplyScreen();
};
