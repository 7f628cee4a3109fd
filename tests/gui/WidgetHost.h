#pragma once
#include <vector>

#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "support/StubMode.h"

class GameObject;

// The real application whose one mode updates and draws the widgets a test
// hands it, in order, in a scratch folder holding the plain-colour widget
// art. The mode reads no input itself: widgets read the application's input
// system and the global cursor, which the test places directly. The tests of
// a suite share the application: each starts with no widgets, fresh input
// devices with the default bindings and the cursor at the top left.
class WidgetHost : public ScratchFolder
{
public:
    static void TearDownTestSuite();

protected:
    class HostMode : public StubMode
    {
    public:
        int Update(float p_dt) override;
        bool Draw() override;

        std::vector<GameObject*> m_objects;
    };

    void SetUp() override;
    void TearDown() override;

    // The widgets the mode runs from the next pass on (not owned).
    void Host(std::vector<GameObject*> p_objects);
    // One main-loop pass: update, draw, poll the devices.
    void Pass(int p_count = 1);
    // The global cursor's point for the next update.
    void At(int p_x, int p_y);
    // A left click on the point; the widgets have seen the release after it.
    void Click(int p_x, int p_y);

    GuiHarness& m_harness = GuiHarness::Shared();
};
