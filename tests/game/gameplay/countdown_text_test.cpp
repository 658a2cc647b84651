/*
 * Checks the level clock's countdown text: fractions of a second are dropped, so 59.99 shows
 * 00:59, and minutes may pass two digits, as 6000 shows 100:00.
 */
#include <gtest/gtest.h>

#include "gameplay/level_clock.h"

namespace hd::test {

TEST(CountdownText, MinutesAndSecondsRoundDownWithTwoDigitsAtLeast) {
    struct Case {
        float seconds;
        const char* shown;
    };
    const Case cases[] = {
        {59.99f, "00:59"}, {60, "01:00"},      {0.5f, "00:00"},  {0, "00:00"},
        {61.5f, "01:01"},  {3599.9f, "59:59"}, {6000, "100:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelClock::countdown_text(c.seconds), c.shown) << c.seconds << " s";
}

}  // namespace hd::test
