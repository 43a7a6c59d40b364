#include "game/scenes/ScreenFit.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/scenes/WardrobeTables.h"

namespace game::scenes {

ScreenFit FitScreen(int width, int height) {
    const float screen =
        static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
    ScreenFit fit;
    fit.aspect = std::clamp(screen, kNarrowestShape, kWidestShape);
    // Bars at the sides of a wider screen, above and below a narrower one.
    if (screen > fit.aspect) {
        fit.rect.width = fit.aspect / screen;
        fit.rect.x = (1 - fit.rect.width) / 2;
    } else if (screen < fit.aspect) {
        fit.rect.height = screen / fit.aspect;
        fit.rect.y = (1 - fit.rect.height) / 2;
    }
    fit.halfHeight = std::max(kInterfaceHalfHeight, kInterfaceWidth / 2 / fit.aspect);
    return fit;
}

void FitWardrobeToScreen(const SceneIndex& index, int width, int height) {
    const ScreenFit fit = FitScreen(width, height);
    for (const char* camera : {"Main Camera", "GirlCamera", "BgCamera"})
        index.Get<engine::Camera>(camera)->rect = fit.rect;
    engine::Camera& ui = *index.Get<engine::Camera>("Main Camera");
    ui.orthographicSize = fit.halfHeight;

    // The lists' camera films the band of the interface's view that the lists take.
    engine::Camera& lists = *index.Get<engine::Camera>("ListCamera");
    const float band = kListViewTop - kListViewBottom;
    lists.orthographicSize = fit.halfHeight * band;
    lists.rect = {fit.rect.x, fit.rect.y + kListViewBottom * fit.rect.height, fit.rect.width,
                  band * fit.rect.height};
    lists.transform().setLocalPosition(
        {0, (kListViewBottom + kListViewTop - 1) * fit.halfHeight, 0});

    // The label keeps its distance from the view's top left corner.
    engine::Transform& label = index["PrivacyButton"].transform();
    const float unit = label.parent()->localScale().y;
    const float left = -fit.halfHeight * fit.aspect / unit, top = fit.halfHeight / unit;
    label.setLocalPosition({left + kPrivacyLabelInset.x, top - kPrivacyLabelInset.y, 0});
}

}  // namespace game::scenes
