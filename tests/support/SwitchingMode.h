#pragma once
#include "support/StubMode.h"

// A mode that asks for another at its first update: the stand-in for the
// logos when a test enters the application at a mode of its choice.
class SwitchingMode : public StubMode
{
public:
    explicit SwitchingMode(int p_next);
    int Update(float p_dt) override;

private:
    int m_next;
};
