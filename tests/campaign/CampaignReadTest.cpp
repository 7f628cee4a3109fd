/*
 * Checks that a loaded Mission answers exactly as single-key reads through Profile::GetString do.
 * Dump turns everything a load yields, including every named action list, into text. KeyByKey
 * builds the same text from one read per key, using the defaults and buffer sizes each value is
 * read with. ExpectSameAnswers compares the two for the first mission and for every section the
 * file names, plus names it lacks. The last test pins down the odd file's answers directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/CampaignScripts.h"
#include "formats/Profile.h"
#include "support/ScratchFolder.h"
#include "world/campaign/Mission.h"

// A mission load and an action list read the campaign file once. What they
// find must be exactly what reading every key on its own through the profile
// functions finds, the way the campaign has always been read: for the
// generated campaigns and for files that lean on every rule of the ini
// format (duplicate sections and keys, case, blanks, quotes, comments,
// missing keys and values, cut values, numbered keys out of order or written
// in other ways).
namespace
{
// Every field goes into the text, so readers that differ in any one of them give different dumps.
std::string Argument(const MissionArgument& p_argument)
{
    std::ostringstream out;
    out << p_argument.m_type << ":" << p_argument.m_integer << ":" << p_argument.m_real << ":" << p_argument.m_text;
    return out.str();
}

std::string Record(const MissionCondition& p_record)
{
    return std::to_string(p_record.m_id) + " " + std::to_string(p_record.m_kind) + " " + Argument(p_record.m_first) +
           " " + Argument(p_record.m_second) + " " + p_record.m_tail.value_or("<none>") + " " +
           std::to_string(p_record.m_active) + std::to_string(p_record.m_completed) + "\n";
}

// Everything a mission load produces, and the lines of every action list
// its objectives name, as text.
std::string Dump(const Mission& p_mission)
{
    std::string out = "level " + p_mission.GetLevelFile() + "\nbrief " + p_mission.GetBriefing() + "\nshop " +
                      p_mission.GetShopFile() + "\n";
    for (const MissionCondition& record : p_mission.GetObjectives())
        out += "obj " + Record(record);
    for (const auto& [id, text] : p_mission.GetObjectiveTexts())
        out += "text " + std::to_string(id) + " " + text + "\n";
    for (const MissionCondition& record : p_mission.GetWinConditions())
        out += "win " + Record(record);
    for (const MissionCondition& record : p_mission.GetLoseConditions())
        out += "lose " + Record(record);
    // An objective without a tail asks ReadActions with a null name rather than an empty one.
    for (const MissionCondition& record : p_mission.GetObjectives())
    {
        out += "actions " + record.m_tail.value_or("<none>") + "\n";
        for (const std::string& line : p_mission.ReadActions(record.m_tail ? record.m_tail->c_str() : nullptr))
            out += "  " + line + "\n";
    }
    return out;
}

// The same mission read key by key, each key on its own reading of the file.
class KeyByKey
{
public:
    KeyByKey(const std::string& p_file, const std::string& p_section) : m_file(p_file), m_section(p_section) {}

    std::string Dump() const
    {
        // Level and shop carry the Campaign/ prefix the loaded mission reports, and each key uses
        // its own default and buffer size, so cut and defaulted values match too.
        std::string out = "level Campaign/" + Read("Level", "test.lvl", 55) + "\nbrief " +
                          Read("Brief", "Hey, you forgot to add a briefing.", 4096) + "\nshop Campaign/" +
                          Read("Shop", "default_shop.shp", 55) + "\n";
        std::vector<MissionCondition> objectives;
        std::string texts;
        // Obj keys are read from 1 upward until one reads empty, whether missing or blank: in the
        // odd file Obj7 is empty, so Obj8 is never reached.
        for (int n = 1;; ++n)
        {
            const std::string line = Read("Obj" + std::to_string(n), "", 1023);
            if (line.empty())
                break;
            std::optional<MissionCondition> record = Mission::ParseCondition(line.c_str(), true);
            // A line that does not parse takes no id, so ids stay consecutive: the odd file drops
            // Obj2, and its Obj3 gets id 2.
            if (!record)
                continue;
            record->m_id = static_cast<int32_t>(objectives.size()) + 1;
            const std::string text = Read("Obj" + std::to_string(n) + "_text", "", 1024);
            // Active only when the text key is non-empty; a text of - keeps the objective active
            // but adds no text line.
            record->m_active = text.empty() ? 0 : 1;
            if (!text.empty() && text != "-")
                texts += "text " + std::to_string(record->m_id) + " " + text + "\n";
            // Inserting at the front leaves the list newest first, the order the loaded mission
            // keeps.
            objectives.insert(objectives.begin(), *record);
        }
        for (const MissionCondition& record : objectives)
            out += "obj " + Record(record);
        out += texts;
        out += Conditions("win", "Win", true) + Conditions("lose", "Lose", false);
        for (const MissionCondition& record : objectives)
        {
            out += "actions " + *record.m_tail + "\n";
            // A tail of - names no list; any other tail is read as numbered keys until the first
            // empty one.
            for (int n = 1; *record.m_tail != "-"; ++n)
            {
                const std::string line = Read(*record.m_tail + "_" + std::to_string(n), "", 511);
                if (line.empty())
                    break;
                out += "  " + line + "\n";
            }
        }
        return out;
    }

private:
    // The result is a C string, so a value is cut to what the p_size buffer holds and ends at its
    // first NUL, as the Long and Nul sections test.
    std::string Read(const std::string& p_key, const char* p_default, unsigned p_size) const
    {
        std::vector<char> buffer(p_size);
        Profile::GetString(m_section.c_str(), p_key.c_str(), p_default, buffer.data(), p_size, m_file.c_str());
        return buffer.data();
    }

    std::string Conditions(const char* p_label, const char* p_prefix, bool p_withTail) const
    {
        std::vector<std::string> records;
        for (int n = 1;; ++n)
        {
            // Win and Lose lines share one buffer size, and only win records parse a tail;
            // unparsable lines are skipped and records go in front, as objectives do.
            const std::string line = Read(p_prefix + std::to_string(n), "", 127);
            if (line.empty())
                break;
            if (std::optional<MissionCondition> record = Mission::ParseCondition(line.c_str(), p_withTail))
                records.insert(records.begin(), std::string(p_label) + " " + Record(*record));
        }
        std::string out;
        for (const std::string& record : records)
            out += record;
        return out;
    }

    std::string m_file;
    std::string m_section;
};

// Section names as written in a campaign file, plus names no file holds.
std::set<std::string> Sections(const std::string& p_content)
{
    // Missing and the empty name are sections no file holds, and Entry is asked for even when the
    // file lacks it.
    std::set<std::string> sections = {"Missing", "", "Entry"};
    std::istringstream lines(p_content);
    std::string line;
    while (std::getline(lines, line))
    {
        // The name is taken between the first [ and the next ] as written, so [entry] and [Entry],
        // or [ Spaced Name ] with its blanks, are loaded as separate names.
        size_t open = line.find('[');
        size_t close = line.find(']', open);
        if (open != std::string::npos && close != std::string::npos)
            sections.insert(line.substr(open + 1, close - open - 1));
    }
    return sections;
}

std::string OddCampaign()
{
    // Each section leans on an ini rule: duplicate sections and keys where the first wins,
    // case-blind names, trimmed blanks, quotes taken off, lists ending at a gap.
    return "\xEF\xBB\xBF"
           "Obj1=dead before any section\n"
           "[entry]\n"
           "FirstMission = Twice \n"
           "[Entry]\n"
           "FirstMission=Shadowed\n"
           "; a comment=Obj1\n"
           "[Twice]\n"
           "level=  first.lvl  \n"
           "LEVEL=second.lvl\n"
           "Brief='  quoted briefing  '\n"
           "OBJ1 = killed 2 ships reward \n"
           "obj1=dead shadowed -\n"
           "Obj1_TEXT= Kill two \n"
           "Obj2=nonsense line\n"
           "Obj2_text=never read\n"
           "Obj3=touching player gate  Reward\n"
           "Obj3_text=-\n"
           "Obj4=dead   boss   -   extra words\n"
           "Obj4_text=\n"
           "Obj5=timepassed 12.5 reward\n"
           "Obj5_text=\"\"\n"
           "Obj6=objectives * -\n"
           "Obj6_text=\"open quote\n"
           "Obj7=\n"
           "Obj8=dead after the gap -\n"
           "reward_1='money 100'\n"
           "REWARD_2 =  message 5 0.05 Well   done \n"
           "reward_2=shadowed\n"
           "reward_4=after the gap\n"
           "Win1=objectives * Next\n"
           "win2=dead boss ENDGAME\n"
           "Win3=dead\n"
           "Win4=killed * ships Later\n"
           "Lose1=dead player\n"
           "Lose2=nothing\n"
           "Lose3=touching a b c d\n"
           "\n"
           "[twice]\n"
           "Shop=shadowed.shp\n"
           "Obj9=dead shadowed -\n"
           "[ Spaced Name ]\n"
           "Obj1 =killed * ships list\n"
           "Obj1_text=Spaced\n"
           "list_1=activate 1 Again\n"
           // Numbered keys out of order, numbers written other ways, names
           // that only begin like a numbered key, a list name that lookups
           // trim or that no key name can hold.
           "[Sparse]\n"
           "Obj3_text=third, written first\n"
           "Obj1=dead one -\n"
           "Obj2=dead two \tlist\n"
           "Obj3=dead three a=b\n"
           "Obj03=dead leading zero -\n"
           "Obj0=dead zero -\n"
           "Obj4x=dead letter after -\n"
           "Obj 4=dead blank inside -\n"
           "  Obj4 =dead four list\n"
           "obj4=dead shadowed -\n"
           "OBJ4_Text =Four\n"
           "Obj4_text_more=never\n"
           "Obj99999999999=dead far -\n"
           "Obj5_text=beyond the last\n"
           "list_01=never\n"
           "List_1=money 1\n"
           "list_1=shadowed\n"
           "list_2 = message 1 1 two\n"
           "a=b_1=money 7\n"
           "Win01=dead never -\n"
           "Win1=dead one end\n"
           "lose2=dead y\n"
           "Lose1=dead x\n"
           "[Blank]\n"
           "Level=\n"
           "Brief=\n"
           "Shop=\n"
           "Obj1=   \n"
           "Win1=dead x\n"
           "[Long]\n"
           "Level=" +
           std::string(80, 'l') + "\n" + "Brief=" + std::string(5000, 'b') + "\n" + "Obj1=dead " +
           std::string(1100, 'o') + " long\n" + "Obj1_text=" + std::string(1100, 't') + "\n" + "long_1=message 1 1 " +
           std::string(600, 'a') + "\n" + "Win1=objectives * " + std::string(200, 'n') + "\n" +
           // A NUL ends what a buffer of characters holds.
           std::string("[Nul]\nLevel=a\0b.lvl\nBrief=x\0y\nObj1=dead a\0b c -\nObj1_text=t\0u\nWin1=dead\0 a b\n", 77);
}

class CampaignReadTest : public ScratchFolder
{
protected:
    // Every section of the file loaded as a mission, by name and as the
    // first mission, against the same keys read one by one.
    void ExpectSameAnswers(const std::string& p_file, const std::string& p_content)
    {
        SCOPED_TRACE(p_file);
        MakeFile(p_file, p_content);
        // Constructing the Mission loads the first mission named in Entry, so that load is checked
        // before any LoadMission call.
        Mission mission(p_file.c_str());
        char first[64];
        Profile::GetString("Entry", "FirstMission", "Mission1", first, sizeof first, p_file.c_str());
        EXPECT_EQ(mission.GetFirstMissionName(), first);
        EXPECT_EQ(mission.GetMissionName(), first);
        EXPECT_EQ(Dump(mission), KeyByKey(p_file, first).Dump());
        for (const std::string& section : Sections(p_content))
        {
            SCOPED_TRACE(section);
            // One Mission loads every section in turn, so anything left from an earlier load would
            // show as a difference.
            mission.LoadMission(section.c_str());
            EXPECT_EQ(Dump(mission), KeyByKey(p_file, section).Dump());
        }
    }
};

TEST_F(CampaignReadTest, TheGeneratedCampaignsReadAsEveryKeyReadAlone)
{
    ExpectSameAnswers("Campaign/zephrane.ini", CampaignScripts::SinglePlayer());
    ExpectSameAnswers("multiplayer/multiplayer.ini", CampaignScripts::Multiplayer());
}

TEST_F(CampaignReadTest, OddFilesReadAsEveryKeyReadAlone)
{
    ExpectSameAnswers("odd.ini", OddCampaign());
    std::string crlf;
    // Each \n becomes \r\n, including those among the Nul section's bytes, and the file must still
    // read the same.
    for (char c : std::string(OddCampaign()))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ExpectSameAnswers("crlf.ini", crlf);
    ExpectSameAnswers("empty.ini", "");
}

TEST_F(CampaignReadTest, AMissingFileGivesTheDefaultsForEveryKey)
{
    // Without a file the load must match the defaults read for section Mission1, with the level
    // path still prefixed.
    Mission mission("absent.ini");
    EXPECT_EQ(Dump(mission), KeyByKey("absent.ini", "Mission1").Dump());
    EXPECT_EQ(mission.GetLevelFile(), "Campaign/test.lvl");
}

// What the odd file answers, written out: a change that made both readers
// agree on something new would still show here.
TEST_F(CampaignReadTest, OddFileAnswersAreTheIniRules)
{
    MakeFile("odd.ini", OddCampaign());
    Mission mission("odd.ini");
    // FirstMission comes from the first Entry section, whose name matches regardless of case, with
    // the blanks around Twice trimmed.
    EXPECT_EQ(mission.GetMissionName(), "Twice");
    // The first Level key wins and is trimmed; Brief loses its single quotes but keeps the blanks
    // inside them.
    EXPECT_EQ(mission.GetLevelFile(), "Campaign/first.lvl");
    EXPECT_EQ(mission.GetBriefing(), "  quoted briefing  ");
    // Shop is only in the second [twice] section, which is never read, so the default stands.
    EXPECT_EQ(mission.GetShopFile(), "Campaign/default_shop.shp");
    std::string objectives;
    for (const MissionCondition& record : mission.GetObjectives())
        objectives += std::to_string(record.m_id) + (record.m_active ? "a" : "-") + record.m_tail.value_or("") + " ";
    // Newest first: Obj6 is id 5, active by its open-quote text; Obj5 is id 4, inactive because
    // its quoted empty text reads empty; Obj4 is inactive with tail -; Obj1 took the first of OBJ1
    // and obj1.
    EXPECT_EQ(objectives, "5a- 4-reward 3-- 2aReward 1areward ");
    std::string texts;
    for (const auto& [id, text] : mission.GetObjectiveTexts())
        texts += std::to_string(id) + ":" + text + "|";
    EXPECT_EQ(texts, "1:Kill two|5:\"open quote|");
    // reward_1 loses its quotes, REWARD_2 keeps inner blanks but not outer ones, the second
    // reward_2 is ignored, and reward_4 lies past the gap.
    EXPECT_EQ(mission.ReadActions("Reward"), (std::vector<std::string>{"money 100", "message 5 0.05 Well   done"}));
    ASSERT_EQ(mission.GetWinConditions().size(), 3u);
    EXPECT_EQ(mission.GetWinConditions().front().m_tail, "Later");
    EXPECT_EQ(mission.GetLoseConditions().size(), 2u);
    mission.LoadMission("Sparse");
    objectives.clear();
    for (const MissionCondition& record : mission.GetObjectives())
        objectives += std::to_string(record.m_id) + (record.m_active ? "a" : "-") + record.m_tail.value_or("") + " ";
    // No Obj5 key ends the list at four; Obj03, Obj0, Obj4x and Obj 4 are other keys, the indented
    // Obj4 beats obj4, and Obj3 is active by a text written above it.
    EXPECT_EQ(objectives, "4alist 3aa=b 2-\tlist 1-- ");
    ASSERT_EQ(mission.GetObjectiveTexts().size(), 2u);
    EXPECT_EQ(mission.GetObjectiveTexts().back().second, "Four");
    // Lookups trim the tab off the list name, so it finds List_1, the first of two, and list_2
    // with its blanks trimmed.
    EXPECT_EQ(mission.ReadActions("\tlist"), (std::vector<std::string>{"money 1", "message 1 1 two"}));
    // No key name can hold =, so the line a=b_1=money 7 gives this list nothing.
    EXPECT_TRUE(mission.ReadActions("a=b").empty());
    EXPECT_EQ(mission.GetWinConditions().size(), 1u);
    EXPECT_EQ(mission.GetLoseConditions().size(), 2u);
    // The section written [ Spaced Name ] is found, and its list key matches LIST regardless of
    // case.
    mission.LoadMission("spaced name");
    ASSERT_EQ(mission.GetObjectives().size(), 1u);
    EXPECT_EQ(mission.ReadActions("LIST"), std::vector<std::string>{"activate 1 Again"});
}
}
