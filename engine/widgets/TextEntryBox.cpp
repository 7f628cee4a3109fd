/*
 * Turns raw key presses and held keys into characters on each Update and appends them to a fixed
 * char buffer while both the length limit and the frame's inner width allow. m_textWidth follows
 * the shown width by adding or subtracting each glyph's width, so the caret's x is known without
 * measuring the text again. The inherited image serves as the caret. SetFont ties the frame's
 * height to the font's height plus 8 and the caret's height to 80 percent of the font's height.
 */
#include "engine/widgets/TextEntryBox.h"

#include "engine/draw/Image.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"

namespace
{
// Key codes of the keys with a meaning of their own.
constexpr int KEY_BACKSPACE = 14;
constexpr int KEY_LSHIFT = 42;
constexpr int KEY_RSHIFT = 54;
constexpr int KEY_CAPSLOCK = 58;

// The typing table by physical key: the character without and with shift.
struct KeyChars
{
    int m_key;
    char m_lower;
    char m_upper;
};
constexpr KeyChars KEY_CHARS[] = {
    {2, '1', '!'},  {3, '2', '@'},   {4, '3', '#'},  {5, '4', '$'},  {6, '5', '%'},  {7, '6', '^'},  {8, '7', '&'},
    {9, '8', '*'},  {10, '9', '('},  {11, '0', ')'}, {12, '-', '_'}, {13, '=', '+'}, {16, 'q', 'Q'}, {17, 'w', 'W'},
    {18, 'e', 'E'}, {19, 'r', 'R'},  {20, 't', 'T'}, {21, 'y', 'Y'}, {22, 'u', 'U'}, {23, 'i', 'I'}, {24, 'o', 'O'},
    {25, 'p', 'P'}, {26, '[', '{'},  {27, ']', '}'}, {30, 'a', 'A'}, {31, 's', 'S'}, {32, 'd', 'D'}, {33, 'f', 'F'},
    {34, 'g', 'G'}, {35, 'h', 'H'},  {36, 'j', 'J'}, {37, 'k', 'K'}, {38, 'l', 'L'}, {39, ';', ':'}, {40, '\'', '"'},
    {41, '`', '~'}, {43, '\\', '|'}, {44, 'z', 'Z'}, {45, 'x', 'X'}, {46, 'c', 'C'}, {47, 'v', 'V'}, {48, 'b', 'B'},
    {49, 'n', 'N'}, {50, 'm', 'M'},  {51, ',', '<'}, {52, '.', '>'}, {53, '/', '?'}, {57, ' ', ' '},
};

// At this scale the frame's border is 13 (32.5 x 0.4), so the frame is never less than 26 each
// way.
constexpr float FRAME_SCALE = 0.4f;
constexpr int DEFAULT_BOX_WIDTH = 350;
constexpr int TEXT_INSET = 7;
// Room kept free at the frame's two ends.
constexpr int TEXT_MARGIN = 14;
constexpr int CARET_WIDTH = 3;

}

TextEntryBox::TextEntryBox(Cursor* p_pCursor)
    : InputObject(p_pCursor), m_text{}, m_capsLock(false), m_pFont(nullptr), m_textWidth(0.0f), m_length(0),
      m_caretVisible(false), m_caretTimer(0.0f), m_textColor{1.0, 1.0, 1.0, 1.0}, m_holdTime{}
{
    // The base image becomes the caret: a blank image that SetFont sizes and SetTextColor colours,
    // so it must exist before those calls.
    m_pImage = new Image;
    m_pImage->Reset();
    SetTextColor(1.0, 1.0, 1.0, 1.0);
    // The scale is set first; SetFont then sets the frame's height and SetBoxWidth its width, each
    // clamped against the new 13-pixel border.
    m_frame.SetScale(FRAME_SCALE);
    SetFont("Tahoma", 20, 0);
    SetBoxWidth(DEFAULT_BOX_WIDTH);
}

TextEntryBox::~TextEntryBox()
{
    if (m_pFont != nullptr)
        g_fontList.Release(m_pFont);
}

int TextEntryBox::KeyToChar(int p_key, bool p_upper)
{
    if (p_key == KEY_BACKSPACE)
        return ERASE;
    for (const KeyChars& entry : KEY_CHARS)
    {
        if (entry.m_key == p_key)
            return static_cast<unsigned char>(p_upper ? entry.m_upper : entry.m_lower);
    }
    return NO_CHAR;
}

bool TextEntryBox::Update(float p_dt)
{
    InputSystem* input = GetInput();
    Keyboard* keyboard = input != nullptr ? input->GetKeyboard() : nullptr;
    if (keyboard != nullptr)
    {
        // Keys are typed in the order they went down, each with the shift of
        // its moment: a slow frame can take in several keys of a fast typist.
        bool pressed[256] = {};
        for (const KeyboardDevice::Press& press : keyboard->GetPresses())
        {
            if (press.m_key < 0 || press.m_key >= 256)
                continue;
            pressed[press.m_key] = true;
            // A fresh press restarts that key's repeat timer.
            m_holdTime[press.m_key] = 0.0f;
            if (press.m_key == KEY_CAPSLOCK)
                m_capsLock = !m_capsLock;
            else
                Type(press.m_key, press.m_shift || m_capsLock);
        }
        // The scan below uses shift as it is now, since those keys have no press record of their
        // own.
        const bool shift = keyboard->IsKeyDown(KEY_LSHIFT) || keyboard->IsKeyDown(KEY_RSHIFT);
        for (int key = 0; key < 256; ++key)
        {
            if (pressed[key])
                continue;
            if (keyboard->WasKeyPressed(key))
            {
                // Down without a press of its own: held since before the
                // window had the keyboard.
                if (key == KEY_CAPSLOCK)
                    m_capsLock = !m_capsLock;
                else
                    Type(key, shift || m_capsLock);
            }
            else if (keyboard->IsKeyDown(key))
            {
                m_holdTime[key] += p_dt;
                if (m_holdTime[key] >= REPEAT_DELAY)
                {
                    Type(key, shift || m_capsLock);
                    // Example: the first repeat comes at 0.63 s held, and the timer is then set to
                    // 0.60, so later repeats come every 0.03 s.
                    m_holdTime[key] = REPEAT_DELAY - REPEAT_STEP;
                }
            }
            else if (keyboard->WasKeyReleased(key))
            {
                // Clearing the timer on release makes the next hold wait the full delay.
                m_holdTime[key] = 0.0f;
            }
        }
    }
    m_caretTimer += p_dt;
    // The caret toggles every 0.5 s; resetting the timer to 0 drops the time over the limit.
    if (m_caretTimer >= CARET_BLINK)
    {
        m_caretTimer = 0.0f;
        m_caretVisible = !m_caretVisible;
    }
    return true;
}

void TextEntryBox::Type(int p_key, bool p_upper)
{
    const int c = KeyToChar(p_key, p_upper);
    if (c == ERASE)
        Erase();
    else if (c != NO_CHAR)
        Append(static_cast<char>(c));
}

bool TextEntryBox::Append(char p_char)
{
    // A percent sign takes two places of MAX_LENGTH, but its width is counted once.
    const int places = p_char == '%' ? 2 : 1;
    const float charWidth = m_pFont != nullptr ? m_pFont->GetCharWidth(p_char) : 0.0f;
    // Example: with a frame 350 wide, the text plus the new glyph must stay under 336 pixels.
    if (!(m_textWidth + charWidth < static_cast<float>(static_cast<int>(m_frame.GetWidth()) - TEXT_MARGIN)))
        return false;
    // Example: with 127 places used, a percent sign needs 129 and is refused, while another
    // character fits at 128.
    if (m_length + places > MAX_LENGTH)
        return false;
    for (int i = 0; i < places; ++i)
        m_text[m_length++] = p_char;
    // The buffer holds MAX_LENGTH + 1 bytes, so the terminator fits even at full length.
    m_text[m_length] = '\0';
    m_textWidth += charWidth;
    return true;
}

void TextEntryBox::Erase()
{
    if (m_length == 0)
        return;
    const char last = m_text[m_length - 1];
    --m_length;
    // A percent sign was stored twice.
    if (last == '%' && m_length > 0 && m_text[m_length - 1] == '%')
        --m_length;
    m_text[m_length] = '\0';
    m_textWidth -= m_pFont != nullptr ? m_pFont->GetCharWidth(last) : 0.0f;
    if (m_length == 0)
        m_textWidth = 0.0f;
}

void TextEntryBox::SetText(const char* p_text)
{
    m_length = 0;
    m_text[0] = '\0';
    m_textWidth = 0.0f;
    if (p_text == nullptr)
        return;
    for (const char* c = p_text; *c != '\0'; ++c)
    {
        // When a percent sign no longer has two places left, one copy goes into the last place
        // under the same width check, and copying stops.
        if (*c == '%' && m_length + 2 > MAX_LENGTH)
        {
            // The last place takes a single percent sign.
            const float charWidth = m_pFont != nullptr ? m_pFont->GetCharWidth('%') : 0.0f;
            if (m_length < MAX_LENGTH &&
                m_textWidth + charWidth < static_cast<float>(static_cast<int>(m_frame.GetWidth()) - TEXT_MARGIN))
            {
                m_text[m_length++] = '%';
                m_text[m_length] = '\0';
                m_textWidth += charWidth;
            }
            break;
        }
        // Stops at the first character refused for width or length, so only a leading part of the
        // text is kept.
        if (!Append(*c))
            break;
    }
}

bool TextEntryBox::Draw()
{
    m_frame.Draw();
    const int x = static_cast<int>(GetX());
    const int y = static_cast<int>(GetY());
    if (m_pFont != nullptr)
        m_pFont->PrintColored(m_textColor[0], m_textColor[1], m_textColor[2], m_textColor[3], x + TEXT_INSET, y,
                              m_text);
    if (m_caretVisible && m_pFont != nullptr)
        m_pImage->DrawAt(GetX() + TEXT_INSET + m_textWidth + 1, GetY() + m_pFont->GetHeight() - m_pImage->GetHeight(),
                         0.0, false);
    return true;
}

void TextEntryBox::SetPosition(float p_x, float p_y)
{
    InputObject::SetPosition(p_x, p_y);
    // The frame is a member and not a child widget, so it has to be moved along with the box.
    m_frame.SetPosition(p_x, p_y);
}

bool TextEntryBox::LoadImage(const char* p_file)
{
    (void)p_file;
    return true;
}

uint32_t TextEntryBox::GetWidth() const
{
    return m_frame.GetWidth();
}

uint32_t TextEntryBox::GetHeight() const
{
    return m_frame.GetHeight();
}

void TextEntryBox::SetSize(int p_width, int p_height)
{
    (void)p_width;
    (void)p_height;
}

void TextEntryBox::SetBoxWidth(int p_width)
{
    // Keeps the current height, which SetFont sets.
    m_frame.SetSize(p_width, static_cast<int>(m_frame.GetHeight()));
}

void TextEntryBox::SetFont(const char* p_typeFace, int p_size, int p_flags)
{
    if (m_pFont != nullptr)
        g_fontList.Release(m_pFont);
    m_pFont = g_fontList.Get(p_typeFace, p_size, p_flags);
    const int height = m_pFont != nullptr ? m_pFont->GetHeight() : 0;
    // Example: a font 24 high gives a frame 32 high and a caret 3 x 19 (24 x 0.8 = 19.2).
    m_frame.SetSize(static_cast<int>(m_frame.GetWidth()), height + 8);
    m_pImage->SetSize(CARET_WIDTH, static_cast<int>(height * 0.8));
}

void TextEntryBox::SetTextColor(double p_red, double p_green, double p_blue, double p_alpha)
{
    m_textColor[0] = p_red;
    m_textColor[1] = p_green;
    m_textColor[2] = p_blue;
    m_textColor[3] = p_alpha;
    // Maps each channel from 0..1 onto 0..220, so 1.0 gives 220 and 0.5 gives 110; alpha is scaled
    // the same way.
    auto channel = [](double p_value) { return static_cast<uint8_t>(static_cast<int>(p_value * 220)); };
    m_pImage->SetColor(channel(p_red), channel(p_green), channel(p_blue), channel(p_alpha));
}
