#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// One key of a curve: a value at a time in seconds.
struct Keyframe {
    float time = 0;
    Vector3 value;
};

// Keys for one local property of the animated object or of a child below it.
struct Curve {
    // The property keyed; rotations are keyed as Euler angles in degrees.
    enum class Property { LocalPosition, LocalRotation, LocalScale };

    // "" for the animated object itself, else a child path "a/b" below it.
    std::string path;
    Property property = Property::LocalPosition;
    // In increasing time.
    std::vector<Keyframe> keys;

    // Linear between keys, held before the first and after the last; zero without keys.
    Vector3 Evaluate(float time) const;
};

// A named set of curves played by an Animation.
struct AnimationClip {
    // What happens at the ends of the clip.
    enum class Wrap { Once, Loop, PingPong, ClampForever };

    std::string name;
    // Seconds.
    float length = 0;
    Wrap wrap = Wrap::Once;
    std::vector<Curve> curves;
};

class Transform;

// Puts the clip's pose at `time` onto the object and the children its curves name.
void SampleClip(const AnimationClip& clip, Transform& root, float time);

}  // namespace engine
