#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"

namespace
{
// A player ship still alive when the program ends (no shutdown freed it) is
// destroyed before the campaign whose name registry its destructor writes,
// whatever order the program's files were linked in. Wrong, the write lands
// in a registry already destroyed, which the sanitizer build reports and
// ends the program with a failure.
TEST(ProgramStateDeathTest, APlayerShipAliveAtExitGoesBeforeTheCampaign)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            g_player = std::make_unique<PlayerShip>(&g_mission);
            g_player->EnterName("player", g_mission.GetRegistry());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
}
