/*
 * Tests PartList, the scrolling list of part rows in the shop. It covers which ten rows are
 * visible and clickable, how scrolling is clamped, how a leading count is stripped from part
 * names, and how pressing a row starts a drag label that FindDroppedItem reports once and
 * DeleteDragLabel frees. The fixture builds a list at (100, 50) on the rig's cursor. Rows are
 * placed only when the list is drawn, so the click helpers draw first.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShopRig.h"
#include "engine/widgets/DropTarget.h"
#include "frontend/PartDragLabel.h"
#include "frontend/PartList.h"
#include "support/TestShop.h"

namespace
{
class PartListTest : public ShopRig
{
protected:
    void SetUp() override
    {
        ShopRig::SetUp();
        m_list = std::make_unique<PartList>(TheCursor());
        m_list->SetPosition(100.0f, 50.0f);
    }
    void TearDown() override
    {
        // The list is released before the rig tears down, since it was built on the rig's cursor.
        m_list.reset();
        ShopRig::TearDown();
    }

    // Rows "Part <first>" and on.
    void AddNumbered(int p_count, int p_first = 1)
    {
        for (int i = p_first; i < p_first + p_count; ++i)
            m_list->AddItem(("Part " + std::to_string(i)).c_str(), 0);
    }

    // Draws (which places the rows), clicks row p_row and answers the text
    // clicked; the label the click started is dropped and deleted.
    std::string ClickRow(int p_row)
    {
        m_list->Draw();
        PressRow(*m_list, p_row);
        PartDragLabel* label = nullptr;
        // Pressing a row also starts a drag. The label is found and deleted here so the next press
        // can start another.
        if (m_list->FindDroppedItem(&label, nullptr))
            m_list->DeleteDragLabel(label);
        // TakeClicked returns nullptr when no row was hit, which the helper turns into "(none)".
        const char* text = m_list->TakeClicked(nullptr);
        return text != nullptr ? text : "(none)";
    }

    std::unique_ptr<PartList> m_list;
};

class Target : public DropTarget
{
public:
    // This target accepts any label whose x is at least 500, well to the right of the list at x
    // 100.
    bool Contains(DraggableLabel* p_label) override { return p_label->GetX() >= 500.0; }
    void Accept(DraggableLabel*) override {}
};

TEST_F(PartListTest, ShowsTenRowsAndScrollsOneRowAtATime)
{
    EXPECT_FALSE(m_list->CanScroll());
    AddNumbered(10);
    // Ten rows fit on screen, so scrolling becomes possible only with the eleventh row.
    EXPECT_FALSE(m_list->CanScroll());
    AddNumbered(2, 11);
    EXPECT_TRUE(m_list->CanScroll());
    EXPECT_EQ(ClickRow(0), "Part 1");
    EXPECT_EQ(ClickRow(9), "Part 10");
    m_list->ScrollDown();
    m_list->ScrollDown();
    // Two scrolls move the first visible row from Part 1 to Part 3.
    EXPECT_EQ(ClickRow(0), "Part 3");
    EXPECT_EQ(ClickRow(9), "Part 12");
    m_list->ScrollDown();
    EXPECT_EQ(ClickRow(0), "Part 3") << "the last row was already shown";
    for (int i = 0; i < 3; ++i)
        m_list->ScrollUp();
    // Three scroll-ups from two rows down stop at the top instead of going past it.
    EXPECT_EQ(ClickRow(0), "Part 1");
    EXPECT_TRUE(m_list->CanScroll());
    m_list->Clear();
    EXPECT_TRUE(m_list->IsEmpty());
    EXPECT_FALSE(m_list->CanScroll());
    // After Clear, no clicked row text is pending.
    EXPECT_EQ(m_list->TakeClicked(nullptr), nullptr);
}

TEST_F(PartListTest, ARowBelowTheLastVisibleIsNotClicked)
{
    AddNumbered(12);
    // Row 10 would be the eleventh row, below the ten shown, so nothing is clicked.
    EXPECT_EQ(ClickRow(10), "(none)");
}

TEST_F(PartListTest, LabelsCarryThePartNameAndKind)
{
    m_list->AddItem("(3) Laser", 5);
    m_list->AddItem("Laser", 5);
    m_list->AddItem("(12) Cargo Hull", 0);
    m_list->Draw();
    for (int row = 0; row < 3; ++row)
    {
        PressRow(*m_list, row);
        PartDragLabel* label = nullptr;
        // The target pointer starts out non-null so the test can see FindDroppedItem write nullptr
        // into it. The label sits over the list, left of x 500, and this target is never
        // registered.
        Target elsewhere;
        DropTarget* target = &elsewhere;
        ASSERT_TRUE(m_list->FindDroppedItem(&label, &target)) << row;
        EXPECT_EQ(target, nullptr) << "dropped outside every target";
        EXPECT_STREQ(label->GetText(), row == 2 ? "Cargo Hull" : "Laser");
        EXPECT_EQ(label->GetPartType(), row == 2 ? 0 : 5);
        int value = -1;
        // TakeClicked keeps the full row text and writes the row's value into the int, while the
        // label carries only the stripped name.
        EXPECT_STREQ(m_list->TakeClicked(&value), row == 0 ? "(3) Laser" : (row == 1 ? "Laser" : "(12) Cargo Hull"));
        EXPECT_EQ(value, row == 2 ? 0 : 5);
        m_list->DeleteDragLabel(label);
    }
}

TEST_F(PartListTest, PartNamesLoseOnlyALeadingCount)
{
    const struct
    {
        const char* text;
        const char* name;
    } cases[] = {{"(3) Laser", "Laser"},
                 {"(65535) Multi-Laser", "Multi-Laser"},
                 {"Laser", "Laser"},
                 {"(3)Laser", "(3)Laser"},
                 {"(x) Laser", "(x) Laser"},
                 {"() Laser", "() Laser"},
                 {"(7) ", ""},
                 {"Laser (2) x", "Laser (2) x"}};
    // Only a bracketed run of digits followed by a space is removed. No space, a letter, empty
    // brackets or brackets later in the text all leave the name whole, and a prefix with nothing
    // after it leaves an empty name.
    for (const auto& test : cases)
        EXPECT_STREQ(PartList::PartName(test.text), test.name) << test.text;
}

TEST_F(PartListTest, ARowDraggedHasOneLabelUntilItIsDeleted)
{
    m_list->AddItem("(1) Bomb", 5);
    m_list->Draw();
    int x = 0;
    int y = 0;
    TestShop::RowPoint(*m_list, 0, x, y);
    At(x, y);
    Press();
    // Two frames pass with the button held and the label carried, so no drop is reported yet.
    Frame({m_list.get()});
    Frame({m_list.get()});
    ASSERT_FALSE(m_list->FindDroppedItem(nullptr, nullptr)) << "still carried";
    // Carried onto a target while the row stays pressed under the start.
    At(x + 450, y + 5);
    // The label follows the cursor 450 right and 5 down and is released there.
    Frame({m_list.get()});
    Release();
    Frame({m_list.get()});
    // Back on the row: pressing it again while the label waits starts nothing.
    At(x, y);
    Press();
    Frame({m_list.get()});
    Release();
    Frame({m_list.get()});
    Target target;
    // The target is registered only after the release, yet the test expects FindDroppedItem to
    // report it, so the drop is matched against targets when it is queried.
    RegisterDropTarget(&target);
    PartDragLabel* label = nullptr;
    DropTarget* found = nullptr;
    ASSERT_TRUE(m_list->FindDroppedItem(&label, &found));
    EXPECT_EQ(found, &target);
    // The label ends one pixel short of the cursor's x + 450.
    EXPECT_EQ(static_cast<int>(label->GetX()), x + 449);
    EXPECT_FALSE(m_list->FindDroppedItem(nullptr, nullptr)) << "a drop is reported once";
    m_list->DeleteDragLabel(label);
    // With the old label deleted, pressing the row starts a new drag.
    PressRow(*m_list, 0);
    EXPECT_TRUE(m_list->FindDroppedItem(nullptr, nullptr)) << "a new drag after the label went";
}

TEST_F(PartListTest, ADroppedLabelIsFoundAfterItsRowScrolledAway)
{
    AddNumbered(12);
    m_list->Draw();
    // The drag starts from Part 1, and the list then scrolls Part 1 out of view before the drop is
    // queried.
    PressRow(*m_list, 0);
    m_list->ScrollDown();
    m_list->ScrollDown();
    m_list->Draw();
    PartDragLabel* label = nullptr;
    ASSERT_TRUE(m_list->FindDroppedItem(&label, nullptr));
    EXPECT_STREQ(label->GetText(), "Part 1");
}
} // namespace
