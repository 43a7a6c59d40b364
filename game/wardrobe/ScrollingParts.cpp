// The wardrobe controller's parts, linked to each other.
#include "game/wardrobe/Scrolling.h"

namespace game {

Scrolling::Scrolling(const Scrolling& other)
    : engine::BehaviourBase<Scrolling>(other),
      Inspectable(other),
      Outfit(other),
      ItemLists(other),
      Panels(other),
      Wallet(other),
      Adverts(other),
      Photos(other),
      Stages(other),
      Gesture(other) {
    LinkParts();
}

void Scrolling::LinkParts() {
    Outfit::lists_ = this;
    Outfit::panels_ = this;
    Outfit::wallet_ = this;
    Outfit::adverts_ = this;
    Outfit::photos_ = this;
    Outfit::stages_ = this;
    Outfit::gesture_ = this;
    Outfit::host_ = this;
    ItemLists::outfit_ = this;
    ItemLists::panels_ = this;
    ItemLists::wallet_ = this;
    ItemLists::adverts_ = this;
    ItemLists::photos_ = this;
    ItemLists::stages_ = this;
    ItemLists::gesture_ = this;
    ItemLists::host_ = this;
    Panels::outfit_ = this;
    Panels::lists_ = this;
    Panels::wallet_ = this;
    Panels::adverts_ = this;
    Panels::photos_ = this;
    Panels::stages_ = this;
    Panels::gesture_ = this;
    Panels::host_ = this;
    Wallet::outfit_ = this;
    Wallet::lists_ = this;
    Wallet::panels_ = this;
    Wallet::adverts_ = this;
    Wallet::photos_ = this;
    Wallet::stages_ = this;
    Wallet::gesture_ = this;
    Wallet::host_ = this;
    Adverts::outfit_ = this;
    Adverts::lists_ = this;
    Adverts::panels_ = this;
    Adverts::wallet_ = this;
    Adverts::photos_ = this;
    Adverts::stages_ = this;
    Adverts::gesture_ = this;
    Adverts::host_ = this;
    Photos::outfit_ = this;
    Photos::lists_ = this;
    Photos::panels_ = this;
    Photos::wallet_ = this;
    Photos::adverts_ = this;
    Photos::stages_ = this;
    Photos::gesture_ = this;
    Photos::host_ = this;
    Stages::outfit_ = this;
    Stages::lists_ = this;
    Stages::panels_ = this;
    Stages::wallet_ = this;
    Stages::adverts_ = this;
    Stages::photos_ = this;
    Stages::gesture_ = this;
    Stages::host_ = this;
    Gesture::outfit_ = this;
    Gesture::lists_ = this;
    Gesture::panels_ = this;
    Gesture::wallet_ = this;
    Gesture::adverts_ = this;
    Gesture::photos_ = this;
    Gesture::stages_ = this;
    Gesture::host_ = this;
}

}  // namespace game
