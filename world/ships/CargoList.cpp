/*
 * Keeps the pilot's spare parts as catalogue part pointers with counts, matched by exact,
 * case-sensitive name. Add merges into an existing entry, or else looks the part up in the global
 * catalogue and puts it in front. Remove lowers the count and drops the entry once it falls below
 * 1. Kind arguments matter only when Add creates an entry; every lookup ignores them.
 */
#include "world/ships/CargoList.h"

#include <algorithm>
#include <cstring>

#include "world/parts/Part.h"
#include "world/ships/PartCatalog.h"

namespace
{
template <typename ITERATOR>
ITERATOR FindNamed(ITERATOR p_first, ITERATOR p_last, const char* p_name)
{
    // A null name never matches an entry.
    if (p_name == nullptr)
        return p_last;
    return std::find_if(p_first, p_last, [p_name](const auto& p_entry) {
        const char* name = p_entry.part->GetName();
        // Entries whose part has no name never match.
        return name != nullptr && std::strcmp(name, p_name) == 0;
    });
}
} // namespace

CargoList::CargoList() = default;

CargoList::~CargoList()
{
    Clear();
}

std::list<CargoList::Entry>::iterator CargoList::FindEntry(const char* p_name)
{
    return FindNamed(m_entries.begin(), m_entries.end(), p_name);
}

std::list<CargoList::Entry>::const_iterator CargoList::FindEntry(const char* p_name) const
{
    return FindNamed(m_entries.begin(), m_entries.end(), p_name);
}

void CargoList::Add(const char* p_name, int p_kind, int p_quantity)
{
    auto entry = FindEntry(p_name);
    // Matching is by name alone, so adding a name that is held under another kind raises that
    // entry's count.
    if (entry != m_entries.end())
    {
        entry->quantity += p_quantity;
        return;
    }
    // Without a catalogue, or when the catalogue lacks the part, nothing is added.
    Part* part = g_partCatalog != nullptr ? g_partCatalog->Find(p_name, p_kind) : nullptr;
    if (part == nullptr)
        return;
    m_entries.push_front(Entry{part, p_kind, p_quantity});
}

void CargoList::Remove(const char* p_name, int, int p_quantity)
{
    auto entry = FindEntry(p_name);
    if (entry == m_entries.end())
        return;
    entry->quantity -= p_quantity;
    // For example, holding 3 and removing 5 leaves -2, so the entry is erased.
    if (entry->quantity < 1)
        m_entries.erase(entry);
}

void CargoList::Clear()
{
    m_entries.clear();
}

bool CargoList::HasRoomFor(const char* p_name, int p_kind) const
{
    // A count of 65534 still has room; at 65535 there is none.
    return Count(p_name, p_kind) < MAX_QUANTITY;
}

int CargoList::Count(const char* p_name, int) const
{
    auto entry = FindEntry(p_name);
    return entry != m_entries.end() ? entry->quantity : 0;
}

int CargoList::Size() const
{
    return static_cast<int>(m_entries.size());
}

void CargoList::ForEach(const Visitor& p_visit) const
{
    for (const Entry& entry : m_entries)
        p_visit(entry.part, entry.quantity, entry.kind);
}
