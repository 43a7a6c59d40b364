// The wardrobe controller's parts, linked to the parts each works with.
#include "game/wardrobe/Scrolling.h"

namespace game {

// The initialisers copy the parts' state, and LinkParts in the body then sets their links. It has
// to run after the copying, or the copied links would replace the new ones.
Scrolling::Scrolling(const Scrolling& other)
    : engine::BehaviourBase<Scrolling>(other),
      Inspectable(other),
      outfit(other.outfit),
      lists(other.lists),
      panels(other.panels),
      wallet(other.wallet),
      adverts(other.adverts),
      photos(other.photos),
      stages(other.stages),
      gesture(other.gesture) {
    LinkParts();
}

// The links are plain addresses of this object's own members, so they hold only while the
// controller stays where it is. A part gets links only to those it works with: outfit and panels
// have no host_, and gesture has no links at all. A new link must be set here to be valid in both
// fresh and copied controllers.
void Scrolling::LinkParts() {
    outfit.lists_ = &lists;
    outfit.panels_ = &panels;
    outfit.wallet_ = &wallet;
    outfit.stages_ = &stages;
    outfit.gesture_ = &gesture;
    lists.outfit_ = &outfit;
    lists.panels_ = &panels;
    lists.wallet_ = &wallet;
    lists.photos_ = &photos;
    lists.stages_ = &stages;
    lists.gesture_ = &gesture;
    lists.host_ = this;
    panels.outfit_ = &outfit;
    panels.lists_ = &lists;
    panels.wallet_ = &wallet;
    panels.stages_ = &stages;
    panels.gesture_ = &gesture;
    wallet.outfit_ = &outfit;
    wallet.lists_ = &lists;
    wallet.panels_ = &panels;
    wallet.adverts_ = &adverts;
    wallet.stages_ = &stages;
    wallet.gesture_ = &gesture;
    wallet.host_ = this;
    adverts.wallet_ = &wallet;
    adverts.stages_ = &stages;
    adverts.host_ = this;
    photos.outfit_ = &outfit;
    photos.lists_ = &lists;
    photos.panels_ = &panels;
    photos.wallet_ = &wallet;
    photos.stages_ = &stages;
    photos.gesture_ = &gesture;
    photos.host_ = this;
    stages.outfit_ = &outfit;
    stages.lists_ = &lists;
    stages.panels_ = &panels;
    stages.wallet_ = &wallet;
    stages.photos_ = &photos;
    stages.gesture_ = &gesture;
    stages.host_ = this;
}

}  // namespace game
