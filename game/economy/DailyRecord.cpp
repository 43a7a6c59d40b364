#include "game/economy/DailyRecord.h"

#include "game/economy/WholeNumber.h"

namespace game {

std::optional<DailyRecord> ReadDailyRecord(std::string_view text) {
    if (text.size() < 4 || text[0] < '1' || text[0] > '5')
        return std::nullopt;
    std::optional<long long> day = ReadWholeNumber(text.substr(3));
    if (!day)
        return std::nullopt;
    return DailyRecord{text[0] - '0', *day};
}

std::string DailyRecordText(int streak, long long day) {
    return std::to_string(streak) + "##" + std::to_string(day);
}

std::optional<long long> ReadServerDay(std::string_view reply) {
    return ReadWholeNumber(reply.substr(0, reply.find('/')));
}

}  // namespace game
