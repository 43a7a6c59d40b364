#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/components/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ticked.h"

namespace engine {

// State-machine animation played by state name.
class Animator : public ClonedComponent<Animator>, public Ticked {
  public:
    // Playing only when enabled.
    bool enabled = true;

    // Declares a state with its length in seconds.
    void AddState(const std::string& name, float length = 1);
    // Declares a state that plays the clip's motion, holding its last pose.
    void AddState(const std::string& name, AnimationClip motion);
    bool HasState(const std::string& name) const;
    // Switches to the state from its start; an unknown state is logged and changes nothing.
    void Play(const std::string& stateName);
    // The state now playing, "" before the first Play.
    const std::string& currentState() const { return current_; }
    // Progress through the current state in state lengths: 0 at its start, 1 at its end,
    // going on past 1 as the state holds.
    float normalizedTime() const { return normalizedTime_; }
    // Every state played, in order.
    const std::vector<std::string>& history() const { return history_; }

    // Advances the current state.
    void Tick(float deltaTime) override;

  private:
    std::map<std::string, float> lengths_;
    std::map<std::string, AnimationClip> motions_;
    std::string current_;
    float normalizedTime_ = 0;
    std::vector<std::string> history_;
};

}  // namespace engine
