#include "game/wardrobe/Scrolling.h"

namespace game {

void Scrolling::DeclareMethods(engine::MethodTable& t) {
    t.Coroutine("moveCamera", &Scrolling::moveCamera);
    t.Method("AnimInApp", &Scrolling::AnimInApp);
    t.Method("CoinsPrices", &Scrolling::CoinsPrices);
    t.Method("GiveReward", &Scrolling::GiveReward);
}

}  // namespace game
