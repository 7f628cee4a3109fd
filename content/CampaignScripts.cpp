#include "content/CampaignScripts.h"

#include "content/FileBytes.h"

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
Level=mission01.lvl
Shop=patrol.shp
Brief=Freighters on the Vesta run have stopped answering their hails inside the Cinder Nebula. Fly out to the relay beacon and listen for what is left of them. Expect company: raider scouts have been seen in the cloud, and they do not leave witnesses.
Obj1=touching player relay found
Obj1_text=Fly to the relay beacon.
found_1=activate 2 Hunt down the raider scout that jammed the relay.
found_2=message 5 0.04 The relay log names a raider scout. Find it before it reports back!
Obj2=dead scout caught
Obj2_text=
caught_1=money 30000
caught_2=message 5 0.04 Scout down. The Directorate pays 30000 credits for silence.
Win1=objectives 3 Ambush
Lose1=dead player

[Ambush]
Level=mission03.lvl
Shop=ambush.shp
Brief=The scout's log led us to a raider flotilla in the open dark beyond the nebula. They have been fighting all week: our scans put their shields at 40%% and falling. Hit them before they can regroup. Destroy five ships to break their formation, then hunt down every last one of them.
Obj1=killed 5 x broken
Obj1_text=Destroy five raider ships.
broken_1=message 5 0.04 Their formation is broken. Finish them!
broken_2=money 3000
Obj2=killed * x cleared
Obj2_text=Destroy every raider.
cleared_1=money 12000
Win1=objectives * HoldOut
Lose1=dead player

[HoldOut]
Level=mission02.lvl
Shop=holdout.shp
Brief=The raiders have brought a carrier into the asteroid field, and it is launching fighters faster than we can count them. The relief fleet is ninety seconds out. Keep the carrier's wings busy and stay alive until it arrives. Nobody expects you to win this one; just do not lose it.
Obj1=timepassed 45 halfway
Obj1_text=-
halfway_1=message 5 0.04 Halfway there. The relief fleet is forty-five seconds out!
Obj2=timepassed 90 relieved
Obj2_text=Survive until the relief fleet arrives.
relieved_1=money 30000
Win1=timepassed 90 Strike
Lose1=dead player

[Strike]
Level=test.lvl
Shop=strike.shp
Brief=This is it. The raid leader has pulled back to his home base, where a hive carrier feeds him fresh wings. His flagship cannot be found while the base's beacon hides it, so fly to the beacon first and jam it, then hunt the flagship down. End this war, pilot.
Obj1=touching player beacon unlock
Obj1_text=Fly to the base's beacon and jam it.
unlock_1=activate 2
unlock_2=message 6 0.04 Beacon jammed! The raid leader's flagship is exposed. Destroy it!
Obj2=dead leader victory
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
Brief=Two pilots, one drone. Each of you flies the range in turn: destroy the target drone and collect the bounty, then spend it well: the raiders are waiting. The scoreboard keeps count.
Obj1=dead drone1 paid
Obj1_text=Destroy the training drone.
paid_1=money 7000
Win1=objectives * Duel2
Lose1=dead player
Lose2=timepassed 120

[Duel2]
Level=mission01.lvl
Shop=patrol.shp
Brief=A raider patrol for each of you. Whoever clears it with the most kills earns the bragging rights; the bounty is the same for both.
Obj1=killed * x cleared
Obj1_text=Destroy every raider.
cleared_1=money 1000
Win1=objectives * Duel3
Lose1=dead player

[Duel3]
Level=mission02.lvl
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
    const bool single = FileBytes::Replace(p_root + "/Campaign/zephrane.ini", SinglePlayer());
    const bool multi = FileBytes::Replace(p_root + "/multiplayer/multiplayer.ini", Multiplayer());
    return single && multi;
}
