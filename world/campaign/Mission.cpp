/*
 * Runs a campaign made of mission sections in a cached INI file. Loading a mission reads its
 * level, briefing and shop, then its numbered objective, win and lose lines, each parsed into a
 * condition bound to one of five tests. Each Check updates objectives first, running the action
 * list named by a newly completed objective's tail. It then tests wins, which record the next
 * mission from their tail, and then losses. Advance loads that next mission. A name registry maps
 * object names to objects, and looking up a name that is not there enters it with no object.
 */
#include "world/campaign/Mission.h"

#include <strings.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/sound/sound.h"
#include "formats/DataErrors.h"
#include "formats/IniFile.h"
#include "formats/PathResolver.h"
#include "world/campaign/CampaignWords.h"
#include "world/hud/Hud.h"
#include "world/space/Level.h"
#include "world/campaign/MissionKeys.h"
#include "world/hud/ObjectivesWindow.h"
#include "world/ships/PlayerShip.h"
#include "world/space/SectorGrid.h"

namespace
{
// The size of each value's reading buffer: a value keeps one character less.
constexpr unsigned ENTRY_SIZE = 64;
constexpr unsigned BRIEF_SIZE = 4096;
constexpr unsigned OBJECTIVE_SIZE = 1023;
constexpr unsigned OBJECTIVE_TEXT_SIZE = 1024;
constexpr unsigned CONDITION_SIZE = 127;
constexpr unsigned ACTION_SIZE = 511;
// Level and shop values are read behind this prefix in one entry buffer.
constexpr const char* FILE_PREFIX = "Campaign/";

constexpr const char* DEFAULT_FIRST_MISSION = "Mission1";
constexpr const char* DEFAULT_LEVEL = "test.lvl";
constexpr const char* DEFAULT_BRIEF = "Hey, you forgot to add a briefing.";
constexpr const char* DEFAULT_SHOP = "default_shop.shp";
// A tail of "-" stands for no action list, and ReadActions returns nothing for it.
constexpr const char* NO_ACTIONS = "-";
// An objective whose text is "-" starts active but has no line in the objectives list.
constexpr const char* HIDDEN_TEXT = "-";

// The tests of the five kinds.
bool CondKilled(Mission&, const MissionArgument& p_first, const MissionArgument&, const MissionPlay* p_play)
{
    if (p_play == nullptr || p_play->m_pLevel == nullptr)
        return false;
    // "*" asks for a level with no hostiles left. A count passes once kills reach it. Example:
    // "killed 5" passes on the fifth kill.
    if (p_first.m_integer == MissionCondition::ANY)
        return p_play->m_pLevel->GetHostilesLeft() == 0;
    return p_play->m_pLevel->GetKills() >= p_first.m_integer;
}

bool CondTouching(Mission& p_mission, const MissionArgument& p_first, const MissionArgument& p_second,
                  const MissionPlay* p_play)
{
    if (p_play == nullptr || p_play->m_pLevel == nullptr)
        return false;
    // Lookup enters missing names with no object, so an unknown name makes this test false.
    Entity* first = p_mission.Lookup(p_first.m_text);
    Entity* second = p_mission.Lookup(p_second.m_text);
    // A level that did not load has no grid: nothing touches in an empty world.
    if (first == nullptr || second == nullptr || p_play->m_pLevel->GetSectorGrid() == nullptr)
        return false;
    return TrianglesOverlap(first, second);
}

bool CondDead(Mission& p_mission, const MissionArgument& p_first, const MissionArgument&, const MissionPlay*)
{
    // Because Lookup enters a missing name with no object, a name never given to any object counts
    // as dead at once.
    return p_mission.Lookup(p_first.m_text) == nullptr;
}

bool CondTimePassed(Mission&, const MissionArgument& p_first, const MissionArgument&, const MissionPlay* p_play)
{
    if (p_play == nullptr || p_play->m_pLevel == nullptr)
        return false;
    // Example: "timepassed 30" passes once the level clock reaches 30.
    return p_first.m_real <= p_play->m_pLevel->GetClock();
}

bool CondObjectives(Mission& p_mission, const MissionArgument& p_first, const MissionArgument&, const MissionPlay*)
{
    if (p_first.m_integer < 0)
        return p_mission.AllObjectivesDone();
    // Bit k of the mask stands for objective id k + 1. Example: a mask of 5 waits for objectives 1
    // and 3.
    return p_mission.ObjectivesDone(static_cast<uint32_t>(p_first.m_integer));
}

// The order must match the keyword order used by MissionCondition::Parse, since the kind indexes
// this table.
constexpr MissionCondition::Test TESTS[MissionCondition::NUM_KINDS] = {CondKilled, CondTouching, CondDead,
                                                                       CondTimePassed, CondObjectives};

void AttachTest(MissionCondition& p_record)
{
    p_record.m_test = TESTS[p_record.m_kind];
}

// The numbered series of a mission section.
enum Prefix : size_t
{
    OBJ,
    WIN,
    LOSE
};
enum Suffix : size_t
{
    PLAIN,
    TEXT
};
}

// The first mission is loaded at once, so a new campaign is always in a mission.
Mission::Mission(const char* p_path) : m_campaignFile(p_path != nullptr ? p_path : DEFAULT_FILE)
{
    LoadFirstMission();
}

Mission::~Mission() = default;

void Mission::SetFile(const char* p_path)
{
    m_campaignFile = p_path != nullptr ? p_path : DEFAULT_FILE;
    LoadFirstMission();
}

// FirstMissionName falls back to "Mission1" when the file has no Entry key.
void Mission::LoadFirstMission()
{
    const IniFile& file = CampaignText();
    LoadMission(file, FirstMissionName(file));
}

std::string Mission::GetFirstMissionName() const
{
    const IniFile& file = CampaignText();
    return FirstMissionName(file);
}

std::string Mission::FirstMissionName(const IniFile& p_file)
{
    std::string_view value;
    if (!p_file.FindValue("Entry", "FirstMission", value))
        value = DEFAULT_FIRST_MISSION;
    return std::string(MissionKeys::Cut(value, ENTRY_SIZE));
}

std::string Mission::ReadValue(const IniFile& p_file, const char* p_key, const char* p_default, unsigned p_size) const
{
    std::string_view value;
    if (!p_file.FindValue(m_missionName.c_str(), p_key, value))
        value = p_default;
    return std::string(MissionKeys::Cut(value, p_size));
}

void Mission::LoadMission(const char* p_section)
{
    if (p_section == nullptr)
        return;
    // The name may live in a record that is about to be freed.
    const std::string section = p_section;
    const IniFile& file = CampaignText();
    LoadMission(file, section);
}

void Mission::LoadMission(const IniFile& p_file, const std::string& p_section)
{
    // The section is copied before any member is cleared, so a name held in this object stays
    // valid.
    const std::string section = p_section;
    m_objectiveTexts.clear();
    m_levelFile.clear();
    m_briefing.clear();
    m_shopFile.clear();
    m_wins.clear();
    m_loses.clear();
    m_objectives.clear();
    // The name is set before any read, because ReadValue and MissionKeys look in this section.
    m_missionName = section;
    ReadInfo(p_file);
    const MissionKeys keys(p_file, m_missionName, {"Obj", "Win", "Lose"}, {"", "_text"});
    // m_objectives was cleared above, and ReadObjectives relies on the new records being the only
    // ones in the list.
    ReadObjectives(keys);
    // Wins read a tail, which names the next mission. Losses read none.
    ReadConditions(keys, WIN, CONDITION_SIZE, true, m_wins);
    ReadConditions(keys, LOSE, CONDITION_SIZE, false, m_loses);
    // The next mission is cleared last, so only a win of this mission can set it.
    m_nextMission.reset();
}

void Mission::ReadInfo(const IniFile& p_file)
{
    // The prefix and the value share one buffer, so the value keeps what is
    // left of it.
    const unsigned prefixLength = static_cast<unsigned>(std::strlen(FILE_PREFIX));
    // Example: "Campaign/" has nine characters, so the level value is cut with 64 - 9 = 55.
    m_levelFile = FILE_PREFIX + ReadValue(p_file, "Level", DEFAULT_LEVEL, ENTRY_SIZE - prefixLength);
    m_briefing = ReadValue(p_file, "Brief", DEFAULT_BRIEF, BRIEF_SIZE);
    m_shopFile = FILE_PREFIX + ReadValue(p_file, "Shop", DEFAULT_SHOP, ENTRY_SIZE - prefixLength);
}

void Mission::ReadObjectives(const MissionKeys& p_keys)
{
    // The records come highest number first, and numbers[i] gives the line number of
    // m_objectives[i].
    const std::vector<int> numbers = ReadConditions(p_keys, OBJ, OBJECTIVE_SIZE, true, m_objectives);
    // Ids count the kept lines from the lowest number; the text goes by the
    // key's own number.
    int32_t lastId = 0;
    m_objectiveTexts.reserve(m_objectives.size());
    for (size_t i = m_objectives.size(); i-- > 0;)
    {
        MissionCondition& record = m_objectives[i];
        const std::string_view text = p_keys.Get(OBJ, TEXT, numbers[i], OBJECTIVE_TEXT_SIZE);
        record.m_id = ++lastId;
        // An objective with no text starts inactive until an "activate" action names its id.
        record.m_active = text.empty() ? 0 : 1;
        record.m_completed = 0;
        // Listed as an objective added while not in play.
        if (!text.empty() && text != HIDDEN_TEXT)
            m_objectiveTexts.emplace_back(record.m_id, std::string(text));
    }
}

std::vector<int> Mission::ReadConditions(const MissionKeys& p_keys, size_t p_prefix, unsigned p_size, bool p_withTail,
                                         ConditionList& p_list)
{
    const std::vector<std::string_view> lines = p_keys.ReadSeries(p_prefix, PLAIN, p_size);
    std::vector<int> numbers;
    p_list.reserve(lines.size());
    numbers.reserve(lines.size());
    // Read from the highest number down, the order they are kept in.
    for (size_t n = lines.size(); n >= 1; --n)
    {
        MissionCondition& record = p_list.emplace_back();
        // A line that fails to parse is dropped. The numbers stay aligned with the kept records
        // only when p_list was empty on entry.
        if (!MissionCondition::Parse(lines[n - 1], p_withTail, record))
        {
            p_list.pop_back();
            continue;
        }
        AttachTest(record);
        numbers.push_back(static_cast<int>(n));
    }
    return numbers;
}

bool Mission::Advance()
{
    // The end-of-game name is matched regardless of case.
    if (!m_nextMission || strcasecmp(m_nextMission->c_str(), END_GAME) == 0)
        return false;
    // The name is copied because LoadMission resets m_nextMission.
    const std::string next = *m_nextMission;
    LoadMission(next.c_str());
    return true;
}

int Mission::Check()
{
    return Check(MissionPlay::Current());
}

int Mission::Check(const MissionPlay* p_play)
{
    // Objectives are updated only with play present, since completing one reaches the window, the
    // HUD and the player through it.
    if (p_play != nullptr)
        UpdateObjectives(p_play);
    // Wins are tested before losses, so a frame that meets both counts as won.
    if (CheckWin(p_play))
        return WON;
    if (CheckLose(p_play))
        return LOST;
    return RUNNING;
}

void Mission::UpdateObjectives(const MissionPlay* p_play)
{
    for (MissionCondition& objective : m_objectives)
    {
        // A completed objective is never tested again, so its actions run once.
        if (!objective.m_active || objective.m_completed)
            continue;
        if (!objective.m_test(*this, objective.m_first, objective.m_second, p_play))
            continue;
        objective.m_completed = 1;
        if (p_play->m_pObjectives != nullptr)
            p_play->m_pObjectives->CompleteObjective(objective.m_id);
        // An objective with no tail runs no actions.
        const std::string list = objective.m_tail.value_or(NO_ACTIONS);
        // Actions can activate other objectives. One placed later in m_objectives can then
        // complete in this same pass.
        RunActions(list.c_str(), p_play);
        if (g_soundSystem != nullptr)
            g_soundSystem->SetTempoParam();
    }
}

bool Mission::CheckWin(const MissionPlay* p_play)
{
    for (const MissionCondition& win : m_wins)
    {
        if (win.m_test(*this, win.m_first, win.m_second, p_play))
        {
            // The first win to pass keeps its tail as the next mission. A later win in a following
            // Check does not replace it.
            if (!m_nextMission)
                m_nextMission = win.m_tail;
            return true;
        }
    }
    return false;
}

bool Mission::CheckLose(const MissionPlay* p_play)
{
    for (const MissionCondition& lose : m_loses)
    {
        if (lose.m_test(*this, lose.m_first, lose.m_second, p_play))
            return true;
    }
    return false;
}

void Mission::ListObjectives(ObjectivesWindow* p_window) const
{
    if (p_window == nullptr)
        return;
    if (m_objectiveTexts.empty())
    {
        // An empty list still gets one line, the placeholder with id 0.
        p_window->AddObjective(NO_OBJECTIVES, 0);
        return;
    }
    for (const auto& [id, text] : m_objectiveTexts)
        p_window->AddObjective(text.c_str(), id);
}

void Mission::AddObjectiveText(const char* p_text, int32_t p_id, bool p_showNow, const MissionPlay* p_play)
{
    m_objectiveTexts.emplace_back(p_id, p_text);
    if (p_showNow && p_play != nullptr && p_play->m_pObjectives != nullptr)
        p_play->m_pObjectives->AddObjective(p_text, p_id);
}

bool Mission::AllObjectivesDone() const
{
    for (const MissionCondition& objective : m_objectives)
    {
        if (!objective.m_completed)
            return false;
    }
    return true;
}

bool Mission::ObjectivesDone(uint32_t p_mask) const
{
    for (const MissionCondition& objective : m_objectives)
    {
        // Ids wrap every 32 bits, so id 33 clears the same bit as id 1. Mask bits naming no
        // completed objective are never cleared, so such a mask never passes.
        if (objective.m_completed)
            p_mask &= ~(1u << (static_cast<uint32_t>(objective.m_id - 1) % 32u));
    }
    return p_mask == 0;
}

std::optional<MissionCondition> Mission::ParseCondition(std::string_view p_line, bool p_withTail)
{
    std::optional<MissionCondition> record = MissionCondition::Parse(p_line, p_withTail);
    if (record)
        AttachTest(*record);
    return record;
}

void Mission::RunActions(const char* p_list, const MissionPlay* p_play)
{
    for (const std::string& line : ReadActions(p_list))
        RunAction(line.c_str(), p_play);
}

std::vector<std::string> Mission::ReadActions(const char* p_list) const
{
    std::vector<std::string> lines;
    if (p_list == nullptr || std::strcmp(p_list, NO_ACTIONS) == 0)
        return lines;
    const IniFile& file = CampaignText();
    // A lookup per line: a list costs the same however large the file, so a
    // burst of completed objectives costs little more than their lines.
    const std::string prefix = std::string(p_list) + "_";
    // Example: the list "reward" reads "reward_1", "reward_2" and so on, and stops at the first
    // missing or empty line.
    for (int n = 1;; ++n)
    {
        std::string_view line;
        if (!file.FindValue(m_missionName.c_str(), (prefix + std::to_string(n)).c_str(), line))
            break;
        line = MissionKeys::Cut(line, ACTION_SIZE);
        if (line.empty())
            break;
        lines.emplace_back(line);
    }
    return lines;
}

const IniFile& Mission::CampaignText() const
{
    const std::string path = PathResolver::Resolve(m_campaignFile.c_str());
    // The cached text is kept while its resolved path and file stamp still match. The returned
    // reference lasts only until a later call replaces the text.
    if (m_pText != nullptr && m_pText->GetPath() == path && m_textStamp.Matches(path))
        return *m_pText;
    // Stamped before it is read: a change while it is read shows as another
    // stamp at the next look.
    FileStamp stamp;
    stamp.Take(path);
    auto text = std::make_unique<IniFile>();
    errno = 0;
    if (!text->Load(m_campaignFile.c_str()))
    {
        // Missing keys then read as their defaults, as for a missing file.
        DataErrors::Report(m_campaignFile,
                           errno != 0 ? DataErrors::SystemReason(errno) : std::string("cannot be read whole"));
        // An empty stamp is stored with the failed text.
        stamp = FileStamp();
    }
    m_pText = std::move(text);
    m_textStamp = stamp;
    return *m_pText;
}

void Mission::RunAction(const char* p_line, const MissionPlay* p_play)
{
    // The work buffer of an action holds this many characters.
    CampaignWords words(p_line, ACTION_SIZE);
    char* word = words.SplitWords();
    if (word == nullptr)
        return;
    if (strcasecmp(word, "activate") == 0)
    {
        char* idWord = words.NextWord(word);
        const std::optional<int32_t> id = CampaignWords::ReadInteger(idWord);
        if (!id)
            return;
        for (MissionCondition& objective : m_objectives)
        {
            // An id with no objective activates nothing.
            if (objective.m_id != *id)
                continue;
            objective.m_active = 1;
            // The text is optional. With no word after the id, RestOfLine gets null and no text is
            // added.
            char* text = words.RestOfLine(words.NextWord(idWord));
            if (text != nullptr)
                AddObjectiveText(text, *id, true, p_play);
            return;
        }
    }
    else if (strcasecmp(word, "message") == 0)
    {
        char* stayWord = words.NextWord(word);
        char* perCharacterWord = words.NextWord(stayWord);
        char* text = words.RestOfLine(words.NextWord(perCharacterWord));
        const std::optional<float> stay = CampaignWords::ReadReal(stayWord);
        const std::optional<float> perCharacter = CampaignWords::ReadReal(perCharacterWord);
        // The numbers and the text are all needed before anything is shown.
        if (!stay || !perCharacter || text == nullptr)
            return;
        if (p_play != nullptr && p_play->m_pHud != nullptr)
            p_play->m_pHud->AddMessage(text, *stay, *perCharacter);
    }
    else if (strcasecmp(word, "money") == 0)
    {
        const std::optional<int32_t> amount = CampaignWords::ReadInteger(words.NextWord(word));
        if (!amount)
            return;
        // The amount may be negative, so an action can also take money.
        PayPlayer(p_play, *amount);
    }
}

void Mission::PayPlayer(const MissionPlay* p_play, int32_t p_amount)
{
    if (p_play != nullptr && p_play->m_pPlayer != nullptr)
        p_play->m_pPlayer->AddMoney(p_amount);
}

Entity* Mission::Lookup(const std::string& p_name)
{
    // operator[] enters a missing name with a null object, which CondDead reads as dead.
    return m_registry[p_name];
}

void Mission::ClearNames()
{
    m_registry.clear();
}

void Mission::Resume(const char* p_mission)
{
    // A null or empty name restarts the campaign at its first mission.
    if (p_mission == nullptr || p_mission[0] == '\0')
        LoadFirstMission();
    else
        LoadMission(p_mission);
}

// The campaign of the run and the player's ship, both defined here in this
// order: objects of one file are destroyed in the reverse order of their
// definitions, so a player ship still alive at exit goes before the campaign
// whose name registry its destructor writes, whatever order the linker puts
// the files in.
Mission g_mission;
std::unique_ptr<PlayerShip> g_player;

// Null when no player ship exists.
PlayerShip* GetPlayer()
{
    return g_player.get();
}
