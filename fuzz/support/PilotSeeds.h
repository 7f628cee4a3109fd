#pragma once
#include <string>

// Pilots as the game writes them, to start the fuzzing of pilot files from:
// the data folder holds none. A new pilot, a pilot some missions on with
// spare parts in the cargo hold, and the first pilot of a two-player game.
class PilotSeeds
{
public:
    // Writes the pilots into p_folder, one file each; false when one could
    // not be written.
    static bool Write(const std::string& p_folder);
    // Writes them into the fuzzer's corpus: the first folder among its
    // arguments. Nothing when there is none (a replay of single inputs).
    static void WriteIntoCorpus(int p_argc, char** p_argv);
};
