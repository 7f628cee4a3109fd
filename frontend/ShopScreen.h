#pragma once
#include <memory>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/StaticText.h"
#include "frontend/ShopData.h"
#include "world/modes/ShopView.h"

class Cursor;
class Image;
class PlayerShip;
class ShopPanel;
class TimedMessageBox;

// The shop the briefing opens before a mission: the shop's name, the
// pilot's funds, inventory, the details of the part last clicked, the ship
// with its slots and ammunition, and the parts for sale. Every purchase,
// sale, fitting and storing is a label dragged from one panel to another,
// changing the player ship at once; "Done" saves the pilot's profile and
// the briefing then deletes the screen.
//
// The briefing owns the screen while it is open, as its shop view.
//
// The player, the cursor and the "Insufficient Funds!" message are shared by
// the screen and its panels, one of each while a shop is open.
class ShopScreen : public ShopView
{
public:
    static constexpr const char* FUNDS_MESSAGE = "Insufficient Funds!";
    static constexpr float MESSAGE_SECONDS = 2.0f;

    // Lifetime: reads the shop file, builds the panels and registers the
    // drop targets (ship display, then inventory, then parts for sale are
    // asked). The background is the briefing's and may be null.
    ShopScreen(const char* p_shopFile, Image* p_background, PlayerShip* p_player, Cursor* p_cursor);
    // Forgets the drop targets before the panels go.
    ~ShopScreen() override;
    ShopScreen(const ShopScreen&) = delete;
    ShopScreen& operator=(const ShopScreen&) = delete;

    // Frame
    // Panels first, then "Done": true in the frame "Done" was clicked, after
    // the profile was saved (a failed save is shown in a box).
    bool Update(float p_dt) override;
    // Background (when given), title, panels, "Done", the message; true.
    bool Draw() override;

    // Panels: a new one goes in front of the others.
    void AddWidget(std::unique_ptr<ShopPanel> p_panel);

    // What the screen and its panels share
    static PlayerShip* GetPlayer();
    static void SetPlayer(PlayerShip* p_player);
    static Cursor* GetCursor();
    static void SetCursor(Cursor* p_cursor);
    // Null while no shop is open.
    static TimedMessageBox* GetMessageBox();
    // Shows "Insufficient Funds!" for two seconds.
    static void RefuseForFunds();

    // The panels, newest first.
    std::vector<ShopPanel*> GetPanels() const;
    const char* GetTitle() const { return m_title.GetText(); }

private:
    // Newest first: the order they are updated and drawn in.
    std::vector<std::unique_ptr<ShopPanel>> m_panels;
    Button m_done;
    ShopData m_shopData;
    Image* m_pBackground;
    StaticText m_title;
};
