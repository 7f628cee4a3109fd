#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/PilotHands.h"
#include "support/PilotView.h"
#include "support/ScratchFolder.h"
#include "support/ShopHand.h"

class BriefingMode;
class GuiHarness;
class MissionMode;

// The generated campaigns played in the real application on a scripted
// clock, from a new recruit to the end, by a pilot that a test supplies: the
// pilot shops at each briefing and flies each frame of a mission through its
// hands on the keyboard, from what its view of the radar and the screen
// shows. The run clicks "Start Mission", retries a lost mission, goes from
// the credits through the menus into the two-player game, and logs every
// mission: its tries, game time, money and what ended each lost try.
//
// No test here reads pixels, so frames are not drawn while a mission is
// flown: no rule of the world depends on drawing (what the quadtree, the
// camera and a hull's animation work out while drawing only chooses what is
// drawn). The one thing a drawn frame changes is the shared random sequence,
// from which the level's border takes its colour steps: without frames the
// fights roll other numbers by the same rules. The shop and the menus are
// drawn, since their drag and drop places labels as it draws them.
class CampaignRun : public ScratchFolder, protected ShopHand
{
public:
    // One mission as the log shows it.
    struct Flown
    {
        std::string mission;
        int pilot = 0;
        int tries = 0;
        double seconds = 0.0;
        int32_t money = 0;
        bool won = false;
        // What ended each lost try.
        std::vector<std::string> losses;
        // What the last try (the won one, when won) cost the pilot's ship.
        int armourLost = 0;
        int shieldLost = 0;
    };

    // Both campaigns as far as they were won.
    struct Result
    {
        std::vector<Flown> single;
        std::vector<Flown> duels;
        bool singleWon = false;
        bool duelsWon = false;
    };

protected:
    // A mission that runs this long (game seconds) is given up as a try.
    static constexpr double GIVE_UP_SECONDS = 600.0;

    explicit CampaignRun(int p_keyChangesPerSecond, int p_tries);
    ~CampaignRun() override;

    void SetUp() override;
    void TearDown() override;

    // The application
    // Starts it with the campaign's data in the folder, at the briefing
    // screen's factory; stops it again.
    void StartGame();
    void StopGame();
    int Code() const;
    MissionMode* Mission();
    BriefingMode* Briefing();
    // Main-loop passes of the scripted clock.
    void Pass(int p_count = 1);

    // Playing
    // A recruit, made as the menus make one, who takes the ship.
    void Recruit(const char* p_file, const char* p_name);
    // Both campaigns from the first briefing of the recruit's: each line of
    // the log printed with p_tag in front.
    Result PlayBoth(const char* p_tag);
    // The single-player campaign alone, the same way.
    Result PlaySingle(const char* p_tag);
    // One line of the log.
    static std::string Describe(const Flown& p_flown);
    // Flies the briefing's mission once; the code it ends with, and what
    // ended it unless it was won. p_flown takes the try's time and what it
    // cost the ship.
    int FlyOnce(Flown& p_flown, std::string& p_ending);

    // The pilot
    // At the briefing, before each try.
    virtual void Shop() = 0;
    // Each frame of a mission still running, after the view has looked.
    virtual void Fly() = 0;
    // A try starts: nothing held, nothing seen.
    virtual void Launch() {}

    // The shop, as its lists and details panel show it
    // Opens the shop from the briefing; false when it did not open.
    bool OpenShop();
    // Closes it with "Done".
    void CloseShop();
    // Packs of bullets while the pilot has fewer than p_upTo and the money
    // for a pack.
    void BuyBullets(int p_upTo);
    // The part names the open shop lists in a category.
    static std::vector<std::string> Offered(int p_category);
    static int32_t Price(const std::string& p_name, int p_kind);
    // How good a part is for a pilot: a hull by its armour, a shield by its
    // strength.
    static int Worth(const std::string& p_name, int p_kind);
    // Fits the best part of the kind (0 hull, 2 shield) that leaves at least
    // p_keep of the pilot's money, if it is better than the one fitted.
    void BuyBest(int p_kind, int32_t p_keep);

    // The level's clock: the game time of the running mission.
    double Clock();

    std::unique_ptr<GuiHarness> m_harness;
    PilotHands m_hands;
    PilotView m_view;

private:
    // The mouse, as ShopHand asks for it.
    void Settle();
    void MoveTo(int p_x, int p_y) override;
    void LeftButton(bool p_down) override;
    void Drag(int p_fromX, int p_fromY, int p_toX, int p_toY) override;
    ShopScreen& Screen() override;

    // What ended a lost try, at the frame it was lost.
    std::string Ending();
    // A campaign from its first briefing to the code it ends with.
    int PlayCampaign(std::vector<Flown>& p_log, const char* p_tag);

    int m_tries;
    std::vector<int> m_codes;
    // The money of the pilot in the last frame flown (a won two-player
    // mission hands the ship to the other pilot).
    int32_t m_money = 0;
    double m_clock = 0.0;
};
