/*
 * Plays named clips on an object and its children, blending them by weight. Play and CrossFade
 * choose which entries are enabled and where their weights are heading; Tick then advances times
 * and weights, and Apply writes one combined pose to the transforms. Sample applies that pose
 * without advancing anything. While a channel's weights add up to less than 1, the rest comes from
 * fadeFrom_, recorded when a cross-fade begins and dropped by Tick once no weight is moving.
 */
#include "engine/components/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// The time within the clip that a state's running time shows, by its wrap mode.
float ClipTime(const AnimationState& s) {
    float len = s.length;
    if (len <= 0)
        return 0;
    switch (s.wrap) {
        case AnimationClip::Wrap::Loop: {
            // fmod keeps the sign of the time, so reverse play needs the length added: -0.5 in a 2
            // second clip becomes 1.5.
            float t = std::fmod(s.time, len);
            return t < 0 ? t + len : t;
        }
        case AnimationClip::Wrap::PingPong: {
            // One cycle is there and back, twice the length. With length 2, time 3 lies past the
            // end and shows 4 - 3 = 1.
            float t = std::fmod(std::fabs(s.time), 2 * len);
            return t > len ? 2 * len - t : t;
        }
        case AnimationClip::Wrap::Once:
        case AnimationClip::Wrap::ClampForever:
            break;
    }
    return std::clamp(s.time, 0.0f, len);
}

// A Once state has run off the end it is heading for.
bool Finished(const AnimationState& s) {
    // ClampForever never counts as finished, so it stays enabled and goes on holding its end pose.
    if (s.wrap != AnimationClip::Wrap::Once)
        return false;
    if (s.speed > 0)
        return s.time >= s.length;
    if (s.speed < 0)
        return s.time <= 0;
    return false;
}

}  // namespace

// autoPlayed_ isn't copied and starts false, which lets the clone play automatically at its own
// first tick. Entries are copied with their state, so a clip playing in the source is also playing
// in the clone.
Animation::Animation(const Animation& o)
    : ClonedComponent<Animation>(o),
      Ticked(o),
      enabled(o.enabled),
      clip(o.clip),
      playAutomatically(o.playAutomatically),
      entries_(o.entries_),
      fadeFrom_(o.fadeFrom_) {}

void Animation::AddClip(AnimationClip c) {
    // Filled from the clip before the clip is moved into its entry.
    AnimationState state;
    state.name = c.name;
    state.length = c.length;
    state.wrap = c.wrap;
    // Replacing a clip also resets its state: it stops, rewinds to 0 and goes back to speed 1.
    if (Entry* e = FindEntry(c.name)) {
        e->clip = std::move(c);
        e->state = state;
        return;
    }
    // Adding at the end of a deque keeps references to its elements valid, so a state taken
    // through operator[] survives later additions.
    entries_.push_back({std::move(c), state});
}

Animation::Entry* Animation::FindEntry(const std::string& name) {
    for (Entry& e : entries_)
        if (e.clip.name == name)
            return &e;
    return nullptr;
}

const Animation::Entry* Animation::FindEntry(const std::string& name) const {
    return const_cast<Animation*>(this)->FindEntry(name);
}

bool Animation::HasClip(const std::string& name) const {
    return FindEntry(name) != nullptr;
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
    const Entry* e = FindEntry(name);
    return e ? &e->clip : nullptr;
}

AnimationState& Animation::operator[](const std::string& name) {
    Entry* e = FindEntry(name);
    if (!e)
        throw MissingReference("no animation clip \"" + name + "\" on \"" + this->name() + "\"");
    return e->state;
}

const AnimationState& Animation::operator[](const std::string& name) const {
    return (*const_cast<Animation*>(this))[name];
}

bool Animation::Play() {
    return Play(clip);
}

bool Animation::Play(const std::string& name) {
    Entry* target = FindEntry(name);
    if (!target) {
        Engine::current().log.Write("Animation.Play: no clip \"" + name + "\" on \"" +
                                    this->name() + "\"");
        return false;
    }
    for (Entry& e : entries_)
        if (&e != target)
            StopEntry(e);
    target->state.enabled = true;
    // Full weight and a zero rate also end any fade this clip was part of.
    target->state.weight = 1;
    target->fadeTarget = 1;
    target->fadeRate = 0;
    fadeFrom_.clear();
    return true;
}

void Animation::CrossFade(const std::string& name, float fade) {
    Entry* target = FindEntry(name);
    // An unknown name goes to Play to be logged, and a fade of 0 must not reach the division
    // below.
    if (!target || fade <= 0) {
        Play(name);
        return;
    }
    // Whatever is on screen now is where the blend starts.
    fadeFrom_.clear();
    for (const Entry& e : entries_) {
        // The target's channels are recorded even when it isn't playing yet, since it enters at
        // weight 0 and needs a pose to blend from.
        if (&e != target && !e.state.enabled)
            continue;
        for (const Curve& c : e.clip.curves) {
            Channel ch{c.path, c.property};
            if (!fadeFrom_.count(ch))
                fadeFrom_[ch] = Read(ch);
        }
    }
    // A target that is already playing keeps its weight, so fading back to it midway causes no
    // jump in its share.
    if (!target->state.enabled)
        target->state.weight = 0;
    target->state.enabled = true;
    for (Entry& e : entries_) {
        if (!e.state.enabled)
            continue;
        e.fadeTarget = &e == target ? 1.0f : 0.0f;
        // Full weight over the fade time: 0.25 seconds gives a rate of 4, so a clip at weight 0.5
        // needs 0.125 seconds to reach either end.
        e.fadeRate = 1 / fade;
    }
}

// Keeps speed and wrap, so settings made through operator[] still hold at the next Play.
void Animation::StopEntry(Entry& e) {
    e.state.enabled = false;
    e.state.time = 0;
    e.state.weight = 0;
    e.fadeTarget = 1;
    e.fadeRate = 0;
}

void Animation::Stop() {
    for (Entry& e : entries_)
        StopEntry(e);
    fadeFrom_.clear();
}

void Animation::Stop(const std::string& name) {
    if (Entry* e = FindEntry(name))
        StopEntry(*e);
}

bool Animation::isPlaying() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return e.state.enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
    const Entry* e = FindEntry(name);
    return e && e->state.enabled;
}

void Animation::Sample() {
    SampleTimes times;
    for (const Entry& e : entries_)
        if (e.state.enabled)
            times.emplace_back(&e, ClipTime(e.state));
    Apply(times);
}

void Animation::Tick(float dt) {
    if (!enabled)
        return;
    if (playAutomatically && !autoPlayed_) {
        // Set before Play, so a missing clip is tried and logged once, not at every tick.
        autoPlayed_ = true;
        Play();
    }
    SampleTimes times;
    std::vector<Entry*> ended;
    bool fading = false;
    for (Entry& e : entries_) {
        AnimationState& s = e.state;
        if (!s.enabled)
            continue;
        s.time += dt * s.speed;
        times.emplace_back(&e, ClipTime(s));
        if (Finished(s))
            ended.push_back(&e);
        if (e.fadeRate > 0) {
            float step = e.fadeRate * dt;
            // The weight is cut off exactly at its target, which makes the equality test below
            // dependable: 0.9 plus a step of 0.2 gives 1.
            s.weight = e.fadeTarget > s.weight ? std::min(s.weight + step, e.fadeTarget)
                                               : std::max(s.weight - step, e.fadeTarget);
            if (s.weight == e.fadeTarget) {
                e.fadeRate = 0;
                if (e.fadeTarget == 0)
                    ended.push_back(&e);
            } else {
                fading = true;
            }
        }
    }
    // With nothing playing no transform is written, so other code can move the objects.
    if (times.empty())
        return;
    Apply(times);
    // Stopping has to wait until after Apply, because StopEntry clears time and weight and the end
    // pose would never be shown. An entry listed twice, as both finished and faded out, is simply
    // reset twice.
    for (Entry* e : ended)
        StopEntry(*e);
    if (!fading)
        fadeFrom_.clear();
}

Ref<Transform> Animation::Target(const std::string& path) const {
    return path.empty() ? RefTo(transform()) : transform().Find(path);
}

// Fills only the half of the pose that the channel uses; a missing target gives a default pose.
Animation::Pose Animation::Read(const Channel& ch) const {
    Ref<Transform> t = Target(ch.first);
    if (!t)
        return {};
    switch (ch.second) {
        case Curve::Property::LocalPosition:
            return {t->localPosition(), {}};
        case Curve::Property::LocalRotation:
            return {{}, t->localRotation()};
        case Curve::Property::LocalScale:
            break;
    }
    return {t->localScale(), {}};
}

void Animation::Apply(const SampleTimes& sampleTimes) {
    struct Blend {
        Vector3 sum;
        float q[4] = {0, 0, 0, 0};
        float weight = 0;
    };
    std::map<Channel, Blend> blends;
    // A quaternion and its negation are one rotation; add all on the first one's side.
    auto addRotation = [](Blend& b, const Quaternion& r, float w) {
        // The first rotation meets a zero sum, so its dot product is 0 and it keeps its sign.
        // Later ones on the opposite side are negated, or nearly equal rotations would cancel out.
        float sign = b.q[0] * r.x + b.q[1] * r.y + b.q[2] * r.z + b.q[3] * r.w < 0 ? -w : w;
        b.q[0] += r.x * sign;
        b.q[1] += r.y * sign;
        b.q[2] += r.z * sign;
        b.q[3] += r.w * sign;
    };
    for (const auto& [entry, time] : sampleTimes) {
        float w = entry->state.weight;
        for (const Curve& c : entry->clip.curves) {
            // An empty curve evaluates to zero and would drag the property there, so it leaves the
            // channel alone.
            if (c.keys.empty())
                continue;
            Blend& b = blends[{c.path, c.property}];
            Vector3 v = c.Evaluate(time);
            if (c.property == Curve::Property::LocalRotation)
                addRotation(b, Quaternion::Euler(v), w);
            else
                b.sum += v * w;
            b.weight += w;
        }
    }
    for (auto& [ch, b] : blends) {
        Ref<Transform> t = Target(ch.first);
        if (!t)
            continue;
        // Weights short of 1 are made up from the pose a cross-fade started from, or the
        // pose as it stands.
        if (b.weight < 1) {
            auto it = fadeFrom_.find(ch);
            Pose rest = it != fadeFrom_.end() ? it->second : Read(ch);
            // Fading from x = 2 to a clip at x = 6, weight 0.5 gives a sum of 3; the remaining 0.5
            // adds 1, so x is 4.
            float w = 1 - b.weight;
            if (ch.second == Curve::Property::LocalRotation)
                addRotation(b, rest.rotation, w);
            else
                b.sum += rest.value * w;
            b.weight = 1;
        }
        switch (ch.second) {
            case Curve::Property::LocalPosition:
                // Dividing matters when weights total more than 1: values 2 and 4, both at weight
                // 1, sum to 6 and give 3.
                t->setLocalPosition(b.sum / b.weight);
                break;
            case Curve::Property::LocalScale:
                t->setLocalScale(b.sum / b.weight);
                break;
            case Curve::Property::LocalRotation:
                t->setLocalRotation(Quaternion{b.q[0], b.q[1], b.q[2], b.q[3]});
                break;
        }
    }
}

}  // namespace engine
