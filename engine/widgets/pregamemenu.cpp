/*
 * Runs the front-end menu's animation states and its widget collections. Update first calls
 * Animate, which moves the button column along SlideInY or SlideOutY and tells whether the menu
 * may work. Only then are the column, the current screen's objects and the global objects updated
 * and the subclass's Process asked for a menu code. Screens and global objects are lists of owned
 * entries with ids, found again by GetObject. The column lives in the base's widget vector, so
 * GetButton casts its slots back to Button.
 */
#include "engine/widgets/pregamemenu.h"

#include "engine/base/Assert.h"
#include "engine/widgets/button.h"
#include "engine/draw/font.h"
#include "engine/draw/gfxopengl.h"
#include "engine/widgets/inputobject.h"

namespace
{
constexpr const char* RIBBON_FILE = "art\\ribbon.bmp";
constexpr const char* TITLE_FILE = "art\\menu_title_bg.bmp";
constexpr int TITLE_X = -80;
constexpr int TITLE_Y = 110;
// The three arcs of the drop, in sevenths of the slide-in: a fall of 4/7
// and two hops of 2/7 and 1/7, each hop an order of magnitude lower.
constexpr double SEVENTH = PreGameMenu::SLIDE_IN_SECONDS / 7.0;
}

// The ribbon is stretched to the logical height; m_startY stays 0 until AddButtons sets it.
PreGameMenu::PreGameMenu(Cursor* p_cursor)
    : Menu(p_cursor), m_state(SLIDING_IN), m_numButtons(0), m_time(0.0f), m_numScreens(0), m_currentScreen(0),
      m_hasScreens(false), m_startY(0)
{
    m_ribbon.Load(RIBBON_FILE);
    m_ribbon.SetHeight(GLContext::LOGICAL_HEIGHT);
}

// Screens, global objects and title are held by unique_ptr, so clearing them destroys their
// objects here, before the base destructor deletes the column buttons.
PreGameMenu::~PreGameMenu()
{
    DeleteScreens();
    m_globalObjects.clear();
    m_title.reset();
}

// m_time is reset after Build, so the next Animate counts as the first frame of the slide-in.
bool PreGameMenu::Init()
{
    const bool built = Build();
    m_time = 0.0f;
    return built;
}

// Each button has its own clock tau, started BUTTON_DELAY later for each step upward: with 3
// buttons, button 2 starts at once and button 0 after 0.1 s. Until then it waits at p_startY. A
// quadratic fall over 4/7 of the slide-in brings it to BUTTON_TOP, then two hops rise by drop/14
// and drop/196 and land again, and from 7/7 on it rests at BUTTON_TOP.
int PreGameMenu::SlideInY(float p_time, int p_button, int p_numButtons, int p_startY)
{
    // Later, y0 is stretched away from the start. With p_startY -40 (drop 250) and button 1, a y0
    // of 210 becomes 250 * 320 / 250 - 40 = 280, one spacing below BUTTON_TOP.
    const double s = p_startY;
    const double drop = BUTTON_TOP - s;
    const double tau = p_time - (p_numButtons - 1 - p_button) * static_cast<double>(BUTTON_DELAY);
    int y0 = BUTTON_TOP;
    if (tau < 0.0)
    {
        y0 = p_startY;
    }
    else if (tau < 4 * SEVENTH)
    {
        const double fall = tau / (4 * SEVENTH);
        y0 = static_cast<int>(s + drop * fall * fall);
    }
    else if (tau < 7 * SEVENTH)
    {
        const bool firstHop = tau < 6 * SEVENTH;
        const double start = firstHop ? 4 * SEVENTH : 6 * SEVENTH;
        const double half = firstHop ? SEVENTH : SEVENTH / 2;
        const double height = firstHop ? drop / 14 : drop / 196;
        const double hop = (tau - half - start) / half;
        y0 = static_cast<int>(BUTTON_TOP + height * (hop * hop - 1));
    }
    // Lower buttons travel further in the same time.
    return static_cast<int>((y0 - s) * (drop + BUTTON_SPACING * p_button) / drop + s);
}

// All buttons share one quadratic fall from BUTTON_TOP over SLIDE_OUT_SECONDS, by LOGICAL_HEIGHT -
// 160. From that time on f is set to LOGICAL_HEIGHT + 50 instead. Button i is stretched by
// (distance + 70i) / distance and shifted down by 70i more, so at time 0 button 1 sits at 210 + 70
// = 280.
int PreGameMenu::SlideOutY(float p_time, int p_button)
{
    const double distance = GLContext::LOGICAL_HEIGHT - SLIDE_OUT_RISE;
    int f = GLContext::LOGICAL_HEIGHT + SLIDE_OUT_END;
    if (p_time < SLIDE_OUT_SECONDS)
    {
        const double fall = p_time / SLIDE_OUT_SECONDS;
        f = static_cast<int>(BUTTON_TOP + distance * fall * fall);
    }
    const int curve =
        static_cast<int>((f - BUTTON_TOP) * (distance + BUTTON_SPACING * p_button) / distance + BUTTON_TOP);
    return curve + BUTTON_SPACING * p_button;
}

// With 3 buttons the slide-in ends at 3 * 0.05 + 0.9 = 1.05 s, which is after the top button's own
// 0.1 s delay plus 0.9 s.
int PreGameMenu::Animate(float p_dt)
{
    if (m_state == IDLE)
        return CODE_QUIT;
    // The first frame of an animation ignores the frame time.
    if (m_time == 0.0f)
        m_time = 0.01f;
    else
        m_time += p_dt;
    for (int i = 0; i < m_numButtons; ++i)
    {
        const int y = m_state == SLIDING_IN ? SlideInY(m_time, i, m_numButtons, m_startY) : SlideOutY(m_time, i);
        // m_numButtons equals the vector size that AddButtons gave the column, so the index stays
        // in range.
        if (m_inputObjects[static_cast<size_t>(i)] != nullptr)
            m_inputObjects[static_cast<size_t>(i)]->SetPosition(BUTTON_X, static_cast<float>(y));
    }
    const float end = m_state == SLIDING_IN ? m_numButtons * BUTTON_DELAY + SLIDE_IN_SECONDS : SLIDE_OUT_SECONDS;
    // Read before the state is set to IDLE below, so the frame that ends a slide-out still answers
    // 8.
    const bool slidingOut = m_state == SLIDING_OUT;
    if (m_time >= end)
    {
        m_time = 0.0f;
        m_state = IDLE;
        if (slidingOut)
            return CODE_DONE;
    }
    // A slide-in answers 7 on every frame, so the buttons already react while they bounce. A
    // slide-out answers 6 until its last frame.
    return slidingOut ? CODE_STAY : CODE_QUIT;
}

int PreGameMenu::Update(float p_dt)
{
    // Animate answers 7 when the menu may work.
    const int animation = Animate(p_dt);
    // During a slide-out nothing is updated and Process is not asked.
    if (animation != CODE_QUIT)
        return animation == CODE_DONE ? CODE_DONE : CODE_STAY;
    // The base's answer is dropped. Updating the column first means that Process reads this
    // frame's clicks.
    Menu::Update(p_dt);
    if (m_hasScreens)
    {
        for (ObjectEntry& entry : m_screens[static_cast<size_t>(m_currentScreen)])
            entry.m_pObject->Update(p_dt);
    }
    for (ObjectEntry& entry : m_globalObjects)
        entry.m_pObject->Update(p_dt);
    const int code = Process(p_dt);
    // A click the menu did not ask for never waits for a later frame.
    ResetButtonClicks();
    return code;
}

// During the slide-out only the falling buttons are drawn, because ribbon, title, screen and
// global objects vanish at once. Otherwise these are drawn first and the buttons lie on top of
// them.
bool PreGameMenu::Draw()
{
    if (m_state != SLIDING_OUT)
    {
        m_ribbon.Draw(false);
        if (m_title)
            m_title->Draw();
        if (m_hasScreens)
        {
            for (ObjectEntry& entry : m_screens[static_cast<size_t>(m_currentScreen)])
                entry.m_pObject->Draw();
        }
        for (ObjectEntry& entry : m_globalObjects)
            entry.m_pObject->Draw();
    }
    return Menu::Draw();
}

// Replaces all screens, destroying their objects. m_hasScreens is set even for zero screens;
// GetObject checks for an empty vector for that reason.
bool PreGameMenu::CreateScreens(int p_count)
{
    DeleteScreens();
    const int count = p_count > 0 ? p_count : 0;
    m_screens.resize(static_cast<size_t>(count));
    m_hasScreens = true;
    ZEP_ASSERT(m_hasScreens);
    m_numScreens = count;
    m_currentScreen = 0;
    return true;
}

void PreGameMenu::DeleteScreens()
{
    m_screens.clear();
    m_hasScreens = false;
    m_numScreens = 0;
    m_currentScreen = 0;
}

// The object is owned in every case: a refused one is deleted, so the caller's pointer is dead
// after false. Since entries go to the front, a later object with a duplicate id hides an earlier
// one.
bool PreGameMenu::AddObject(int p_screen, InputObject* p_object, int p_id)
{
    ZEP_ASSERT(p_screen >= 0 && p_screen < m_numScreens);
    ZEP_ASSERT(p_object);
    ZEP_ASSERT(m_hasScreens);
    if (p_screen < 0 || p_screen >= m_numScreens || p_object == nullptr || !m_hasScreens)
    {
        delete p_object;
        return false;
    }
    m_screens[static_cast<size_t>(p_screen)].push_front(ObjectEntry{std::unique_ptr<InputObject>(p_object), p_id});
    return true;
}

// Put at the front like screen objects, so the newest of equal ids wins; a null object gives
// false.
bool PreGameMenu::AddGlobalObject(InputObject* p_object, int p_id)
{
    ZEP_ASSERT(p_object);
    if (p_object == nullptr)
        return false;
    m_globalObjects.push_front(ObjectEntry{std::unique_ptr<InputObject>(p_object), p_id});
    return true;
}

// An index out of range leaves the current screen as it was when asserts are off.
void PreGameMenu::SetScreen(int p_screen)
{
    ZEP_ASSERT(p_screen >= 0 && p_screen < m_numScreens);
    ZEP_ASSERT(m_hasScreens);
    if (p_screen >= 0 && p_screen < m_numScreens)
        m_currentScreen = p_screen;
}

// The first match from the front is the most recently added entry with that id.
InputObject* PreGameMenu::FindIn(const ObjectList& p_list, int p_id)
{
    for (const ObjectEntry& entry : p_list)
    {
        if (entry.m_id == p_id)
            return entry.m_pObject.get();
    }
    return nullptr;
}

// A global object hides a current-screen object with the same id; other screens are never
// searched.
InputObject* PreGameMenu::GetObject(int p_id)
{
    ZEP_ASSERT(m_hasScreens);
    if (InputObject* global = FindIn(m_globalObjects, p_id))
        return global;
    if (!m_hasScreens || m_screens.empty())
        return nullptr;
    return FindIn(m_screens[static_cast<size_t>(m_currentScreen)], p_id);
}

// Each call replaces and destroys the previous title button.
void PreGameMenu::SetTitle(const char* p_title)
{
    ZEP_ASSERT(p_title);
    if (p_title == nullptr)
        return;
    m_title = std::make_unique<Button>(GetCursor());
    ZEP_ASSERT(m_title);
    m_title->LoadImages(TITLE_FILE, nullptr);
    m_title->SetFont("Tahoma", 24, Font::BOLD);
    m_title->SetText(p_title, 0.0, 1.0, 0.0, 1.0);
    m_title->SetTextOffsets(40, -6, 0, 0);
    m_title->SetPosition(TITLE_X, TITLE_Y);
}

// SetNumInputObjects deletes every base widget first, so the column replaces anything that was
// there. The first button's height sets m_startY, and every button waits there; a 40-high button
// gives y -40. A null string shows as empty text.
void PreGameMenu::AddButtons(const char** p_strings, int p_numButtons)
{
    ZEP_ASSERT(p_strings && p_numButtons);
    if (p_strings == nullptr || p_numButtons <= 0)
        return;
    SetNumInputObjects(p_numButtons);
    for (int i = 0; i < p_numButtons; ++i)
    {
        Button* button = new Button(GetCursor());
        ZEP_ASSERT(button);
        button->LoadImages(BUTTON_UP_FILE, BUTTON_DOWN_FILE);
        button->SetFont("Tahoma", 12, 0);
        button->SetText(p_strings[i] != nullptr ? p_strings[i] : "", 0.0, 0.0, 0.0, 1.0);
        button->SetTextOffsets(0, 0, 1, 1);
        if (i == 0)
            m_startY = -static_cast<int>(button->GetHeight());
        button->SetPosition(BUTTON_X, static_cast<float>(m_startY));
        m_inputObjects[static_cast<size_t>(i)] = button;
    }
    m_numButtons = p_numButtons;
}

// Bounded by both m_numButtons and the vector's size. The cast assumes these slots hold the
// Buttons that AddButtons made.
Button* PreGameMenu::GetButton(int p_button) const
{
    if (p_button < 0 || p_button >= m_numButtons || static_cast<size_t>(p_button) >= m_inputObjects.size())
        return nullptr;
    return static_cast<Button*>(m_inputObjects[static_cast<size_t>(p_button)]);
}

// Other kinds that WasClicked reports count as not clicked.
bool PreGameMenu::IsButtonClicked(int p_button)
{
    ZEP_ASSERT(p_button >= 0 && p_button < m_numButtons);
    ZEP_ASSERT(!m_inputObjects.empty());
    Button* button = GetButton(p_button);
    if (button == nullptr)
        return false;
    int kind = Button::NO_CLICK;
    button->WasClicked(&kind);
    return kind == Button::SINGLE_CLICK || kind == Button::DOUBLE_CLICK;
}

// Zeroing m_time makes the next Animate a first frame. Update then answers 6 until the fall ends
// and answers 8 on that frame.
void PreGameMenu::StartSlideOut()
{
    m_state = SLIDING_OUT;
    m_time = 0.0f;
}

// WasClicked with null takes each button's click without reporting it, as Update does after
// Process, so no click carries over.
void PreGameMenu::ResetButtonClicks()
{
    ZEP_ASSERT(!m_inputObjects.empty() || m_numButtons == 0);
    for (int i = 0; i < m_numButtons; ++i)
    {
        if (Button* button = GetButton(i))
            button->WasClicked(nullptr);
    }
}
