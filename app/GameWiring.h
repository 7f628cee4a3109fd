#pragma once

class Mode;

// Hands the lower layers what they create but may not include: the modes the
// application switches to, the player's ship, the run's parts catalogue, the
// briefing's shop, the front end's menus, the pause menu's options, and the
// error log that data errors reach. The game installs it once before the
// window opens; a test that runs the real application installs it the same
// way and takes it out again afterwards.
class GameWiring
{
public:
    // Every factory and hook set, as the game runs with them.
    static void Install();
    // Every factory and hook cleared again (the lower layers' defaults).
    static void Uninstall();

    // The mode for a mode code (null for codes without one), initialised.
    static Mode* CreateMode(int p_code);
};
