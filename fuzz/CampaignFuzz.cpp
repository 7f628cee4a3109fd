// Seeds: *.ini
// Campaign files are written by players and modders: any bytes, as a whole
// campaign file or as one condition or action line, must load, parse and
// run without a crash, and a line kept as a condition must carry a kind and
// the arguments that kind reads.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/FuzzFile.h"
#include "world/campaign/Mission.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const std::string line(reinterpret_cast<const char*>(p_data), p_size);
    for (bool withTail : {false, true})
    {
        const std::optional<MissionCondition> record = Mission::ParseCondition(line.c_str(), withTail);
        if (!record)
            continue;
        if (record->m_kind < 0 || record->m_kind >= MissionCondition::NUM_KINDS || record->m_test == nullptr ||
            record->m_first.m_type == MissionArgument::NONE || record->m_tail.has_value() != withTail)
            std::abort();
    }

    const std::string file = WriteFuzzFile(p_data, p_size, ".ini");
    const char* path = file.c_str();
    Mission mission(path);
    mission.RunAction(line.c_str(), nullptr);
    for (const MissionCondition& objective : mission.GetObjectives())
        mission.RunActions(objective.m_tail ? objective.m_tail->c_str() : nullptr, nullptr);
    mission.Check(nullptr);
    for (int step = 0; step < 8 && mission.Advance(); ++step)
        mission.Check(nullptr);
    mission.ClearNames();
    return 0;
}
