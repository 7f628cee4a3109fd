#include "engine/widgets/staticobjects.h"

#include "engine/input/Cursor.h"

namespace
{
// Satisfies the widget base, which wants a cursor; never read.
Cursor s_placeholderCursor;
}

StaticObject::StaticObject() : InputObject(&s_placeholderCursor)
{
}

bool StaticObject::Update(float p_dt)
{
    (void)p_dt;
    return true;
}
