#pragma once
#include <string>
#include <vector>

// Lists the files of a data folder that match a wildcard, for the pickers.
class DirectoryList
{
public:
    // Matching
    // p_pattern is a game path whose last component may hold "*" and "?"
    // ("Portraits\*.bmp"); matching ignores case. Returns the file names
    // (without folder) in a case-insensitive alphabetical order.
    static std::vector<std::string> Find(const char* p_pattern);
};
