#include "content/CampaignScripts.h"

#include <fstream>

namespace
{
bool WriteText(const std::string& p_path, const std::string& p_text)
{
    std::ofstream file(p_path, std::ios::binary | std::ios::trunc);
    file << p_text;
    return static_cast<bool>(file);
}
}

std::string CampaignScripts::SinglePlayer()
{
    return R"([Entry]
FirstMission=Training

[Training]
Level=training.lvl
Shop=training.shp
Brief=Flight school, Kestrel Station. Before the Directorate trusts you with a real patrol you will prove that you can fly and shoot. A target drone is parked dead ahead of your launch point: it is unarmed and it will not move. Destroy it. You have two minutes, and the range officer is paying for every round that hits.
Obj1=timepassed 1 welcome
Obj1_text=-
welcome_1=message 6 0.04 Welcome aboard, pilot. The drone is straight ahead: line it up and fire.
Obj2=dead drone1 paid
Obj2_text=Destroy the training drone.
paid_1=money 500
paid_2=message 5 0.04 Good shooting. 500 credits have been paid into your account.
Win1=objectives * Patrol
Lose1=dead player
Lose2=timepassed 120

[Patrol]
Level=patrol.lvl
Shop=patrol.shp
Brief=Freighters on the Vesta run have stopped answering their hails near the outer beacons. Fly out to the first navigation beacon and see what is left. Expect company: raiders have been seen in the sector, and they do not leave witnesses.
Obj1=touching player nav1 found
Obj1_text=Fly to navigation beacon one.
found_1=activate 2 Follow the distress signal to beacon two.
found_2=message 5 0.04 A distress signal! It comes from beacon two.
Obj2=touching player nav2 rescued
Obj2_text=
rescued_1=money 750
rescued_2=message 5 0.04 Survivors found. The rescue bonus is yours.
Win1=objectives 3 Ambush
Lose1=dead player

[Ambush]
Level=ambush.lvl
Shop=ambush.shp
Brief=The survivors led us to a raider nest in the open dark beyond the belt. Their fighters have taken heavy damage: our scans put their shields at 40%% and falling. Hit them before they can regroup. Destroy five fighters to break their formation, then hunt down every last one.
Obj1=killed 5 x broken
Obj1_text=Destroy five raider fighters.
broken_1=message 5 0.04 Their formation is broken. Finish them!
broken_2=money 400
Obj2=killed * x cleared
Obj2_text=Destroy every raider.
cleared_1=money 1000
Win1=objectives * HoldOut
Lose1=dead player

[HoldOut]
Level=holdout.lvl
Shop=holdout.shp
Brief=The raiders have sent a carrier, and it is launching fighters faster than we can count them. The relief fleet is ninety seconds out. Keep the carrier's wings busy and stay alive until it arrives. Nobody expects you to win this one; just do not lose it.
Obj1=timepassed 45 halfway
Obj1_text=-
halfway_1=message 5 0.04 Halfway there. The relief fleet is forty-five seconds out!
Obj2=timepassed 90 relieved
Obj2_text=Survive until the relief fleet arrives.
relieved_1=money 1200
Win1=timepassed 90 Strike
Lose1=dead player

[Strike]
Level=strike.lvl
Shop=strike.shp
Brief=This is it. The raider flagship is sitting behind its escort at the heart of the nebula. Its shields cannot be touched while the escort ship links to it, so take out the escort first, then go for the flagship itself. End this war, pilot.
Obj1=dead escort1 unlock
Obj1_text=Destroy the flagship's escort.
unlock_1=activate 2
unlock_2=message 6 0.04 The escort is down and the flagship's shields are failing. Go for the flagship!
Obj2=dead flagship1 victory
Obj2_text=
victory_1=money 5000
Win1=objectives * endgame
Lose1=dead player
)";
}

std::string CampaignScripts::Multiplayer()
{
    return R"([Entry]
FirstMission=Duel1

[Duel1]
Level=training.lvl
Shop=training.shp
Brief=Two pilots, one drone. Each of you flies the range in turn: destroy the target drone and collect the bounty. The scoreboard keeps count.
Obj1=dead drone1 paid
Obj1_text=Destroy the training drone.
paid_1=money 500
Win1=objectives * Duel2
Lose1=dead player
Lose2=timepassed 120

[Duel2]
Level=ambush.lvl
Shop=ambush.shp
Brief=A raider nest for each of you. Whoever clears it with the most kills earns the bragging rights; the bounty is the same for both.
Obj1=killed * x cleared
Obj1_text=Destroy every raider.
cleared_1=money 1000
Win1=objectives * Duel3
Lose1=dead player

[Duel3]
Level=holdout.lvl
Shop=holdout.shp
Brief=The last round: hold out against the carrier's wings for ninety seconds. Every fighter you bring down counts on the scoreboard.
Obj1=timepassed 90 relieved
Obj1_text=Survive for ninety seconds.
relieved_1=money 1200
Win1=timepassed 90 endgame
Lose1=dead player
)";
}

bool CampaignScripts::WriteAll(const std::string& p_root)
{
    const bool single = WriteText(p_root + "/Campaign/zephrane.ini", SinglePlayer());
    const bool multi = WriteText(p_root + "/multiplayer/multiplayer.ini", Multiplayer());
    return single && multi;
}
