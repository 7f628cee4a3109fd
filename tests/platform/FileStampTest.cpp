/*
 * Checks that FileStamp counts a file as unchanged only while its stat record is identical and the
 * stamp was taken safely after the last change. The first test hands Take a built stat record and
 * a scripted time, so no real clock or file is involved. The fixture test checks that a path that
 * cannot be examined gives a stamp that matches nothing.
 */
#include <gtest/gtest.h>

#include "support/ScratchFolder.h"

#include "formats/FileStamp.h"

#include <sys/stat.h>

#include <string>

namespace
{
// Times are kept as nanosecond counts, and SETTLE is two seconds of them.
constexpr int64_t SECOND = 1'000'000'000;
constexpr int64_t SETTLE = 2 * SECOND;

// Splits a non-negative nanosecond count into whole seconds and the rest; for example, 1'000 *
// SECOND + 5 gives {1000, 5}.
timespec At(int64_t p_nanoseconds)
{
    return timespec{static_cast<time_t>(p_nanoseconds / SECOND), static_cast<long>(p_nanoseconds % SECOND)};
}

// A file's state as stat reports it, last changed at p_changed.
struct stat State(int64_t p_changed)
{
    // Only the fields a stamp is compared on are set. The settle cases pass only if the wait is
    // counted from the change time: at changed + SETTLE the modification time is already three
    // seconds old, yet that stamp must not match.
    struct stat info = {};
    info.st_dev = 3;
    info.st_ino = 42;
    info.st_size = 100;
    info.st_mtim = At(p_changed - SECOND);
    info.st_ctim = At(p_changed);
    return info;
}

// The clock is scripted: a stamp counts only when the file's last change
// lay at least the settle time before it was taken, since changes within
// one tick of the file system's clock look alike.
TEST(FileStamp, OnlyASettledStampOfTheVerySameStateMatches)
{
    const int64_t changed = 1'000 * SECOND;
    const struct stat state = State(changed);
    struct
    {
        const char* name;
        int64_t takenAt;
        bool matches;
    } const settling[] = {
        {"taken in the tick of the change", changed, false},
        {"taken just before the settle time passed", changed + SETTLE, false},
        {"taken once it passed", changed + SETTLE + 1, true},
        {"taken long after", changed + 3'600 * SECOND, true},
    };
    // The boundary is strict: a stamp taken exactly SETTLE after the change does not count, and
    // one taken one nanosecond later does.
    for (const auto& c : settling)
    {
        FileStamp stamp;
        stamp.Take(state, At(c.takenAt), SETTLE);
        EXPECT_EQ(stamp.Matches(state), c.matches) << c.name;
    }

    // This stamp is well settled, so each mismatch below comes only from the one field altered.
    FileStamp stamp;
    stamp.Take(state, At(changed + 3'600 * SECOND), SETTLE);
    struct stat other = state;
    other.st_dev = 4;
    EXPECT_FALSE(stamp.Matches(other)) << "another device";
    other = state;
    other.st_ino = 43;
    EXPECT_FALSE(stamp.Matches(other)) << "another file";
    other = state;
    other.st_size = 101;
    EXPECT_FALSE(stamp.Matches(other)) << "another size";
    other = state;
    other.st_mtim.tv_nsec += 1;
    EXPECT_FALSE(stamp.Matches(other)) << "another modification time";
    other = state;
    other.st_ctim.tv_nsec += 1;
    EXPECT_FALSE(stamp.Matches(other)) << "another change time";
}

class FileStampFileTest : public ScratchFolder
{
};

TEST_F(FileStampFileTest, AFileThatCannotBeSeenMatchesNothing)
{
    // A Take that fails leaves a stamp that does not match even a file created afterwards. An
    // empty path fails just as a missing one does.
    FileStamp stamp;
    EXPECT_FALSE(stamp.Take(PathOf("missing")));
    EXPECT_FALSE(stamp.Matches(PathOf("missing")));
    EXPECT_FALSE(stamp.Take(""));
    EXPECT_FALSE(stamp.Matches(""));
    MakeFile("there", "x");
    EXPECT_FALSE(stamp.Matches(PathOf("there")));
}
}
