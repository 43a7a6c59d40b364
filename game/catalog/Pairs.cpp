/*
 * Makes the left name by overwriting one character in a copy.
 */
#include "game/catalog/Pairs.h"

namespace game {

std::string LeftTwinName(std::string_view right, size_t sideAt) {
    if (right.size() <= sideAt)
        return {};
    std::string left(right);
    left[sideAt] = 'L';
    return left;
}

}  // namespace game
