#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/widgets/inputobject.h"

class Font;
class Image;

// The clickable widget of every menu: an image, an optional pressed image and
// an optional label, with press, click and double-click detection. A click
// needs the press and the release both on the button; leaving the button
// while holding un-presses it and coming back presses it again, and a press
// begun elsewhere never presses it. Menus ask WasClicked once a frame.
class Button : public InputObject
{
public:
    // How WasClicked describes the clicks since the last call.
    static constexpr int NO_CLICK = 0;
    static constexpr int SINGLE_CLICK = 1;
    static constexpr int DOUBLE_CLICK = 2;
    // Two releases closer than this make a double click.
    static constexpr float DOUBLE_CLICK_SECONDS = 0.5f;
    // The click timer's start, so that the first click is never a double.
    static constexpr float START_SECONDS = 200.0f;

    // Lifetime: white text, no font, no images; the cursor is read once so
    // that a mouse button already held is not taken for a press.
    explicit Button(Cursor* p_pCursor);
    ~Button() override;

    // Frame
    bool Update(float p_dt) override;
    bool Draw() override;

    // Looks
    // Loads the pressed image (when named) and then the normal one; the
    // button takes the normal image's size. False when either load failed.
    virtual bool LoadImages(const char* p_upFile, const char* p_downFile);
    // Resizes the button and both images.
    void SetSize(int p_width, int p_height) override;
    uint32_t GetWidth() const override { return static_cast<uint32_t>(m_size.width); }
    uint32_t GetHeight() const override { return static_cast<uint32_t>(m_size.height); }
    bool SetFont(const char* p_typeFace, int p_size, int p_flags);
    // The label, drawn literally; a button without a font gets Arial 12.
    bool SetText(const char* p_text, double p_red, double p_green, double p_blue, double p_alpha);
    const char* GetText() const;
    // Added to the centred label position, up and held down.
    void SetTextOffsets(int p_normalX, int p_normalY, int p_pressedX, int p_pressedY);

    // Clicks
    // Stores in p_kind (may be null) NO_CLICK, SINGLE_CLICK or DOUBLE_CLICK
    // and forgets the clicks; answers whether the button is held down now.
    bool WasClicked(int* p_kind);
    void Press();
    void Unpress();
    // Held down now (what WasClicked answers, without taking the clicks).
    bool IsPressed() const { return m_pressed; }

    // Hit test on the button's rectangle.
    bool Contains(int p_x, int p_y) const;

protected:
    // The mouse button and point of the previous update.
    bool m_previousButton;
    int m_previousX;
    int m_previousY;
    bool m_pressed;

private:
    float m_timeSinceClick;
    bool m_doubleClick;
    std::unique_ptr<Image> m_pPressedImage;
    Font* m_pFont;
    std::string m_text;
    bool m_hasText;
    double m_textColor[4];
    int m_textOffsets[4];
    int m_clickCount;
    struct Size
    {
        int width;
        int height;
    } m_size;
    bool m_beganInside;
};
