#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/components/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ticked.h"
#include "engine/scene/Transform.h"

namespace engine {

// The playback of one clip of an Animation.
struct AnimationState {
    // The clip's name.
    std::string name;
    // Seconds into the clip; grows past the length while looping.
    float time = 0;
    // Time scale; negative plays backwards.
    float speed = 1;
    // The clip's length in seconds.
    float length = 0;
    // Share in the blended pose; 1 when played alone.
    float weight = 0;
    // Playing.
    bool enabled = false;
    // What happens at the ends, the clip's unless changed.
    AnimationClip::Wrap wrap = AnimationClip::Wrap::Once;
};

// Legacy animation player: named clips that key the local position, rotation and scale of
// the object and its children. The engine ticks it once a frame on active objects.
class Animation : public ClonedComponent<Animation>, public Ticked {
  public:
    Animation() = default;
    // A clone starts fresh: it plays automatically again if it should.
    Animation(const Animation& o);

    // Ticks only when enabled.
    bool enabled = true;
    // The clip Play() plays.
    std::string clip;
    // Plays `clip` at the first tick.
    bool playAutomatically = false;

    // Adds the clip, replacing one of the same name.
    void AddClip(AnimationClip c);
    bool HasClip(const std::string& name) const;
    // The clip of that name, or null.
    const AnimationClip* GetClip(const std::string& name) const;
    // The state of a clip; throws MissingReference when there is no such clip.
    AnimationState& operator[](const std::string& name);
    const AnimationState& operator[](const std::string& name) const;

    // Plays `clip`; false when there is no such clip.
    bool Play();
    // Plays the clip from its current time and stops the others. Rewinding is the caller's
    // choice, so a reverse play is speed = -1, time = length, Play.
    bool Play(const std::string& name);
    // Blends from the current pose to the clip over fade seconds; the others fade out and stop.
    void CrossFade(const std::string& name, float fade = 0.3f);
    // Stops and rewinds to 0 every clip, or one; the objects stay where they are.
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Applies the pose of the playing clips at their current times now.
    void Sample();

    // Advances the playing clips and applies the pose.
    void Tick(float deltaTime) override;

  private:
    struct Entry {
        AnimationClip clip;
        AnimationState state;
        // Where the weight is heading during a cross-fade, and how fast (per second).
        float fadeTarget = 1;
        float fadeRate = 0;
    };
    // A property of one target, "" for the object itself.
    using Channel = std::pair<std::string, Curve::Property>;
    // Clip times of the states to blend, in clip order.
    using SampleTimes = std::vector<std::pair<const Entry*, float>>;
    struct Pose {
        Vector3 value;
        Quaternion rotation;
    };

    Entry* FindEntry(const std::string& name);
    const Entry* FindEntry(const std::string& name) const;
    void StopEntry(Entry& e);
    // Applies the blend of the playing clips, each at the time given.
    void Apply(const SampleTimes& sampleTimes);
    // The transform a curve path names, or null.
    Ref<Transform> Target(const std::string& path) const;
    Pose Read(const Channel& ch) const;

    std::deque<Entry> entries_;
    // The pose a cross-fade started from; fills the weight the clips leave over.
    std::map<Channel, Pose> fadeFrom_;
    bool autoPlayed_ = false;
};

}  // namespace engine
