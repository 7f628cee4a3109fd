/*
 * Out-of-line virtual destructor for the campaign progress interface.
 */
#include "world/ships/CampaignProgress.h"

CampaignProgress::~CampaignProgress() = default;
