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

// None when the record cannot be read, a streak day outside 1 to 5 included.
std::optional<DailyRecord> ReadDailyRecord(std::string_view text);
std::string DailyRecordText(int streak, long long day);

// The content server's day number: the whole number before the first "/" of its reply.
std::optional<long long> ReadServerDay(std::string_view reply);

}  // namespace game
