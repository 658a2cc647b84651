#pragma once
// The saved text form of the daily reward's last claim: local date and time in ISO 8601 with
// the UTC offset, "2024-03-14T17:07:09+01:00", the same on every device whatever its language.
// Texts without an offset read as the device's local time, so those saved by earlier builds in
// a device's own culture ("3/14/2024 5:07:09 PM", "14.03.2024 17:07:09", "2024/03/14 17:07:09")
// still read back.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace hd {

using ClaimClock = std::chrono::system_clock;

// Whole seconds of local time: what the text keeps.
std::string format_claim_time(ClaimClock::time_point t);
// nullopt for a text that is no date and time in any of the forms above.
std::optional<ClaimClock::time_point> parse_claim_time(std::string_view text);
// Down to the whole second, as a claim time is kept.
ClaimClock::time_point whole_seconds(ClaimClock::time_point t);

}  // namespace hd
