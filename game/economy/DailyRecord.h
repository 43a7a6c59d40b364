#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The stored "daily" record: the streak day as one digit, "##", the server's day number.
struct DailyRecord {
    int streak = 1;
    long long day = 0;
};

// Day numbers beyond this either way are no day the server can mean; a reply or record with
// one is unreadable, so the arithmetic on days never overflows.
inline constexpr long long kLargestDay = 1'000'000'000;

// None when the record cannot be read, a streak day outside 1 to 5 or a day number out of
// range included.
std::optional<DailyRecord> ReadDailyRecord(std::string_view text);
std::string DailyRecordText(int streak, long long day);

// The content server's day number: the whole number before the first "/" of its reply; none
// when it is no whole number or out of range.
std::optional<long long> ReadServerDay(std::string_view reply);

// How many days lie between the two day numbers; none when the difference does not fit.
std::optional<long long> DaysApart(long long a, long long b);

}  // namespace game
