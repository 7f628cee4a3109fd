/*
 * Runs the suite's shared application for widget tests. SetUp writes the widget art into the
 * scratch folder, names its config.ini as the key configuration, starts or resets the harness with
 * a HostMode, then empties the widget list and puts the cursor at (0, 0). On each pass HostMode
 * updates all hosted objects in list order, then draws them in the same order.
 */
#include "WidgetHost.h"

#include "engine/input/Cursor.h"
#include "engine/input/KeyConfig.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/gameobject.h"
#include "support/WidgetArt.h"

int WidgetHost::HostMode::Update(float p_dt)
{
    for (GameObject* object : m_objects)
        object->Update(p_dt);
    return CODE_STAY;
}

bool WidgetHost::HostMode::Draw()
{
    for (GameObject* object : m_objects)
        object->Draw();
    return true;
}

void WidgetHost::SetUp()
{
    ScratchFolder::SetUp();
    ASSERT_TRUE(WidgetArt::Write());
    g_keyConfig.SetFile(PathOf("config.ini").c_str());
    m_harness.SetModeFactory([](int) -> Mode* { return new HostMode(); });
    ASSERT_TRUE(m_harness.StartOrReset());
    Host({});
    At(0, 0);
}

void WidgetHost::TearDown()
{
    Host({});
    g_keyConfig.SetFile(nullptr);
    ScratchFolder::TearDown();
}

void WidgetHost::TearDownTestSuite()
{
    GuiHarness::StopShared();
}

void WidgetHost::Host(std::vector<GameObject*> p_objects)
{
    // When the running mode is not a HostMode, the cast yields null and Host leaves everything
    // unchanged.
    if (auto* mode = dynamic_cast<HostMode*>(m_harness.App().GetMode()))
        mode->m_objects = std::move(p_objects);
}

void WidgetHost::Pass(int p_count)
{
    ASSERT_TRUE(m_harness.RunPasses(p_count));
}

void WidgetHost::At(int p_x, int p_y)
{
    g_cursor.GetPhysicalDesc()->SetPosition(p_x, p_y);
}

void WidgetHost::Click(int p_x, int p_y)
{
    At(p_x, p_y);
    // Two passes with the button held and two after the release let the widgets see the press,
    // then the release.
    m_harness.MouseButton(SDL_BUTTON_LEFT, true);
    Pass();
    Pass();
    m_harness.MouseButton(SDL_BUTTON_LEFT, false);
    Pass(2);
}
