#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/FileStamp.h"
#include "world/space/Entity.h"
#include "world/campaign/MissionCondition.h"
#include "world/hud/MissionPlay.h"
#include "world/ships/CampaignProgress.h"

class IniFile;
class MissionKeys;
class ObjectivesWindow;
class PlayerShip;

// The campaign: a script of missions in an ini file. It knows the current
// mission, hands out its briefing, level file and shop file, holds its
// objectives, win conditions and lose conditions, runs an objective's action
// list when it is completed, answers once a frame whether the mission runs,
// is won or is lost, and moves on to the next mission. It also keeps the
// name registry through which the script finds the named objects of the
// level: a name may map to no object (a lookup of a missing name enters it
// that way, and a destroyed named object leaves its name behind with no
// object), so the script sees it as gone.
//
// The file's parsed form is kept and read again only when the file changed
// on disk (a stamp of it is checked at every mission load and every action
// list run), and its keys are looked up in memory (numbered ones, as
// objectives and conditions, in one pass over the mission's section): a
// script edited between missions, or before an objective is completed,
// takes effect, one list never mixes lines of two versions of the file, and
// a burst of objectives completing at once costs no reading. A file that is
// there but cannot be read is told to DataErrors and reads as empty.
class Mission : public CampaignProgress
{
public:
    // Names of the level's objects, ordered by name.
    using Registry = Entity::Registry;
    // Records in evaluation order: the highest key number (or id) first.
    using ConditionList = std::vector<MissionCondition>;
    // (objective id, text) in the order of addition.
    using ObjectiveTexts = std::vector<std::pair<int32_t, std::string>>;

    // What Check answers.
    static constexpr int RUNNING = 0;
    static constexpr int WON = 1;
    static constexpr int LOST = 2;

    static constexpr const char* DEFAULT_FILE = "./Campaign/zephrane.ini";
    static constexpr const char* END_GAME = "endgame";
    static constexpr const char* NO_OBJECTIVES = "You don't know what to do.";

    // Lifetime: null stands for the default file; its first mission loads.
    explicit Mission(const char* p_path = nullptr);
    ~Mission() override;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    // Moving through the campaign
    // Replaces the campaign file and loads its first mission.
    void SetFile(const char* p_path);
    void LoadFirstMission();
    // The first mission's section name ("Mission1" by default).
    std::string GetFirstMissionName() const;
    // Makes the section the current mission; null does nothing. The next
    // mission and the registry stay as they are.
    void LoadMission(const char* p_section);
    // False, loading nothing, when the next mission is "endgame" (any case);
    // otherwise loads it and answers true.
    bool Advance();
    // A loaded pilot's mission (null or empty: the first one).
    void Resume(const char* p_mission) override;

    // The frame
    // RUNNING, WON or LOST for the running mission play; objectives are
    // only updated during mission play.
    int Check();
    int Check(const MissionPlay* p_play);

    // The current mission
    const std::string& GetBriefing() const { return m_briefing; }
    const std::string& GetLevelFile() const { return m_levelFile; }
    const std::string& GetShopFile() const { return m_shopFile; }
    const std::string& GetMissionName() const override { return m_missionName; }
    const std::string& GetCampaignFile() const { return m_campaignFile; }
    const std::optional<std::string>& GetNextMission() const { return m_nextMission; }
    const ConditionList& GetObjectives() const { return m_objectives; }
    const ConditionList& GetWinConditions() const { return m_wins; }
    const ConditionList& GetLoseConditions() const { return m_loses; }
    const ObjectiveTexts& GetObjectiveTexts() const { return m_objectiveTexts; }

    // Objectives
    // Every listed text in order into the window, or the one line saying
    // there is nothing to do.
    void ListObjectives(ObjectivesWindow* p_window) const;
    // Lists the text; when p_showNow, also in the running play's window.
    void AddObjectiveText(const char* p_text, int32_t p_id, bool p_showNow,
                          const MissionPlay* p_play = MissionPlay::Current());
    // Every objective completed, active or not (true for none).
    bool AllObjectivesDone() const;
    // Whether every bit of the mask is cleared by a completed objective
    // (bit id - 1, modulo 32).
    bool ObjectivesDone(uint32_t p_mask) const;

    // Lines of the script
    // A record with its test, or nothing when the line is dropped.
    static std::optional<MissionCondition> ParseCondition(std::string_view p_line, bool p_withTail);
    // Runs the action list of that name from the current mission's section;
    // null and "-" run nothing.
    void RunActions(const char* p_list, const MissionPlay* p_play = MissionPlay::Current());
    // The lines of that action list as RunActions reads them, in order.
    std::vector<std::string> ReadActions(const char* p_list) const;
    void RunAction(const char* p_line, const MissionPlay* p_play = MissionPlay::Current());

    // Name registry
    Registry& GetRegistry() { return m_registry; }
    // The object of a name; a missing name is entered with no object.
    Entity* Lookup(const std::string& p_name);
    void ClearNames();

private:
    // Reading the file
    static std::string FirstMissionName(const IniFile& p_file);
    void LoadMission(const IniFile& p_file, const std::string& p_section);
    void ReadInfo(const IniFile& p_file);
    void ReadObjectives(const MissionKeys& p_keys);
    // Appends the records of a numbered series, highest number first, and
    // answers their keys' numbers in the same order.
    std::vector<int> ReadConditions(const MissionKeys& p_keys, size_t p_prefix, unsigned p_size, bool p_withTail,
                                    ConditionList& p_list);
    std::string ReadValue(const IniFile& p_file, const char* p_key, const char* p_default, unsigned p_size) const;
    // The campaign file's parsed form: the one kept, or the file read again
    // when it is not the same file, unchanged, as when it was kept.
    const IniFile& CampaignText() const;

    // Play
    void UpdateObjectives(const MissionPlay* p_play);
    bool CheckWin(const MissionPlay* p_play);
    bool CheckLose(const MissionPlay* p_play);
    // Adds a reward (or a fine) to the pilot of the play.
    static void PayPlayer(const MissionPlay* p_play, int32_t p_amount);

    std::string m_campaignFile;
    std::string m_levelFile;
    std::string m_briefing;
    std::string m_shopFile;
    ConditionList m_wins;
    ConditionList m_loses;
    ConditionList m_objectives;
    ObjectiveTexts m_objectiveTexts;
    std::optional<std::string> m_nextMission;
    Registry m_registry;
    std::string m_missionName;
    // The campaign file as last read, and its stamp then.
    mutable std::unique_ptr<IniFile> m_pText;
    mutable FileStamp m_textStamp;
};

// The one campaign object of the run, built before the program starts.
// Named objects write its registry when they die: the level's go with the
// level, and the player's ship (g_player) is defined after it in one file,
// so it is destroyed before it at exit too.
extern Mission g_mission;
// The one player ship of the run, flying this campaign; made by the first
// mode through the entry point's factory, freed at shutdown.
extern std::unique_ptr<PlayerShip> g_player;
// g_player, or null before it is made.
PlayerShip* GetPlayer();
