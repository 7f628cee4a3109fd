/*
 * Every step reports success and Update returns CODE_STAY, so the mode never switches.
 */
#include "StubMode.h"

bool StubMode::Initialize()
{
    return true;
}

bool StubMode::Shutdown()
{
    return true;
}

int StubMode::Update(float)
{
    return CODE_STAY;
}

bool StubMode::Draw()
{
    return true;
}

bool StubMode::HandleInput(InputSystem*)
{
    return true;
}
