#pragma once
#include <cstdint>

#include "engine/widgets/StaticBox.h"
#include "engine/widgets/inputobject.h"

class Font;

// A one-line text field typed on the keyboard: a frame, the text and a
// blinking caret. Keys are read by physical key straight from the input
// system's keyboard (not through the action bindings), with shift, caps lock
// and key repeat; keys that go down within one frame are typed in the order
// they went down. Every instance on screen takes the keys; there is no focus.
// Texts are drawn literally except that "%%" shows one "%", so a typed
// percent sign is stored twice and GetText hands it out that way.
class TextEntryBox : public InputObject
{
public:
    // Stored characters, a doubled percent sign counting two.
    static constexpr int MAX_LENGTH = 128;
    // A held key repeats first after this long, then every REPEAT_STEP.
    static constexpr float REPEAT_DELAY = 0.63f;
    static constexpr float REPEAT_STEP = 0.03f;
    static constexpr float CARET_BLINK = 0.5f;
    // What a key gives: a character, the erase, or nothing.
    static constexpr int NO_CHAR = -1;
    static constexpr int ERASE = -2;

    // Lifetime: empty, Tahoma 20, white, 350 wide, frame scale 0.4.
    explicit TextEntryBox(Cursor* p_pCursor);
    ~TextEntryBox() override;

    // Frame
    bool Update(float p_dt) override;
    bool Draw() override;

    // Placement and size (the frame's)
    void SetPosition(float p_x, float p_y) override;
    bool LoadImage(const char* p_file) override;
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    // The width is set with SetBoxWidth, the height follows the font.
    void SetSize(int p_width, int p_height) override;
    void SetBoxWidth(int p_width);

    // Looks
    void SetFont(const char* p_typeFace, int p_size, int p_flags);
    void SetTextColor(double p_red, double p_green, double p_blue, double p_alpha);

    // Text
    // Keeps the leading part that fits; percent signs are doubled.
    void SetText(const char* p_text);
    const char* GetText() const { return m_text; }
    // The text's width as shown (a doubled percent sign counts once).
    float GetTextWidth() const { return m_textWidth; }
    bool IsCaretVisible() const { return m_caretVisible; }

    // The character a key gives (NO_CHAR or ERASE for those), upper case and
    // shifted symbols when p_upper.
    static int KeyToChar(int p_key, bool p_upper);

private:
    // Appends when the limits allow; false when refused.
    bool Append(char p_char);
    void Erase();
    void Type(int p_key, bool p_upper);

    StaticBox m_frame;
    char m_text[MAX_LENGTH + 1];
    bool m_capsLock;
    Font* m_pFont;
    float m_textWidth;
    int m_length;
    bool m_caretVisible;
    float m_caretTimer;
    double m_textColor[4];
    float m_holdTime[256];
};
