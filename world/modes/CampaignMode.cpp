/*
 * Defines the campaign mode base's empty constructor and destructor out of line.
 */
#include "world/modes/CampaignMode.h"

CampaignMode::CampaignMode() = default;

CampaignMode::~CampaignMode() = default;
