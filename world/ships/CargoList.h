#pragma once
#include <functional>
#include <list>

class Part;

// The pilot's spare parts: parts bought but not fitted and parts taken off
// the ship. One entry per part name, with a quantity of at least 1; the
// newest entry comes first. Entries point at the catalogue's parts, which
// the list never owns.
class CargoList
{
public:
    // Called once per entry, from the first: the part, its quantity and its
    // kind code.
    using Visitor = std::function<void(Part* p_part, int p_quantity, int p_kind)>;

    // The most of one part a pilot can hold: what the profile file stores.
    static constexpr int MAX_QUANTITY = 65535;

    CargoList();
    ~CargoList();
    CargoList(const CargoList&) = delete;
    CargoList& operator=(const CargoList&) = delete;

    // Changes
    // Raises the quantity of the entry named p_name (whatever its kind), or
    // puts a new entry in front for the catalogue's part of that name and
    // kind; a part the catalogue lacks is not added.
    void Add(const char* p_name, int p_kind, int p_quantity);
    // Lowers the quantity of the entry named p_name; an entry left below 1
    // goes. A name not held changes nothing.
    void Remove(const char* p_name, int p_kind, int p_quantity);
    void Clear();

    // Contents
    // The quantity held of p_name; 0 when absent.
    int Count(const char* p_name, int p_kind) const;
    // Whether one more of p_name still fits within MAX_QUANTITY.
    bool HasRoomFor(const char* p_name, int p_kind) const;
    int Size() const;
    void ForEach(const Visitor& p_visit) const;

private:
    struct Entry
    {
        Part* part;
        int kind;
        int quantity;
    };

    std::list<Entry>::iterator FindEntry(const char* p_name);
    std::list<Entry>::const_iterator FindEntry(const char* p_name) const;

    std::list<Entry> m_entries;
};
