#pragma once
#include <cstdio>
#include <string>

// The game names its files the way its data was authored: backslashes, forward
// slashes and any mix of letter case ("art\cursor.bmp" for Art/Cursor.bmp).
// Every file the game opens goes through here, so the case-insensitive lookup
// lives in one place and no caller ever touches a raw path.
class PathResolver
{
public:
    // Lookup
    // The real path of p_path relative to the working folder: each existing
    // component matched case-insensitively, the rest kept as given. No
    // expansion of "~", variables or wildcards.
    static std::string Resolve(const char* p_path);

    // Opening
    // fopen of the resolved path; null when it cannot be opened.
    static FILE* Open(const char* p_path, const char* p_mode);
};
