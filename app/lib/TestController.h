#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/runner/Inspectable.h"

namespace dressup {

// Stand-in controller of the test scene: counts taps on its two quads (kept in the store, so
// they survive a restart), takes the tapped quad's colour, and shows a label that the native
// side can set with the "SetLabel" message.
class TestController : public engine::BehaviourBase<TestController>, public engine::Inspectable {
  public:
    // Store key of the tap count.
    static constexpr const char* kTapsKey = "testTaps";

    // Taps on either quad, ever.
    int taps = 0;
    // Text shown on the label object.
    std::string label = "ready";
    // Colour of the quad tapped last.
    engine::Color tint = engine::Color::white();
    // The quad tapped last.
    engine::Ref<engine::GameObject> lastTapped;
    // The text mesh that shows the count and label.
    engine::Ref<engine::GameObject> labelObject;

    void Start() override;
    void Update() override;
    void Inspect(engine::FieldWriter& out) const override;

  protected:
    void DeclareMethods(engine::MethodTable& table) override;

  private:
    void SetLabel(std::string text);
    void Show();
};

}  // namespace dressup
