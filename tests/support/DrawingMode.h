#pragma once
#include <functional>

#include "support/StubMode.h"

// A mode that draws whatever the test gives it, every frame: the function
// it points at may change between passes, and may be empty.
class DrawingMode : public StubMode
{
public:
    explicit DrawingMode(std::function<void()>* p_draw);
    bool Draw() override;

private:
    std::function<void()>* m_pDraw;
};
