/*
 * Evaluates keyframed curves and writes one clip's pose to a hierarchy, without weights or
 * blending. SampleClip doesn't wrap the time, so looping is up to the caller.
 */
#include "engine/components/AnimationClip.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace engine {

Vector3 Curve::Evaluate(float time) const {
    if (keys.empty())
        return {};
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The returns above leave a time strictly between the first and last keys, so with sorted keys
    // both next and the key before it exist.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    // Between keys at 1 and 3 seconds, time 1.5 blends a quarter of the way.
    return span > 0 ? Vector3::Lerp(a.value, b.value, (time - a.time) / span) : b.value;
}

void SampleClip(const AnimationClip& clip, Transform& root, float time) {
    for (const Curve& c : clip.curves) {
        Transform* t = c.path.empty() ? &root : root.Find(c.path).get();
        // A curve whose child isn't found is skipped; the others still apply.
        if (!t)
            continue;
        const Vector3 v = c.Evaluate(time);
        switch (c.property) {
            case Curve::Property::LocalPosition:
                t->setLocalPosition(v);
                break;
            case Curve::Property::LocalRotation:
                t->setLocalRotation(Quaternion::Euler(v));
                break;
            case Curve::Property::LocalScale:
                t->setLocalScale(v);
                break;
        }
    }
}

}  // namespace engine
