#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/CatalogStage.h"
#include "game/catalog/ItemProperties.h"

namespace catalog_test {

class CatalogTest : public ::testing::Test {
  protected:
    engine::KeyValueStore& store() { return *stage.engine.services.store; }
    std::vector<engine::GameObject*> Children(const engine::Ref<engine::GameObject>& holder) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : holder->transform().children())
            out.push_back(&t->gameObject());
        return out;
    }
    static game::ItemProperties& Props(engine::GameObject& g) {
        return *g.GetComponent<game::ItemProperties>();
    }
    // The entry's first child is a lock badge.
    static bool HasBadge(engine::GameObject& g) {
        return g.transform().childCount() > 0 &&
               g.transform().GetChild(0).gameObject().name() == "LockedItem(Clone)";
    }
    bool LoggedError() const {
        for (const auto& l : stage.engine.log.lines())
            if (l.rfind("Error", 0) == 0)
                return true;
        return false;
    }

    CatalogStage stage;
    game::Scrolling& s = *stage.s;
};

inline ::testing::AssertionResult Near(const engine::Vector3& actual,
                                       const engine::Vector3& expected, float tolerance = 1e-4f) {
    if (engine::Vector3::Distance(actual, expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(const engine::Color& actual, const engine::Color& expected,
                                       float tolerance = 1e-5f) {
    const engine::Color d = actual - expected;
    if (std::abs(d.r) <= tolerance && std::abs(d.g) <= tolerance && std::abs(d.b) <= tolerance &&
        std::abs(d.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
           << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
           << expected.a << ")";
}

}  // namespace catalog_test
