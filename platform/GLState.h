#pragma once

// Whether an OpenGL context is current. Objects that live until the program
// exits (fonts, images, the cursor) are destroyed after the window and its
// context are gone; they ask here before they delete textures or lists.
class GLState
{
public:
    static bool IsAlive();
    static void SetAlive(bool p_alive);
};
