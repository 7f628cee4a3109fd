#pragma once
#include <string>

class Font;

// The fonts of the whole game, shared by face (any letter case), size and
// style: every widget asks here instead of building its own, so a face is
// rasterised once and all of them are rebuilt together when the display mode
// changes. Fonts live until the program ends; pointers handed out stay valid
// across display changes. A font no one uses gives back its glyph texture
// when the mode changes and builds it again when it is asked for.
class FontList
{
public:
    // Lifetime
    FontList();
    ~FontList();
    FontList(const FontList&) = delete;
    FontList& operator=(const FontList&) = delete;

    // Sharing
    // The font with that face, size (points) and style flags, built on the
    // first request. A font that could not be built is still returned; it
    // draws nothing.
    Font* Get(const char* p_typeFace, int p_size, int p_flags);
    // One user fewer; the count never goes below 0 and the font stays.
    void Release(Font* p_font);
    // Users of a listed font; 0 for one not listed.
    int GetReferenceCount(const Font* p_font) const;

    // Display changes
    // The display size in pixels the fonts are built for, told by the window
    // whenever it opens; 0 x 0 (no window) builds them for the logical size.
    void SetDisplaySize(int p_width, int p_height);
    // Drops every font's glyph texture while the old context is still current.
    void DestroyAll();
    // Rebuilds every font in use for the display size.
    void RecreateAll();

    // Mode changes
    // Drops the glyph texture of every font without users (a menu's titles
    // during a mission); the next Get of such a font builds it again.
    void ReleaseUnused();

private:
    struct Node
    {
        Font* m_pFont;
        int m_referenceCount;
        std::string m_typeFace;
        int m_size;
        int m_flags;
        // True while the glyph texture is given back for want of users.
        bool m_released;
        Node* m_pPrevious;
        Node* m_pNext;
    };

    Node* m_pFirst;
    int m_displayWidth;
    int m_displayHeight;
};

// The one font list, built before the program starts and destroyed after it.
extern FontList g_fontList;
