/*
 * Exercises mouse dragging through a test rig that places the cursor (At), presses and releases
 * it, and runs one frame over a list of objects (Frame). Draggable pieces and DraggableLabels are
 * picked up by a press on them and follow the cursor at the offset where they were grabbed. Each
 * drop is reported once, through TakeDropped or FindDropTarget. Dropped labels ask the registered
 * drop targets, and the label cursor and the target registry are set and cleared around each test.
 * SlotPanel snaps its pieces to the nearest slot that is free or already their own.
 */
#include <gtest/gtest.h>

#include "support/AssertionWatch.h"

#include <string>
#include <vector>

#include "support/WidgetRig.h"
#include "engine/widgets/Draggable.h"
#include "engine/widgets/DraggableLabel.h"
#include "engine/widgets/DropTarget.h"
#include "engine/widgets/SlotPanel.h"
#include "support/WidgetArt.h"

namespace
{
// Edge length of the piece art; a press at x 100 + PIECE lies just outside a piece placed at x
// 100.
constexpr int PIECE = WidgetArt::PIECE_SIZE;

class DragTest : public WidgetRig
{
protected:
    void SetUp() override
    {
        WidgetRig::SetUp();
        // Labels are built without a cursor and use this static one, so it is pointed at the rig
        // cursor before any label runs and reset to null in TearDown.
        DraggableLabel::SetLabelCursor(TheCursor());
    }

    void TearDown() override
    {
        // Targets registered by a test are its locals, so the registry is emptied before the rig
        // goes and each later test starts with no targets.
        ClearDropTargets();
        DraggableLabel::SetLabelCursor(nullptr);
        WidgetRig::TearDown();
    }

    // Press at one point, carry through the others, release at the last.
    void Carry(GameObject* p_object, std::vector<std::pair<int, int>> p_points)
    {
        // Needs at least one point, since the first is where the press happens. Each later point
        // gets its own frame, and the release comes in a further frame at the last point. A list
        // of two equal points is therefore a click in place.
        At(p_points.front().first, p_points.front().second);
        Press();
        Frame({p_object});
        for (size_t i = 1; i < p_points.size(); ++i)
        {
            At(p_points[i].first, p_points[i].second);
            Frame({p_object});
        }
        Release();
        Frame({p_object});
    }
};

TEST_F(DragTest, CarriedWithTheGrabOffsetAndDroppedOnce)
{
    Draggable piece(TheCursor());
    piece.LoadImage("art\\piece.bmp");
    piece.SetPosition(100, 100);
    // Grabbed at (105, 108) on a piece at (100, 100), the offset is (5, 8), so moving to (305, 58)
    // puts the piece at (300, 50); the release at (400, 400) moves it no further.
    At(105, 108);
    Press();
    Frame({&piece});
    EXPECT_TRUE(piece.IsDragging());
    At(305, 58);
    Frame({&piece});
    EXPECT_EQ(piece.GetX(), 300);
    EXPECT_EQ(piece.GetY(), 50);
    EXPECT_FALSE(piece.TakeDropped()) << "still carried";
    At(400, 400);
    Release();
    Frame({&piece});
    EXPECT_FALSE(piece.IsDragging());
    EXPECT_EQ(piece.GetX(), 300) << "stays where it was last carried";
    EXPECT_TRUE(piece.TakeDropped());
    EXPECT_FALSE(piece.TakeDropped()) << "a drop is reported once";
}

TEST_F(DragTest, PressAndReleaseWithoutMovingDropsInPlace)
{
    Draggable piece(TheCursor());
    piece.LoadImage("art\\piece.bmp");
    piece.SetPosition(100, 100);
    // Press and release share one point, so the piece stays at (100, 100) yet still reports a
    // drop.
    Carry(&piece, {{110, 110}, {110, 110}});
    EXPECT_TRUE(piece.TakeDropped());
    EXPECT_EQ(piece.GetX(), 100);
    EXPECT_EQ(piece.GetY(), 100);
}

TEST_F(DragTest, PressBesideThenMovingOnPicksNothingUp)
{
    Draggable piece(TheCursor());
    piece.LoadImage("art\\piece.bmp");
    piece.SetPosition(100, 100);
    // Pressing at x 100 + PIECE misses the piece; moving over it afterwards with the button held
    // does not pick it up.
    Carry(&piece, {{100 + PIECE, 110}, {110, 110}, {200, 200}});
    EXPECT_FALSE(piece.TakeDropped());
    EXPECT_EQ(piece.GetX(), 100);
}

// Takes a label when it stands inside its rectangle; counts what it was asked.
class BoxTarget : public DropTarget
{
public:
    // p_log is kept by reference and must outlive the target; each Contains call appends p_name to
    // it, which shows the tests which targets were asked.
    BoxTarget(int p_left, int p_right, std::vector<std::string>& p_log, const char* p_name)
        : m_left(p_left), m_right(p_right), m_log(p_log), m_name(p_name)
    {
    }
    bool Contains(DraggableLabel* p_label) override
    {
        m_log.push_back(m_name);
        // Half-open range on the label's x only: left <= x < right, with y not checked.
        return p_label->GetX() >= m_left && p_label->GetX() < m_right;
    }
    void Accept(DraggableLabel*) override {}

private:
    int m_left;
    int m_right;
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(DragTest, DroppedLabelFindsTheLastRegisteredTargetUnderIt)
{
    std::vector<std::string> asked;
    BoxTarget wide(0, 1000, asked, "wide");
    BoxTarget left(0, 200, asked, "left");
    RegisterDropTarget(&wide);
    RegisterDropTarget(&left);
    DraggableLabel label;
    label.SetText("Laser");
    label.SetPosition(400, 100);

    // Grabbed at offset (2, 4), the label moves to x 100, inside both [0, 1000) and [0, 200).
    Carry(&label, {{402, 104}, {102, 104}});
    DropTarget* target = nullptr;
    ASSERT_TRUE(label.FindDropTarget(&target));
    EXPECT_EQ(target, &left) << "both contain it; the later one wins";
    EXPECT_FALSE(label.FindDropTarget(&target)) << "the drop was taken";

    // Now at x 600, which only wide contains.
    Carry(&label, {{102, 104}, {602, 104}});
    ASSERT_TRUE(label.FindDropTarget(&target));
    EXPECT_EQ(target, &wide);

    // Pressed and released at one point, the label stays at x 600 and is still a drop.
    Carry(&label, {{602, 104}, {602, 104}});
    EXPECT_TRUE(label.FindDropTarget(nullptr)) << "a null out pointer still takes the drop";
    EXPECT_FALSE(label.FindDropTarget(&target));
}

TEST_F(DragTest, DestroyedTargetIsNeverAsked)
{
    std::vector<std::string> asked;
    BoxTarget wide(0, 1000, asked, "wide");
    RegisterDropTarget(&wide);
    {
        BoxTarget gone(0, 1000, asked, "gone");
        RegisterDropTarget(&gone);
    }
    // gone left scope before the drag, and the asked log below shows it is not consulted.
    DraggableLabel label;
    label.SetText("Laser");
    label.SetPosition(100, 100);
    // The label moves by 200, to x 300.
    Carry(&label, {{102, 104}, {302, 104}});
    DropTarget* target = nullptr;
    ASSERT_TRUE(label.FindDropTarget(&target));
    EXPECT_EQ(target, &wide);
    EXPECT_EQ(asked, std::vector<std::string>{"wide"});

    asked.clear();
    ClearDropTargets();
    Carry(&label, {{302, 104}, {402, 104}});
    // With no targets registered a drop is still reported, but the out pointer is set to null and
    // no Contains is called.
    ASSERT_TRUE(label.FindDropTarget(&target));
    EXPECT_EQ(target, nullptr);
    EXPECT_TRUE(asked.empty());
}

TEST_F(DragTest, LabelIsPickedUpOnItsTextOnly)
{
    DraggableLabel label;
    label.SetPosition(100, 100);
    EXPECT_FALSE(label.HitTest(101, 101)) << "no text";
    // With no text there is no hit area, so this carry picks nothing up and no drop follows.
    Carry(&label, {{101, 101}, {300, 300}});
    EXPECT_FALSE(label.TakeDropped());

    label.SetText("Machine Gun");
    // The hit area begins at the label's own corner (100, 100); one pixel left or above is
    // outside.
    EXPECT_TRUE(label.HitTest(100, 100));
    EXPECT_FALSE(label.HitTest(99, 100));
    EXPECT_FALSE(label.HitTest(100, 99));

    // Started by hand under a cursor that is already held.
    At(150, 150);
    Press();
    Frame({});
    // StartDrag takes the held cursor's point (150, 150) as the grab, an offset of (50, 50), so
    // moving to (250, 170) puts the label at (200, 120).
    label.StartDrag();
    At(250, 170);
    Frame({&label});
    EXPECT_EQ(label.GetX(), 200);
    EXPECT_EQ(label.GetY(), 120);
    Release();
    Frame({&label});
    EXPECT_TRUE(label.TakeDropped());
}

// A panel at (100, 100) with slots added in the order given; pieces show art\piece.bmp.
class SlotPanelTest : public WidgetRig
{
protected:
    void SetUp() override
    {
        WidgetRig::SetUp();
        m_panel = std::make_unique<SlotPanel>(TheCursor());
        m_panel->SetPosition(100, 100);
    }

    // The panel creates the piece and places it on p_slot itself; here it only gets the test art.
    Draggable* AddPiece(int p_slot)
    {
        Draggable* piece = m_panel->AddPiece(p_slot);
        piece->LoadImage("art\\piece.bmp");
        return piece;
    }

    // Picks the piece up at its corner and lets it go at (p_x, p_y).
    void DropAt(Draggable* p_piece, int p_x, int p_y)
    {
        // Grabbing at the corner gives offset (0, 0), so the corner lands exactly at (p_x, p_y)
        // before the panel snaps it. Frames run over the panel alone, which drives its pieces.
        const int x = static_cast<int>(p_piece->GetX());
        const int y = static_cast<int>(p_piece->GetY());
        At(x, y);
        Press();
        Frame({m_panel.get()});
        At(p_x, p_y);
        Frame({m_panel.get()});
        Release();
        Frame({m_panel.get()});
    }

    std::unique_ptr<SlotPanel> m_panel;
};

TEST_F(SlotPanelTest, DroppedPieceSnapsToTheNearestFreeSlot)
{
    m_panel->AddSlot(0, 0);     // 0
    m_panel->AddSlot(100, 0);   // 1
    m_panel->AddSlot(200, 0);   // 2
    m_panel->AddSlot(100, 100); // 3
    Draggable* first = AddPiece(0);
    Draggable* second = AddPiece(2);
    // Slots are relative to the panel at (100, 100): slot 0 gives x 100 and slot 2 gives x 300.
    EXPECT_EQ(first->GetX(), 100);
    EXPECT_EQ(second->GetX(), 300);

    // The corner lands at panel-relative (90, 5), about 11 from slot 1 at (100, 0), the nearest
    // slot, so the piece snaps to (200, 100).
    DropAt(first, 190, 105);
    EXPECT_EQ(m_panel->GetSlotOf(first), 1);
    EXPECT_EQ(first->GetX(), 200);
    EXPECT_EQ(first->GetY(), 100);

    // Nearest to slot 2, which the second piece holds.
    DropAt(first, 295, 100);
    EXPECT_EQ(m_panel->GetSlotOf(first), 1) << "its own old slot is free for it";

    // Relative (4900, -3100): slot 2 is held, and slot 1 at (100, 0) is nearer than slot 3 at
    // (100, 100).
    DropAt(first, 5000, -3000);
    EXPECT_EQ(m_panel->GetSlotOf(first), 1) << "far outside still snaps";
    // Relative (190, 100): 90 from slot 3, about 100 from the held slot 2 and about 134 from slot
    // 1.
    DropAt(first, 290, 200);
    EXPECT_EQ(m_panel->GetSlotOf(first), 3);
    EXPECT_EQ(first->GetY(), 200);
}

TEST_F(SlotPanelTest, TiesGoToTheSlotAddedLater)
{
    m_panel->AddSlot(0, 0);   // 0
    m_panel->AddSlot(20, 0);  // 1
    m_panel->AddSlot(500, 0); // 2
    Draggable* piece = AddPiece(2);
    // Relative (10, 0) is exactly 10 from both slot 0 and slot 1.
    DropAt(piece, 110, 100);
    EXPECT_EQ(m_panel->GetSlotOf(piece), 1);
}

TEST_F(SlotPanelTest, PieceOnAnUnknownSlotStandsOnTheLastAdded)
{
    m_panel->AddSlot(0, 0);
    m_panel->AddSlot(50, 60);
    // No slot 7 exists, so the piece goes on slot 1 at (50, 60), which the panel places at (150,
    // 160).
    Draggable* piece = AddPiece(7);
    EXPECT_EQ(m_panel->GetSlotOf(piece), 1);
    EXPECT_EQ(piece->GetX(), 150);
    EXPECT_EQ(piece->GetY(), 160);
}

TEST_F(SlotPanelTest, PieceWithoutSlotsIsRefusedWithAnAssertion)
{
    {
        // Records failed assertions in its scope instead of stopping the test; Saw matches the
        // asserted expression text.
        const AssertionWatch watch;
        EXPECT_EQ(m_panel->AddPiece(0), nullptr);
        EXPECT_TRUE(watch.Saw("!m_slots.empty()"));
    }
    m_panel->AddSlot(0, 0);
    EXPECT_NE(m_panel->AddPiece(0), nullptr);
}
}
