/*
 * Checks that claim times survive being written as text and read back, and that text from several
 * date styles is understood. Expected values are built from calendar fields, either in the
 * device's zone or in UTC, and compared as points in time. Text that is no full date and time must
 * come back empty.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "save/claim_time.h"

namespace hd::test {

namespace {
ClaimClock::time_point local(int y, int mo, int d, int h, int mi, int s) {
    std::tm t{};
    t.tm_year = y - 1900, t.tm_mon = mo - 1, t.tm_mday = d, t.tm_hour = h, t.tm_min = mi, t.tm_sec = s;
    // A negative value makes mktime work out for itself whether summer time applied on that date.
    t.tm_isdst = -1;
    return ClaimClock::from_time_t(std::mktime(&t));
}
}  // namespace

ClaimClock::time_point utc(int y, int mo, int d, int h, int mi, int s) {
    std::tm t{};
    t.tm_year = y - 1900, t.tm_mon = mo - 1, t.tm_mday = d, t.tm_hour = h, t.tm_min = mi, t.tm_sec = s;
    return ClaimClock::from_time_t(timegm(&t));
}

TEST(ClaimTime, WritesLocalIso8601WithItsOffsetAndReadsItBack) {
    const auto t = local(2024, 3, 14, 17, 7, 9);
    const std::string text = format_claim_time(t);
    EXPECT_EQ(text.substr(0, 19), "2024-03-14T17:07:09");
    // Nineteen characters of date and time plus six of offset, as in +01:00.
    ASSERT_EQ(text.size(), 25u) << text;
    EXPECT_TRUE(text[19] == '+' || text[19] == '-') << text;
    EXPECT_EQ(parse_claim_time(text), t);

    const auto now = ClaimClock::now();
    EXPECT_EQ(parse_claim_time(format_claim_time(now)), whole_seconds(now)) << "only the fraction of a second is lost";
}

// With slashes the month comes first, so 1/2/2024 is the second of January. In 14/03/2024 the
// first number cannot be a month and is read as the day.
TEST(ClaimTime, ReadsTheFormsEarlierBuildsWroteInTheDevicesCulture) {
    const auto t = local(2024, 3, 14, 17, 7, 9);
    for (const char* text :
         {"2024-03-14 17:07:09", "2024-03-14T17:07:09.250", "3/14/2024 5:07:09 PM", "03/14/2024 17:07:09",
          "14/03/2024 17:07:09", "14.03.2024 17:07:09", "2024/03/14 17:07:09"})
        EXPECT_EQ(parse_claim_time(text), t) << text;
    EXPECT_EQ(parse_claim_time("1/2/2024 12:00:00 AM"), local(2024, 1, 2, 0, 0, 0)) << "midnight";
    EXPECT_EQ(parse_claim_time("1/2/2024 12:30:00 PM"), local(2024, 1, 2, 12, 30, 0)) << "noon";
}

// Each text names the same instant: 01:30 at +01:00 is 00:30 UTC, and 19:30 the evening before at
// -05:00 is too.
TEST(ClaimTime, AnOffsetMakesTheTimeExactWhateverTheDevicesZone) {
    const auto t = utc(2024, 10, 27, 0, 30, 0);
    for (const char* text :
         {"2024-10-27T01:30:00+01:00", "2024-10-27T02:30:00+0200", "2024-10-27T00:30:00Z", "2024-10-26T19:30:00-05:00"})
        EXPECT_EQ(parse_claim_time(text), t) << text;
}

TEST(ClaimTime, RefusesWhatIsNoDateAndTime) {
    for (const char* text :
         {"", "yesterday", "2024-02-30T10:00:00", "2024-13-01T10:00:00", "2024-03-14T25:00:00", "2024-03-14",
          "3/14/2024 13:07:09 PM", "2024-03-14T17:07:09 trailing", "14-03-2024 17:07:09", "2024-03-14T17:07:09+1",
          "2024-03-14T17:07:09+01:00 PM", "2024-03-14T17:07:09Z1",
          // Beyond the clock's nanoseconds, about 292 years either side of 1970: bad values, not random times.
          "2263-01-01T00:00:00Z", "9999-12-31T23:59:59+14:00", "1677-09-21T00:00:00Z", "0001-01-01 00:00:00"})
        EXPECT_FALSE(parse_claim_time(text)) << text;
}

}  // namespace hd::test
