#pragma once
#include "engine/shell/Mode.h"

// The modes of the campaign, the briefing and mission play: a mode that
// adds nothing of its own, so that both are known as campaign modes.
class CampaignMode : public Mode
{
public:
    CampaignMode();
    ~CampaignMode() override;
};
