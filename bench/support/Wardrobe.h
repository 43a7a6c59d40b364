/*
 * Starts the wardrobe in a plain engine, with no driver around it, and finds its controller by
 * object name. Controller() needs a started wardrobe whose engine is still alive, so keep
 * StartWardrobe()'s result while using it.
 */
#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/WardrobeScene.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Scrolling.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 30;

// An engine with the wardrobe started and its first frame run.
inline std::unique_ptr<engine::Engine> StartWardrobe() {
    auto e = std::make_unique<engine::Engine>();
    e->resources.setRoot(DRESSUP_ASSETS_DIR);
    game::RegisterGameScenes(*e);
    e->LoadScene(game::kWardrobeBuildIndex);
    e->Step(kFrame);
    return e;
}

inline game::Scrolling& Controller() {
    return *engine::Find("Main Camera")->GetComponent<game::Scrolling>();
}

}  // namespace bench
