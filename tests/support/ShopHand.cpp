/*
 * ShopHand turns the derived test's three gestures into shop moves. A click is a move followed by
 * a press and a release. ClickButton clicks 5 units inside a button's corner. Buy opens the wanted
 * sale category, backing out of any other category first, then drags the row's point. Inventory
 * and slot drags start from points given by TestShop or the ship display.
 */
#include "support/ShopHand.h"

#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "frontend/CategoryList.h"
#include "frontend/InventoryPanel.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShipDisplayPanel.h"
#include "frontend/ShopScreen.h"
#include "support/TestShop.h"

void ShopHand::Click(int p_x, int p_y)
{
    MoveTo(p_x, p_y);
    LeftButton(true);
    LeftButton(false);
}

void ShopHand::ClickButton(const Button& p_button)
{
    Click(static_cast<int>(p_button.GetX()) + 5, static_cast<int>(p_button.GetY()) + 5);
}

void ShopHand::Buy(int p_category, int p_row, int p_toX, int p_toY)
{
    PartsForSalePanel& sale = TestShop::Sale(Screen());
    // A different open category is closed with its back button first, so the category buttons show
    // again.
    if (sale.GetOpenCategory() != nullptr && sale.GetOpenCategory()->GetCategory() != p_category)
        ClickButton(sale.GetBackButton());
    if (sale.GetOpenCategory() == nullptr)
    {
        // A failed assertion returns from Buy before any click.
        ASSERT_NE(sale.GetCategoryButton(p_category), nullptr);
        ClickButton(*sale.GetCategoryButton(p_category));
    }
    ASSERT_NE(sale.GetOpenCategory(), nullptr);
    int x = 0;
    int y = 0;
    TestShop::RowPoint(sale.GetOpenCategory()->GetList(), p_row, x, y);
    Drag(x, y, p_toX, p_toY);
}

void ShopHand::DragFromInventory(int p_row, int p_toX, int p_toY)
{
    int x = 0;
    int y = 0;
    TestShop::RowPoint(TestShop::Inventory(Screen()).GetList(), p_row, x, y);
    Drag(x, y, p_toX, p_toY);
}

void ShopHand::SlotPoint(int p_slot, int& p_x, int& p_y)
{
    TestShop::Ship(Screen()).GetSlotPosition(p_slot, &p_x, &p_y);
    // Moves 2 units in from the label's corner so the point lands on the label.
    p_x += 2;
    p_y += 2;
}

void ShopHand::DragSlot(int p_slot, int p_toX, int p_toY)
{
    int x = 0;
    int y = 0;
    SlotPoint(p_slot, x, y);
    Drag(x, y, p_toX, p_toY);
}
