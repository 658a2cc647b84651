/*
 * Computes the value of a keyed track at a given time. Vectors, rotations and floats share
 * interpolate(), which finds the two keys around the time and passes them to a mixing function,
 * while booleans step from key to key. The search is binary, so keys must already be in time
 * order.
 */
#include "animation_clip.h"

#include <algorithm>

namespace hd {

namespace {

// Index of the first key after t (keys are in time order), so the pair around t is [i-1, i].
template <class V>
size_t upper(const std::vector<Key<V>>& keys, float t) {
    return size_t(std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key<V>& k) { return x < k.time; }) -
                  keys.begin());
}

template <class V, class Mix>
V interpolate(const std::vector<Key<V>>& keys, float t, Mix mix) {
    if (keys.empty()) return V{};
    size_t i = upper(keys, t);
    if (i == 0) return keys.front().value;
    if (i == keys.size()) return keys.back().value;
    const Key<V>& a = keys[i - 1];
    const Key<V>& b = keys[i];
    float span = b.time - a.time;
    // Keys at 1 and 3 sampled at 1.5 mix at 0.25. Two keys at the same time make a jump: at that
    // time upper() is past both, so the later value counts.
    return span > 0 ? mix(a.value, b.value, (t - a.time) / span) : b.value;
}

}  // namespace

float AnimationTrack::last_time() const {
    float t = 0;
    // Time order makes the last key the latest one.
    if (!vec3_keys.empty()) t = std::max(t, vec3_keys.back().time);
    if (!rot_keys.empty()) t = std::max(t, rot_keys.back().time);
    if (!bool_keys.empty()) t = std::max(t, bool_keys.back().time);
    if (!float_keys.empty()) t = std::max(t, float_keys.back().time);
    return t;
}

Vec3 sample_keys(const std::vector<Key<Vec3>>& keys, float t) {
    return interpolate(keys, t, [](Vec3 a, Vec3 b, float u) { return lerp(a, b, u); });
}

Quat sample_keys(const std::vector<Key<Quat>>& keys, float t) {
    return interpolate(keys, t, [](Quat a, Quat b, float u) { return Quat::slerp(a, b, u).normalized(); });
}

float sample_keys(const std::vector<Key<float>>& keys, float t) {
    return interpolate(keys, t, [](float a, float b, float u) { return a + (b - a) * u; });
}

bool sample_keys(const std::vector<Key<bool>>& keys, float t) {
    if (keys.empty()) return false;
    size_t i = upper(keys, t);
    return i == 0 ? keys.front().value : keys[i - 1].value;
}

}  // namespace hd
