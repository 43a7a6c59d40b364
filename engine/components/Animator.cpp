/*
 * Runs one named state at a time: Play selects and rewinds it, then Tick advances its progress and
 * poses the object if the state has a clip.
 */
#include "engine/components/Animator.h"

#include "engine/core/Engine.h"

namespace engine {

void Animator::AddState(const std::string& name, float length) {
    lengths_[name] = length;
}

void Animator::AddState(const std::string& name, AnimationClip motion) {
    lengths_[name] = motion.length;
    motions_[name] = std::move(motion);
}

bool Animator::HasState(const std::string& name) const {
    return lengths_.count(name) > 0;
}

void Animator::Play(const std::string& stateName) {
    if (!HasState(stateName)) {
        Engine::current().log.Write("Animator.Play: no state \"" + stateName + "\" on \"" +
                                    gameObject().name() + "\"");
        return;
    }
    current_ = stateName;
    // Playing the current state again restarts it and adds another history entry.
    normalizedTime_ = 0;
    history_.push_back(stateName);
}

void Animator::Tick(float dt) {
    if (!enabled || current_.empty())
        return;
    float length = lengths_[current_];
    // A state of length 0 would divide by zero, so its progress stays put.
    if (length > 0)
        normalizedTime_ += dt / length;
    auto motion = motions_.find(current_);
    // A 2 second clip at progress 0.75 is sampled at 1.5 seconds, and at 1.3 it holds at 2.
    if (motion != motions_.end())
        SampleClip(motion->second, transform(),
                   normalizedTime_ < 1 ? normalizedTime_ * length : length);
}

}  // namespace engine
