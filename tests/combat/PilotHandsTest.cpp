#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/KeySink.h"
#include "support/PilotHands.h"

namespace
{
using Keys = PilotHands;

// A pilot's hands with no keyboard under them: what they may do and what
// they remember does not depend on where the keys go.
class PilotHandsTest : public ::testing::Test
{
protected:
    PilotHands m_hands{6};
};

TEST_F(PilotHandsTest, AtMostSoManyKeyChangesInAnySecond)
{
    // Six changes at once; the seventh waits until the first is a second old.
    for (int change = 0; change < 6; ++change)
        EXPECT_TRUE(m_hands.Want(Keys::ROTATE_LEFT, change % 2 == 0, 0.1 * change)) << change;
    EXPECT_EQ(m_hands.ChangesLeft(0.6), 0);
    EXPECT_FALSE(m_hands.Want(Keys::ACCELERATE, true, 0.6));
    EXPECT_FALSE(m_hands.Want(Keys::ACCELERATE, true, 0.99));
    EXPECT_FALSE(m_hands.IsDown(Keys::ACCELERATE));
    EXPECT_TRUE(m_hands.Want(Keys::ACCELERATE, true, 1.0));
    EXPECT_TRUE(m_hands.IsDown(Keys::ACCELERATE));
    // A key already as wanted costs nothing.
    EXPECT_FALSE(m_hands.Want(Keys::ACCELERATE, true, 1.05));
    EXPECT_EQ(m_hands.ChangesLeft(1.05), 0);
    EXPECT_EQ(m_hands.ChangesLeft(1.15), 1);
}

TEST_F(PilotHandsTest, TheHandsRememberHowLongAKeyWasHeld)
{
    ASSERT_TRUE(m_hands.Want(Keys::ROTATE_RIGHT, true, 0.0));
    ASSERT_TRUE(m_hands.Want(Keys::ROTATE_LEFT, true, 0.2));
    ASSERT_TRUE(m_hands.Want(Keys::ROTATE_RIGHT, false, 0.5));
    ASSERT_TRUE(m_hands.Want(Keys::ROTATE_RIGHT, true, 1.0));
    EXPECT_DOUBLE_EQ(m_hands.HeldBetween(Keys::ROTATE_RIGHT, 0.25, 1.25), 0.5);
    EXPECT_DOUBLE_EQ(m_hands.HeldBetween(Keys::ROTATE_RIGHT, 0.6, 0.9), 0.0);
    EXPECT_DOUBLE_EQ(m_hands.HeldBetween(Keys::ROTATE_LEFT, 0.0, 1.0), 0.8);
    EXPECT_DOUBLE_EQ(m_hands.HeldBetween(Keys::SHOOT_FORWARD, 0.0, 1.0), 0.0);

    // Letting go ends the flight: nothing held, nothing counted.
    m_hands.LetGo();
    EXPECT_FALSE(m_hands.IsDown(Keys::ROTATE_RIGHT));
    EXPECT_FALSE(m_hands.IsDown(Keys::ROTATE_LEFT));
    EXPECT_EQ(m_hands.ChangesLeft(1.0), 6);
}
// The keys as a keyboard under the hands receives them.
class KeyLog : public KeySink
{
public:
    void KeyDown(SDL_Scancode p_key) override { m_keys.emplace_back(p_key, true); }
    void KeyUp(SDL_Scancode p_key) override { m_keys.emplace_back(p_key, false); }

    std::vector<std::pair<SDL_Scancode, bool>> m_keys;
};

// Only the changes the hands make reach the keyboard, in their order, and
// letting go lets go of every key still held: a key left down would fly the
// next mission.
TEST_F(PilotHandsTest, TheKeyboardGetsEachChangeAndEveryHeldKeyLetGo)
{
    KeyLog keyboard;
    m_hands.Attach(&keyboard);
    ASSERT_TRUE(m_hands.Want(Keys::ACCELERATE, true, 0.0));
    ASSERT_TRUE(m_hands.Want(Keys::SHOOT_FORWARD, true, 0.1));
    ASSERT_FALSE(m_hands.Want(Keys::ACCELERATE, true, 0.2));
    ASSERT_TRUE(m_hands.Want(Keys::SHOOT_FORWARD, false, 0.3));
    ASSERT_TRUE(m_hands.Want(Keys::ROTATE_LEFT, true, 0.4));
    m_hands.LetGo();
    const std::vector<std::pair<SDL_Scancode, bool>> expected = {
        {Keys::ACCELERATE, true},  {Keys::SHOOT_FORWARD, true}, {Keys::SHOOT_FORWARD, false},
        {Keys::ROTATE_LEFT, true}, {Keys::ACCELERATE, false},   {Keys::ROTATE_LEFT, false}};
    EXPECT_EQ(keyboard.m_keys, expected);
}
} // namespace
