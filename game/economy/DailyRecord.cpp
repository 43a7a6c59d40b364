// The "daily" record and the content server's day number, read with their limits.
#include "game/economy/DailyRecord.h"

#include <climits>

#include "game/economy/WholeNumber.h"

namespace game {

namespace {

std::optional<long long> ReadDay(std::string_view text) {
    std::optional<long long> day = ReadWholeNumber(text);
    if (!day || *day > kLargestDay || *day < -kLargestDay)
        return std::nullopt;
    return day;
}

}  // namespace

std::optional<DailyRecord> ReadDailyRecord(std::string_view text) {
    // The shortest record is the digit, the two characters "##" and one digit of the day, so the
    // day starts at index 3: "3##412" gives streak 3 and day 412.
    if (text.size() < 4 || text[0] < '1' || text[0] > '5')
        return std::nullopt;
    std::optional<long long> day = ReadDay(text.substr(3));
    if (!day)
        return std::nullopt;
    return DailyRecord{text[0] - '0', *day};
}

std::string DailyRecordText(int streak, long long day) {
    return std::to_string(streak) + "##" + std::to_string(day);
}

std::optional<long long> ReadServerDay(std::string_view reply) {
    // Without a "/" find returns npos, and the whole reply is read as the number.
    return ReadDay(reply.substr(0, reply.find('/')));
}

std::optional<long long> DaysApart(long long a, long long b) {
    long long difference = 0;
    // LLONG_MIN fits the subtraction but has no positive counterpart, so negating it below would
    // overflow.
    if (__builtin_sub_overflow(a, b, &difference) || difference == LLONG_MIN)
        return std::nullopt;
    return difference < 0 ? -difference : difference;
}

}  // namespace game
