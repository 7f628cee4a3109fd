#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/draw/gameobject.h"

// One ship part as the shop sells it and ships fit it: a hull, an engine, a
// shield generator, a power plant, a copilot or a weapon. Every part is loaded
// once at start-up by the part catalogue, which owns it; ships, cargo lists
// and shops only point at it. Parts are told apart by their name, compared
// with case.
class Part : public GameObject
{
public:
    // Kind codes, used wherever a part kind is passed.
    enum Kind
    {
        HULL = 0,
        ENGINE = 1,
        SHIELD_GENERATOR = 2,
        POWER_PLANT = 3,
        COPILOT = 4,
        WEAPON = 5
    };
    static constexpr int KIND_COUNT = 6;

    // Lifetime: nameless and free until loaded.
    Part();
    ~Part() override;

    // Frame: a part does nothing and draws nothing by itself.
    bool Update(float p_dt) override;
    bool Draw() override;
    // Draws the part's image, if it has one, at a place and heading; true.
    virtual bool DrawAt(double p_x, double p_y, double p_heading);

    // Identity
    virtual int GetType() const = 0;
    // Null until a file gave the part a name.
    const char* GetName() const;
    int32_t GetPrice() const;
    // The number some part files store; the game does not use it.
    int32_t GetNumber() const;

protected:
    void SetName(const std::string& p_name);
    // Reads a part file's record with p_read into p_data and takes its name
    // and price; false, with nothing changed, when the file does not open.
    template <typename DATA>
    bool LoadRecord(DATA& p_data, bool (*p_read)(DATA&, const char*), const char* p_path);

    std::optional<std::string> m_name;
    int32_t m_number;
    int32_t m_price;
};

template <typename DATA>
bool Part::LoadRecord(DATA& p_data, bool (*p_read)(DATA&, const char*), const char* p_path)
{
    DATA data;
    if (!p_read(data, p_path))
        return false;
    p_data = std::move(data);
    SetName(p_data.name);
    m_price = p_data.price;
    return true;
}
