#include "engine/components/AnimationClip.h"

#include <algorithm>

namespace engine {

Vector3 Curve::Evaluate(float time) const {
    if (keys.empty())
        return {};
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    return span > 0 ? Vector3::Lerp(a.value, b.value, (time - a.time) / span) : b.value;
}

}  // namespace engine
