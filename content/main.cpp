// zepgen: writes the game's default data folder into the folder given.

#include "content/DataFolder.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int p_argc, char** p_argv)
{
    if (p_argc != 2)
    {
        std::fprintf(stderr, "usage: zepgen <output folder>\n");
        return 2;
    }
    std::vector<std::string> errors;
    const bool ok = DataFolder::Generate(p_argv[1], errors);
    for (const std::string& error : errors)
        std::fprintf(stderr, "zepgen: %s\n", error.c_str());
    return ok ? 0 : 1;
}
