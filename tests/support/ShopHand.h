#pragma once

class Button;
class ShopScreen;

// The shop screen worked the way a player works it: which button opens a
// category, which row is dragged for a purchase, a fitting or a sale, and
// where a fitted weapon is picked up. The test supplies the gestures (a
// move to a point, the left button, and a drag from point to point, each
// with the frames that settle it, through whatever carries the pointer) and
// the open screen; a click is made of the first two.
class ShopHand
{
public:
    virtual ~ShopHand() = default;

protected:
    // Points on the inventory and on the parts for sale, clear of their rows
    // and buttons.
    static constexpr int INVENTORY_X = 100;
    static constexpr int INVENTORY_Y = 400;
    static constexpr int SALE_X = 900;
    static constexpr int SALE_Y = 520;

    // The gestures: the pointer carried to a point and the left button
    // pressed or let go, each with the frames that settle it
    virtual void MoveTo(int p_x, int p_y) = 0;
    virtual void LeftButton(bool p_down) = 0;
    // Presses at one point, carries to another and lets go.
    virtual void Drag(int p_fromX, int p_fromY, int p_toX, int p_toY) = 0;
    void Click(int p_x, int p_y);
    virtual ShopScreen& Screen() = 0;

    // The shop's moves
    void ClickButton(const Button& p_button);
    // Opens category p_category of the parts for sale and drags its row
    // p_row to the point.
    void Buy(int p_category, int p_row, int p_toX, int p_toY);
    // Drags inventory row p_row to the point.
    void DragFromInventory(int p_row, int p_toX, int p_toY);
    // Drags the ship display's slot p_slot (3 to 6 the mounts) to the point.
    void DragSlot(int p_slot, int p_toX, int p_toY);
    // A point on slot p_slot's label.
    void SlotPoint(int p_slot, int& p_x, int& p_y);
};
