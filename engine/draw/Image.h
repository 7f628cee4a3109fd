#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/draw/TextureList.h"

// A drawable quad in the logical 1024 x 768 space: a texture from the
// TextureList (or none), a size, a colour tint and a display list that draws
// it, shared with every image of the same texture and size. Every object and
// widget draws through one. All images are kept on one list so that a
// display change can rebuild their display lists; images may outlive the
// window, and then make no OpenGL call.
class Image
{
public:
    // Construction: no texture, no name, display list 0; the image joins the
    // image list. Tint and size are set by the first Reset, Load or LoadColored.
    Image();
    // Leaves the image list and deletes the display list.
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Contents (each builds a new display list and answers true)
    // Untextured opaque white 100 x 100 quad.
    bool Reset();
    // Opaque white tint, the texture of p_file, the texture's size.
    bool Load(const char* p_file);
    bool LoadColored(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha, const char* p_file);
    // Forgets the texture and deletes the display list.
    bool Unload();

    // Size (rebuilds the display list)
    void SetSize(int p_width, int p_height);
    void SetWidth(int p_width);
    void SetHeight(int p_height);
    // Back to the texture's own size.
    void RestoreSize();
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // Tint: multiplies the texture's colours and alpha from the next draw on.
    void SetColor(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha);
    void SetRed(uint8_t p_red) { m_red = p_red; }
    void SetGreen(uint8_t p_green) { m_green = p_green; }
    void SetBlue(uint8_t p_blue) { m_blue = p_blue; }
    void SetAlpha(uint8_t p_alpha) { m_alpha = p_alpha; }
    uint8_t GetAlpha() const { return m_alpha; }

    // Drawing (true). Without blending the alpha test passes alpha above 0.07
    // for Draw and above 0.7 for DrawAt; with blending, source alpha.
    // Draws with the top-left corner at the current origin.
    bool Draw(bool p_blend);
    // Draws with the top-left corner at (p_x, p_y), turned p_angle degrees
    // clockwise about it; the model-view matrix is kept.
    bool DrawAt(double p_x, double p_y, double p_angle, bool p_blend);

    // Inspection
    const TextureList::Record* GetTexture() const { return m_pTexture; }
    // The file the image was loaded from; null when it was not.
    const char* GetFileName() const { return m_fileName ? m_fileName->c_str() : nullptr; }
    uint32_t GetDisplayList() const { return m_displayList; }

    // Node of the image list; embedded in the image so that joining the list
    // cannot fail. The back link lets an image leave the list without walking
    // it: a level creates and destroys tens of thousands of tile images.
    struct ListEntry
    {
        Image* m_pImage;
        ListEntry* m_pNext;
        ListEntry* m_pPrev;
    };

    // Display change: drop every image's display list while the old context
    // is current; after the textures are reloaded, take every texture record
    // again and build every list anew. Sizes, tints and names stay.
    static void DeleteAllLists();
    static void ReloadAll();
    // The window is gone and its texture list with it: images keep their
    // names and take their records again from the next window's list.
    static void ForgetAllTextures();

private:
    void SetName(const char* p_file);
    void BuildList();
    void DeleteList();
    void DrawList(bool p_blend, float p_alphaThreshold);
    // The texture at its own size under an opaque white tint.
    bool IsUntintedTexture() const;
    // Draws an untinted texture whose texels fall one on each pixel without
    // filtering or tinting (the texture list's filter is linear).
    void DrawTexelForPixel();

    uint8_t m_red;
    uint8_t m_green;
    uint8_t m_blue;
    uint8_t m_alpha;
    int m_width;
    int m_height;
    const TextureList::Record* m_pTexture;
    // Loaded from a file: a reload takes the texture again even when the
    // record was forgotten with the window that owned it.
    bool m_textured;
    uint32_t m_displayList;
    // The list is the texture list's shared quad, given back rather than
    // deleted.
    bool m_sharedList;
    // Shared with the texture record (and so with every image of the file)
    // where there is one; kept when the record goes with its window.
    std::shared_ptr<const std::string> m_fileName;
    ListEntry m_entry;
};

// Every image in existence, newest first. Constant-initialised, so images
// built before main can join it.
extern constinit Image::ListEntry* g_imageList;

// The two halves of the rebuild after a display change.
void DeleteAllImageLists();
void ReloadAllImages();
