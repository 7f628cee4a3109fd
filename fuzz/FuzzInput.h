#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

// The fuzzers' readers take files by name: each input is written to one
// scratch file per run, removed when the run ends.
class FuzzInput
{
public:
    // Writes the input into the scratch file; its path, or null when it
    // cannot be written.
    static const char* Write(const uint8_t* p_data, size_t p_size)
    {
        static const FuzzInput scratch;
        FILE* file = std::fopen(scratch.m_path.c_str(), "wb");
        if (file == nullptr)
            return nullptr;
        std::fwrite(p_data, 1, p_size, file);
        std::fclose(file);
        return scratch.m_path.c_str();
    }

private:
    FuzzInput()
    {
        char name[] = "/tmp/zep_fuzz_XXXXXX";
        const int descriptor = mkstemp(name);
        if (descriptor >= 0)
            close(descriptor);
        m_path = name;
    }
    ~FuzzInput() { unlink(m_path.c_str()); }

    std::string m_path;
};
