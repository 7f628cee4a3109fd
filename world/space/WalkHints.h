#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Where a walk over the level's object lists (every leaf's ships, say, leaf
// after leaf) met its objects the last time, so that the next walk, which
// meets nearly the same objects in nearly the same order, asks for the lines
// of objects several places ahead instead of waiting on every link in turn:
// the objects lie scattered over memory, and a walk that follows the links
// alone pays a full wait for memory per object once there are thousands.
//
// Only hints: the walk itself follows the lists. An entry whose object has
// since moved or been deleted costs one wasted fetch; entries are addresses,
// never read through.
class WalkHints
{
public:
    // How many places ahead a walk asks for.
    static constexpr size_t DISTANCE = 24;

    // Starts a walk.
    void Begin() { m_step = 0; }
    // Records p_object as the next object of this walk and asks for the
    // first p_lines cache lines of the object DISTANCE places further on in
    // the last walk.
    void Step(const void* p_object, int p_lines);
    // Ends the walk, whose record the next walk follows.
    void End() { m_record.resize(m_step); }

private:
    std::vector<uintptr_t> m_record;
    size_t m_step = 0;
};

// Inline: a walk steps once per object, thousands of times a frame.
inline void WalkHints::Step(const void* p_object, int p_lines)
{
    if (m_step + DISTANCE < m_record.size())
    {
        const char* ahead = reinterpret_cast<const char*>(m_record[m_step + DISTANCE]);
        for (int line = 0; line < p_lines; ++line)
            __builtin_prefetch(ahead + 64 * line);
    }
    const uintptr_t address = reinterpret_cast<uintptr_t>(p_object);
    if (m_step < m_record.size())
        m_record[m_step] = address;
    else
        m_record.push_back(address);
    ++m_step;
}
