#pragma once
#include <cstdint>

#include "engine/base/ListNode.h"

class Image;
class PhysicalDesc;

// Everything the game draws and updates, world objects and widgets alike: a
// list node that owns an image and a physical description, with the virtual
// interface through which the main loop, the level and the menus update and
// draw objects without knowing their kind. Derived classes add their own
// virtual operations after these.
class GameObject : public ListNode
{
public:
    // Construction: no image, no physical description, alive.
    GameObject();
    // Deletes the image and the physical description, then (as a node) the
    // rest of the chain. A kind that keeps its physical description as a
    // member of its own (ships, projectiles: one block to read a frame)
    // clears the pointer in its destructor.
    ~GameObject() override;

    // Parts
    virtual Image* GetImage() const;
    virtual PhysicalDesc* GetPhysicalDesc() const;
    // Creates the default physical description when there is none; with an
    // image, shaped as a box of the object's size. An existing one is kept.
    virtual void InitPhysics();

    // Frame
    virtual bool Update(float p_dt) = 0;
    virtual bool Draw() = 0;

    // Placement and picture
    virtual void SetPosition(float p_x, float p_y);
    // Creates the image and loads p_file into it; an object that already has
    // an image keeps it and answers true. The created image stays even when
    // the load fails.
    virtual bool LoadImage(const char* p_file);
    // The image's size; 0 without an image.
    virtual uint32_t GetWidth() const;
    virtual uint32_t GetHeight() const;
    virtual void SetSize(int p_width, int p_height);

    // Removal: a dead object is unlinked and deleted by its owner.
    virtual void SetDead(bool p_dead);
    bool IsDead() const { return m_dead; }

    // Shortcuts to the physical description (0 without one)
    double GetX() const;
    double GetY() const;
    double GetHeading() const;
    void SetHeading(double p_degrees);

protected:
    Image* m_pImage;
    PhysicalDesc* m_pPhysicalDesc;
    bool m_dead;
};
