/*
 * Supplies the single-player and multiplayer campaign scripts as fixed text and writes them under
 * p_root. Each script opens with an [Entry] section naming the first mission. Every mission
 * section names its level and shop files, a briefing, numbered objectives, and Win and Lose lines.
 * A Win line names the section that follows, so the missions chain Training, Patrol, Ambush,
 * HoldOut, Strike in one script and Duel1 to Duel3 in the other, both ending at endgame.
 */
#include "content/CampaignScripts.h"

#include "content/FileBytes.h"

// Objective lines name objects placed in the levels that CampaignLevels writes: relay and scout in
// mission01.lvl, beacon and leader in test.lvl; renaming one side means renaming the other. Lines
// named after an objective's last word with _1, _2 (found_1, found_2) follow that objective.
std::string CampaignScripts::SinglePlayer()
{
    // The briefings repeat what the levels and objectives hold: three scouts match the three
    // enemies of mission01.lvl, five raiders match the five of mission03.lvl, and ninety seconds
    // matches the timepassed 90 lines, so change them together. The raw string keeps line breaks
    // and blank lines as laid out.
    return R"([Entry]
FirstMission=Training

[Training]
Level=training.lvl
Shop=training.shp
Brief=Flight school, Kestrel Station. Before the Directorate trusts you with a real patrol you will prove that you can fly and shoot. Keypad 8 opens the throttle and keypad 5 brakes; keypad 7 and 9 turn you left and right, keypad 4 and 6 slide you sideways. W fires the forward gun: one shot for every press, so tap it in quick bursts. A, D and S fire the left, right and rear mounts once you have guns there. Keys can be changed under Options, Controls. A target drone is parked dead ahead of your launch point: it is unarmed and it will not move. Destroy it. You have ninety seconds, and the range officer pays 3000 credits for a clean kill: spend them in the shop before your first patrol.
Obj1=timepassed 1 welcome
Obj1_text=-
welcome_1=message 12 0.03 Welcome aboard, pilot. The drone is straight ahead: line it up and tap W, one shot a press.
Obj2=dead drone1 paid
Obj2_text=Destroy the training drone.
paid_1=money 3000
paid_2=message 12 0.03 Good shooting. 3000 credits have been paid into your account.
Win1=objectives * Patrol
Lose1=dead player
Lose2=timepassed 90

[Patrol]
Level=mission01.lvl
Shop=patrol.shp
Brief=Freighters on the Vesta run have stopped answering their hails inside the Cinder Nebula. Fly out to the relay beacon and listen for what is left of them. Expect company: three raider scouts have been seen in the cloud, keeping their distance from the relay. They are light fighters, a little slower than your ship and far slower to turn, their armour 20%% of your cargo hull's: turn into them and keep your nose on them.
Obj1=touching player relay found
Obj1_text=Fly to the relay beacon.
found_1=activate 2 Hunt down the raider scout that jammed the relay: the red blip straight on past the relay, away from your launch point.
found_2=message 12 0.03 The relay log names a raider scout straight on past the relay, away from your launch point. Find it before it reports back!
Obj2=dead scout caught
Obj2_text=
caught_1=money 30000
caught_2=message 12 0.03 Scout down. The Directorate pays 30000 credits for silence.
Win1=objectives 3 Ambush
Lose1=dead player

[Ambush]
Level=mission03.lvl
Shop=ambush.shp
Brief=The scout's log led us to a raider flotilla in the open dark beyond the nebula: five scouts like the ones you met in the cloud, spread out to watch the lanes. Two of them wait just beyond your launch point. Pick them off one at a time before they can regroup: destroy three to break their formation, then hunt down every last one of them.
Obj1=killed 3 x broken
Obj1_text=Destroy three raider ships.
broken_1=message 12 0.03 Their formation is broken. Finish them!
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
halfway_1=message 12 0.03 Halfway there. The relief fleet is forty-five seconds out!
Obj2=timepassed 90 relieved
Obj2_text=Survive until the relief fleet arrives.
relieved_1=money 30000
Win1=timepassed 90 Strike
Lose1=dead player

[Strike]
Level=test.lvl
Shop=strike.shp
Brief=This is it. The raid leader has pulled back to his home base, where a hive carrier feeds him fresh wings. His flagship cannot be found while the base's beacon hides it, so fly to the beacon first and jam it, then hunt the flagship down. Be quick about it: the hive's wings will come for you, more of them the longer you stay. End this war, pilot.
Obj1=touching player beacon unlock
Obj1_text=Fly to the base's beacon and jam it.
unlock_1=activate 2 Destroy the raid leader's flagship.
unlock_2=message 12 0.03 Beacon jammed! The raid leader's flagship is exposed. Destroy it!
Obj2=dead leader victory
Obj2_text=
victory_1=money 5000
Win1=objectives * endgame
Lose1=dead player
)";
}

// Uses the same format for two pilots and reuses single-player levels and shops: training.lvl,
// mission01.lvl and mission02.lvl.
std::string CampaignScripts::Multiplayer()
{
    // Duel3 both pays relieved_1 and moves on to endgame at timepassed 90, so the reward and the
    // end of the round fall together.
    return R"([Entry]
FirstMission=Duel1

[Duel1]
Level=training.lvl
Shop=training.shp
Brief=Two pilots, one drone. Each of you flies the range in turn: destroy the target drone and collect the bounty, then spend it well: the raiders are waiting. Keypad 8 and 5 throttle and brake, keypad 7 and 9 turn, W fires the forward gun one shot a press; keys can be changed under Options, Controls. The scoreboard keeps count.
Obj1=dead drone1 paid
Obj1_text=Destroy the training drone.
paid_1=money 7000
Win1=objectives * Duel2
Lose1=dead player
Lose2=timepassed 90

[Duel2]
Level=mission01.lvl
Shop=patrol.shp
Brief=A raider patrol for each of you: three scouts keep watch around the relay beacon in the Cinder Nebula, each on its own. Fly to the beacon, find them on the radar and take them one at a time. Whoever clears the patrol with the most kills earns the bragging rights; the bounty is the same for both.
Obj1=touching player relay -
Obj1_text=Fly to the relay beacon.
Obj2=killed * x cleared
Obj2_text=Destroy every raider.
cleared_1=money 10000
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

// Both files are written before the results are combined, so a failure on the first does not skip
// the second; the result is true only when both succeed.
bool CampaignScripts::WriteAll(const std::string& p_root)
{
    // Paths are joined with '/' onto p_root as given.
    const bool single = FileBytes::Replace(p_root + "/Campaign/zephrane.ini", SinglePlayer());
    const bool multi = FileBytes::Replace(p_root + "/multiplayer/multiplayer.ini", Multiplayer());
    return single && multi;
}
