#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The readers under test take game paths, not memory: each input is written
// to one scratch file of the fuzzing process, whose name this returns.
std::string WriteFuzzFile(const uint8_t* p_data, size_t p_size, const char* p_extension);
