/*
 * Look builds one Sight per call from the level's sector grid. It records the player's own
 * position, heading, speed and bullets, then adds a Contact for every living ship and placed
 * object other than the player. Radar::Place decides whether each dot is at its true place or on
 * the rim, and a camera set as mission play sets it decides what is on the screen. The contacts
 * are sorted nearest first. Track then gives them velocities by matching ids against the previous
 * sight, before the new sight is appended; Track reads m_sights.back() as that previous look, so
 * it must run before the push. Recall looks back through the kept sights, and Forget empties them
 * for a new flight.
 */
#include "support/PilotView.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"
#include "world/space/Camera.h"
#include "world/space/Entity.h"
#include "world/space/Level.h"
#include "world/ships/PlayerShip.h"
#include "world/space/QuadNode.h"
#include "world/hud/Radar.h"
#include "world/space/SectorGrid.h"

namespace
{
constexpr double PI = 3.14159265358979;
// Looks older than this are of no more use to anyone.
constexpr double MEMORY_SECONDS = 2.0;
// Motion below this (units per second) is a ship holding its place.
constexpr double STILL = 1.0;

// A named ship by its name, another by its size; an object by its
// picture's file name without its folder and its extension.
std::string LookOf(const Entity& p_object, bool p_ship)
{
    if (p_ship)
    {
        const char* name = p_object.GetName();
        if (name != nullptr && *name != '\0')
            return name;
        return std::to_string(p_object.GetWidth()) + "-unit ship";
    }
    const Image* image = p_object.GetImage();
    const char* file = image != nullptr ? image->GetFileName() : nullptr;
    if (file == nullptr)
        return "?";
    std::string name(file);
    // Both separators are cut, then everything from the first dot: "art\\hulls\\test.bmp" gives
    // "test", and "a.b.bmp" would give "a".
    const size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const size_t dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

// Whether any of the object's square around (p_x, p_y) falls on the screen
// the camera draws.
bool OnScreen(const Camera& p_camera, const Entity& p_object, double p_x, double p_y)
{
    double sx = 0.0;
    double sy = 0.0;
    p_camera.ToScreen(p_x, p_y, sx, sy);
    // Half the larger side is used, so the square stays the same whatever the object's turn, and
    // an object just past an edge still counts while any part of that square overlaps the 1024 x
    // 768 screen.
    const double half = std::max(p_object.GetWidth(), p_object.GetHeight()) / 2.0;
    return sx + half >= 0.0 && sx - half < PilotView::SCREEN_WIDTH && sy + half >= 0.0 &&
           sy - half < PilotView::SCREEN_HEIGHT;
}
}

bool PilotView::Contact::Moving() const
{
    // A ship moving at vx 0.6, vy 0.8 has a speed of exactly 1.0 and is still.
    return std::hypot(vx, vy) > STILL;
}

double PilotView::Contact::HalfWidthDegrees() const
{
    // A hull fills about three quarters of its picture.
    return size > 0.0 ? std::atan2(size * 0.375, std::max(distance, 1.0)) * 180.0 / PI : 0.0;
}

double PilotView::Sight::Bearing(double p_x, double p_y, double p_heading) const
{
    // World y grows downward, so a point straight up (smaller y) has bearing 0 and a point to the
    // right has bearing 90.
    const double bearing = std::atan2(p_x - x, -(p_y - y)) * 180.0 / PI;
    // The 540 shifts the difference before fmod, to wrap it into -180 to 180: bearing 170 at
    // heading -170 gives (340 + 540) mod 360 - 180 = -20, twenty degrees left.
    return std::fmod(bearing - p_heading + 540.0, 360.0) - 180.0;
}

void PilotView::Look(const Level& p_level, const PlayerShip& p_player)
{
    Sight sight;
    sight.time = p_level.GetClock();
    sight.x = p_player.GetCenterX();
    sight.y = p_player.GetCenterY();
    sight.heading = p_player.GetHeading();
    const PhysicalDesc* own = p_player.GetPhysicalDesc();
    sight.speed = own != nullptr ? own->GetSpeed() : 0.0;
    sight.bullets = p_player.GetBullets();

    // The view as mission play sets it for this frame.
    Camera camera;
    camera.Follow(&p_player);
    camera.SetHeading(p_player.GetHeading());
    const int32_t scale = Radar::Scale(p_player.GetRadarScale());

    const SectorGrid* grid = p_level.GetSectorGrid();
    // A level without a grid yields a sight with no contacts.
    for (int32_t cell = 0; grid != nullptr && cell < grid->GetCellCount(); ++cell)
        for (int kind : {Level::SHIPS, Level::STATICS})
            for (const Entity* object = grid->GetCell(cell)->GetList(kind); object != nullptr;
                 object = static_cast<const Entity*>(object->GetNext()))
            {
                // The player's own ship and dead objects are never contacts.
                if (object == &p_player || object->IsDead())
                    continue;
                const bool ship = kind == Level::SHIPS;
                Contact contact;
                contact.id = object;
                // A placed object is drawn from its corner.
                const double x = ship ? object->GetCenterX() : object->GetX() + object->GetWidth() / 2.0;
                const double y = ship ? object->GetCenterY() : object->GetY() + object->GetHeight() / 2.0;
                const double distance = std::hypot(x - sight.x, y - sight.y);
                // The radar is given the corner positions, not the centres computed above.
                const Radar::Blip blip = Radar::Place(p_player.GetX(), p_player.GetY(), p_player.GetHeading(),
                                                      object->GetX(), object->GetY(), scale);
                if (blip.m_onRim)
                {
                    contact.dot = Dot::RIM;
                    contact.distance = RADAR_RANGE;
                    // A rim dot is pulled in along its direction to the radar's reach: an object
                    // 6000 units due right becomes a point 3000 units right. Its onScreen, foe,
                    // look and size keep their defaults.
                    contact.x = sight.x + (x - sight.x) * RADAR_RANGE / distance;
                    contact.y = sight.y + (y - sight.y) * RADAR_RANGE / distance;
                }
                else
                {
                    contact.dot = ship ? Dot::SHIP : Dot::OBJECT;
                    contact.distance = distance;
                    contact.x = x;
                    contact.y = y;
                    contact.onScreen = OnScreen(camera, *object, x, y);
                    // A foe can only be a ship that is on the screen.
                    contact.foe = contact.onScreen && ship && object->IsHostile();
                    if (contact.onScreen)
                    {
                        contact.look = LookOf(*object, ship);
                        contact.size = std::max(object->GetWidth(), object->GetHeight());
                    }
                }
                sight.contacts.push_back(contact);
            }
    // stable_sort keeps the grid's order among contacts at the same distance.
    std::stable_sort(sight.contacts.begin(), sight.contacts.end(),
                     [](const Contact& p_a, const Contact& p_b) { return p_a.distance < p_b.distance; });
    Track(sight);
    m_sights.push_back(std::move(sight));
    // The newest sight always stays; with the newest at 10.0, every sight before 8.0 is dropped.
    while (m_sights.size() > 1 && m_sights.front().time < m_sights.back().time - MEMORY_SECONDS)
        m_sights.pop_front();
}

void PilotView::Track(Sight& p_sight) const
{
    // The first look after Forget has no earlier sight, so all its velocities stay 0.
    if (m_sights.empty())
        return;
    const Sight& last = m_sights.back();
    const double elapsed = p_sight.time - last.time;
    // A look at the same time as the last one keeps its velocities at 0 instead of dividing by
    // zero.
    if (elapsed <= 0.0)
        return;
    for (Contact& contact : p_sight.contacts)
    {
        // A rim point shows only a direction, so a velocity needs the contact to be located in
        // both looks: x going from 100 to 130 over 0.5 s gives vx 60.
        if (!contact.Located())
            continue;
        for (const Contact& before : last.contacts)
            if (before.id == contact.id && before.Located())
            {
                contact.vx = (contact.x - before.x) / elapsed;
                contact.vy = (contact.y - before.y) / elapsed;
                break;
            }
    }
}

const PilotView::Sight& PilotView::Recall(double p_delay) const
{
    // NOTHING keeps the default time of -1, which is how a caller sees that no look is old enough.
    static const Sight NOTHING;
    if (m_sights.empty())
        return NOTHING;
    // The 1e-9 lets a look exactly p_delay old count despite rounding. With the newest at 5.0 and
    // looks at 4.4, 4.5 and 4.6, a delay of 0.5 returns the 4.5 look; a delay of 0 returns the
    // newest.
    const double wanted = m_sights.back().time - p_delay + 1e-9;
    for (auto sight = m_sights.rbegin(); sight != m_sights.rend(); ++sight)
        if (sight->time <= wanted)
            return *sight;
    return NOTHING;
}

void PilotView::Forget()
{
    m_sights.clear();
}
