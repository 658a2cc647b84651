/*
 * Writes a claim time as local time with its UTC offset and turns such text, or an older local
 * form, back into a time point. Reading splits the text into parts, settles the order of the date
 * from its separator and digit counts, then reads the clock and an optional offset by position.
 * Only parse_claim_time checks the calendar ranges and converts, and a failure at any stage ends
 * as nullopt.
 */
#include "save/claim_time.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace hd {

namespace {

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::optional<int> utc_offset_minutes;  // given: the time is exact; absent: the device's local time
};

// The text split into runs of digits and the single characters between them.
struct Tokens {
    // A run of letters stays together too, so PM is one part. "2024-03-14T17:07:09+01:00" gives 15
    // parts, with T at 5, the hour at 6 and the sign at 11; the readers below rely on these
    // positions.
    std::vector<std::string> parts;
    static Tokens of(std::string_view s) {
        Tokens t;
        size_t i = 0;
        while (i < s.size()) {
            if (std::isdigit(static_cast<unsigned char>(s[i]))) {
                size_t j = i;
                while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
                t.parts.emplace_back(s.substr(i, j - i));
                i = j;
            } else if (std::isalpha(static_cast<unsigned char>(s[i]))) {
                size_t j = i;
                while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
                t.parts.emplace_back(s.substr(i, j - i));
                i = j;
            } else {
                t.parts.emplace_back(1, s[i]);
                ++i;
            }
        }
        return t;
    }
};

// The digit limit also keeps std::stoi from throwing on overflow: the largest limit used, 9, still
// fits an int. On failure `out` keeps its value.
bool number(const std::string& s, int& out, size_t max_digits = 4) {
    if (s.empty() || s.size() > max_digits) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = std::stoi(s);
    return true;
}

// Z, +01:00 or +0100 at position i, closing the text: the time is exact.
bool read_offset(const std::vector<std::string>& p, size_t i, LocalTime& t) {
    if (p[i] == "Z") {
        t.utc_offset_minutes = 0;
        return i + 1 == p.size();
    }
    int hh = 0, mm = 0;
    bool ok = false;
    // Both layouts test the exact part count, so text after the offset is refused.
    if (p.size() == i + 4 && p[i + 2] == ":" && p[i + 1].size() == 2 && p[i + 3].size() == 2)
        ok = number(p[i + 1], hh) && number(p[i + 3], mm);
    else if (p.size() == i + 2 && p[i + 1].size() == 4)
        ok = number(p[i + 1].substr(0, 2), hh) && number(p[i + 1].substr(2), mm);
    if (!ok || hh > 14 || mm > 59) return false;
    // The sign covers hours and minutes together: -05:30 becomes -330.
    t.utc_offset_minutes = (p[i] == "+" ? 1 : -1) * (hh * 60 + mm);
    return true;
}

// The clock part from position i: H:mm:ss, an optional fraction, an optional AM/PM.
bool read_clock(const std::vector<std::string>& p, size_t i, LocalTime& t) {
    if (p.size() < i + 5 || p[i + 1] != ":" || p[i + 3] != ":") return false;
    if (!number(p[i], t.hour, 2) || !number(p[i + 2], t.minute, 2) || !number(p[i + 4], t.second, 2)) return false;
    i += 5;
    int fraction = 0;
    // The fraction is checked and dropped. If it has more than nine digits, i stays on the point
    // and the AM/PM test below refuses the text.
    if (i + 1 < p.size() && (p[i] == "." || p[i] == ",") && number(p[i + 1], fraction, 9)) i += 2;
    if (i < p.size() && (p[i] == "Z" || p[i] == "+" || p[i] == "-")) return read_offset(p, i, t);
    while (i < p.size() && p[i] == " ") ++i;
    if (i < p.size()) {
        std::string ampm = p[i];
        for (auto& c : ampm) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (ampm != "AM" && ampm != "PM") return false;
        if (t.hour < 1 || t.hour > 12) return false;
        // 12 AM is hour 0 and 12 PM stays 12; 5 PM becomes 17.
        if (ampm == "AM" && t.hour == 12) t.hour = 0;
        if (ampm == "PM" && t.hour != 12) t.hour += 12;
        ++i;
    }
    return i == p.size();
}

bool read_text(std::string_view text, LocalTime& t) {
    auto p = Tokens::of(text).parts;
    if (p.size() < 6) return false;
    const std::string& sep = p[1];
    int a = 0, b = 0, c = 0;
    // Both date separators must match. The last number may have four digits here because it can be
    // the year; the branches below check its length.
    if (!number(p[0], a) || p[3] != sep || !number(p[2], b, 2) || !number(p[4], c)) return false;
    if (p[5] != "T" && p[5] != " ") return false;
    if (p[0].size() == 4) {  // year first: ISO 8601 or 2024/03/14
        if (sep != "-" && sep != "/") return false;
        if (p[4].size() > 2) return false;
        t.year = a, t.month = b, t.day = c;
    } else {
        if (p[4].size() != 4 || p[0].size() > 2) return false;
        t.year = c;
        // With slashes the month comes first unless the first number is too big for one, so
        // 3/4/2024 reads as 4 March.
        if (sep == ".") t.day = a, t.month = b;                 // 14.03.2024
        else if (sep == "/" && a > 12) t.day = a, t.month = b;  // 14/03/2024
        else if (sep == "/") t.month = a, t.day = b;            // 3/14/2024
        else return false;
    }
    return read_clock(p, 6, t);
}

}  // namespace

ClaimClock::time_point whole_seconds(ClaimClock::time_point t) {
    return std::chrono::time_point_cast<std::chrono::seconds>(t);
}

std::string format_claim_time(ClaimClock::time_point t) {
    std::time_t s = ClaimClock::to_time_t(whole_seconds(t));
    std::tm local{};
    localtime_r(&s, &local);
    // The offset keeps the hour that repeats when the clocks go back unambiguous.
    const long offset = local.tm_gmtoff / 60;
    // The sign is printed on its own, so the division must work on a positive value: -330 gives 5
    // and 30, written -05:30.
    const long abs_offset = offset < 0 ? -offset : offset;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+', abs_offset / 60,
                  abs_offset % 60);
    return buf;
}

std::optional<ClaimClock::time_point> parse_claim_time(std::string_view text) {
    LocalTime t;
    if (!read_text(text, t)) return std::nullopt;
    // Checked before converting, because mktime and timegm would roll hour 24 into the next day
    // instead of failing.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    std::tm fields{};
    fields.tm_year = t.year - 1900;
    fields.tm_mon = t.month - 1;
    fields.tm_mday = t.day;
    fields.tm_hour = t.hour;
    fields.tm_min = t.minute;
    fields.tm_sec = t.second;
    fields.tm_isdst = -1;  // the device's own rule for that date
    // timegm takes the fields as UTC, so the offset is subtracted: 17:07:09+01:00 is 16:07:09 UTC.
    // Without an offset, mktime applies the device's zone.
    std::time_t s =
        t.utc_offset_minutes ? timegm(&fields) - std::time_t(*t.utc_offset_minutes) * 60 : std::mktime(&fields);
    // -1 is the failure value, so the last second before 1970 is refused with it.
    if (s == std::time_t(-1)) return std::nullopt;
    // The clock counts nanoseconds: about 292 years either side of 1970. A time past that is a bad value.
    constexpr auto kReach = std::chrono::duration_cast<std::chrono::seconds>(ClaimClock::duration::max()).count();
    // Year 9999 passes the range checks above but would overflow in from_time_t.
    if (s >= kReach || s <= -kReach) return std::nullopt;
    // The conversion has normalised `fields`: 31 February 2024 is now 2 March, so the day no
    // longer matches.
    if (fields.tm_mday != t.day || fields.tm_mon != t.month - 1) return std::nullopt;  // 31 February
    return ClaimClock::from_time_t(s);
}

}  // namespace hd
