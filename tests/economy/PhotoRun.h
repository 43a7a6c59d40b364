#pragma once

#include <string>

#include "engine/render/SoftwareRenderer.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/WardrobeRun.h"

namespace economy_test {

using engine::GameObject;
using engine::Vector3;
using engine::test::TempDir;

// The wardrobe with its own photo and cache folders and a screen that is really drawn, so a
// capture reads real pixels.
class PhotoRun : public wardrobe_test::WardrobeRun {
  protected:
    void StartDrawn(const std::function<void(engine::Engine&)>& before = {}) {
        Start([&](engine::Engine& e) {
            // A small screen of the phone's shape keeps drawing and the camera pattern quick.
            e.screenWidth = 90;
            e.screenHeight = 160;
            e.services.persistentDataPath = data / "photos";
            e.services.temporaryCachePath = cache / "cache";
            if (before)
                before(e);
        });
        renderer.Install();
    }
    engine::Engine& Send(const std::string& method, const std::string& text) {
        engine.QueueMessage("Main Camera", method, text);
        return engine;
    }
    std::string Photo(const std::string& folder, int n) const {
        return folder + "/Screenshot" + std::to_string(n) + ".png";
    }
    std::string Photos() const { return data / "photos"; }
    std::string Cache() const { return cache / "cache"; }

    TempDir data, cache;
    engine::SoftwareRenderer renderer{engine};
};

}  // namespace economy_test
