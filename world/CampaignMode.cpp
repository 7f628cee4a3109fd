/*
 * Defines only the defaulted constructor and destructor, out of line.
 */
#include "world/CampaignMode.h"

CampaignMode::CampaignMode() = default;

CampaignMode::~CampaignMode() = default;
