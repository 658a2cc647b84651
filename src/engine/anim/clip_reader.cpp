/*
 * Fills a clip from JSON and reports each problem, with the JSON path where it sits, through the
 * caller's error sink. read_clip() walks the top-level entries and hands every track and event to
 * its own reader, which appends to the clip only what it could read. Once all entries are in, the
 * events are sorted and the length is settled, because both depend on the complete set. What the
 * clip already holds is kept, which lets a caller fill it from a model's clip beforehand.
 */
#include "clip_reader.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "animation_clip.h"
#include "engine/codec.h"
#include "engine/registry.h"

namespace hd {

namespace {

using json = nlohmann::json;

// Gives times without trailing zeros for messages: 1.5 stays "1.5" and 2 is "2".
std::string fmt_time(float t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(t));
    return buf;
}

// One overload for each type of key value, so that read_keys() can serve all the tracks; false
// means the JSON has the wrong shape.
bool read_value(const json& j, Vec3& out) { return parse_vec3(j, out); }
bool read_value(const json& j, Quat& out) {
    // Files give Euler angles, but the key stores a quaternion, the form in which rotations are
    // sampled.
    Vec3 e;
    if (!parse_vec3(j, e)) return false;
    out = Quat::euler(e);
    return true;
}
bool read_value(const json& j, bool& out) {
    // Whole numbers count as well, with 0 as false and others as true; a fraction such as 0.5 is
    // refused.
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) out = j.get<int>() != 0;
    else return false;
    return true;
}
bool read_value(const json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

// Keys as [time, value] pairs in time order; a bad key is skipped.
template <class V>
void read_keys(const json& j, std::vector<Key<V>>& keys, const char* wanted, const std::string& jp,
               const ClipErrorSink& error) {
    // An empty list is an error too: a track without keys has no value to give.
    if (!j.is_array() || j.empty()) {
        error(jp, "expected a list of [time, value] keys");
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const json& k = j[i];
        std::string kp = jp + "/" + std::to_string(i);
        if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
            error(kp, "a key is [time, value]");
            continue;
        }
        Key<V> key;
        key.time = k[0].get<float>();
        if (key.time < 0) {
            error(kp, "a key's time cannot be negative");
            continue;
        }
        // Compared with the last key that was kept, not the last one in the file: of the times 0,
        // 2, 1, 1.5 the final two are both skipped. Equal times are accepted.
        if (!keys.empty() && key.time < keys.back().time) {
            error(kp, "keys out of order: " + fmt_time(key.time) + " comes after " + fmt_time(keys.back().time));
            continue;
        }
        if (!read_value(k[1], key.value)) {
            error(kp + "/1", std::string("expected ") + wanted + ", found " + json_type_name(k[1]));
            continue;
        }
        keys.push_back(key);
    }
}

// Sets the track's property, and for a component field its type and field as well. On failure it
// returns false with the reason in why, and the caller drops the track.
bool read_property(const std::string& p, AnimationTrack& t, std::string& why) {
    if (p == "position") t.property = TrackProperty::Position;
    else if (p == "rotation") t.property = TrackProperty::Rotation;
    else if (p == "scale") t.property = TrackProperty::Scale;
    else if (p == "active") t.property = TrackProperty::Active;
    else {
        auto dot = p.find('.');
        if (dot == std::string::npos) {
            why = "unknown property \"" + p + "\" (position, rotation, scale, active or Type.field)";
            return false;
        }
        // Split at the first dot: the part before it names the component type, the rest the field.
        std::string type = p.substr(0, dot), field = p.substr(dot + 1);
        t.type = Registry::global().find(type);
        if (!t.type || !t.type->is_component) {
            why = "unknown component type \"" + type + "\"";
            return false;
        }
        t.field = t.type->field(field);
        // Playback has to write the field, so one without a setter is refused here, while the file
        // is read.
        if (!t.field || !t.field->set) {
            why = type + " has no settable field \"" + field + "\"";
            return false;
        }
        t.property = TrackProperty::Field;
        t.field_name = p;
    }
    return true;
}

void read_track(const json& j, AnimationClip& clip, const std::string& jp, const ClipErrorSink& error) {
    if (!j.is_object()) {
        error(jp, "a track is { \"path\", \"property\", \"keys\" }");
        return;
    }
    // An unknown entry is only reported; the track is still read from the others.
    for (auto& [k, _] : j.items())
        if (k != "path" && k != "property" && k != "keys") error(jp + "/" + k, "unknown track entry \"" + k + "\"");
    // Built aside and added at the end, so an early return leaves no half-read track in the clip.
    AnimationTrack t;
    if (j.contains("path")) {
        if (!j["path"].is_string()) {
            error(jp + "/path", "expected a child path, found " + json_type_name(j["path"]));
            return;
        }
        t.path = j["path"].get<std::string>();
    }
    if (!j.contains("property") || !j["property"].is_string()) {
        error(jp + "/property", "a track needs a property name");
        return;
    }
    std::string why;
    // The property has to be known before the keys, as it decides which type of value they hold
    // and which list they go to.
    if (!read_property(j["property"].get<std::string>(), t, why)) {
        error(jp + "/property", why);
        return;
    }
    if (!j.contains("keys")) {
        error(jp, "a track needs keys");
        return;
    }
    const json& keys = j["keys"];
    const std::string kp = jp + "/keys";
    switch (t.property) {
        case TrackProperty::Position:
        case TrackProperty::Scale: read_keys(keys, t.vec3_keys, "[x, y, z]", kp, error); break;
        case TrackProperty::Rotation: read_keys(keys, t.rot_keys, "Euler angles [x, y, z]", kp, error); break;
        case TrackProperty::Active: read_keys(keys, t.bool_keys, "a boolean", kp, error); break;
        case TrackProperty::Field: read_keys(keys, t.float_keys, "a number", kp, error); break;
    }
    // No key survived. The reason has already been reported, so the track is dropped without
    // another message.
    if (t.vec3_keys.empty() && t.rot_keys.empty() && t.bool_keys.empty() && t.float_keys.empty()) return;
    clip.tracks.push_back(std::move(t));
}

void read_event(const json& j, AnimationClip& clip, const std::string& jp, const ClipErrorSink& error) {
    if (!j.is_object()) {
        error(jp, "an event is { \"time\", \"call\", \"arg\" }");
        return;
    }
    // A misspelt entry is reported but does not cost the event.
    for (auto& [k, _] : j.items())
        if (k != "time" && k != "call" && k != "arg" && k != "object")
            error(jp + "/" + k, "unknown event entry \"" + k + "\"");
    AnimationEvent e;
    if (!j.contains("time") || !j["time"].is_number() || j["time"].get<float>() < 0) {
        error(jp + "/time", "an event needs a time of 0 or more");
        return;
    }
    e.time = j["time"].get<float>();
    if (!j.contains("call") || !j["call"].is_string() || j["call"].get<std::string>().empty()) {
        error(jp + "/call", "an event needs an operation name");
        return;
    }
    e.op = j["call"].get<std::string>();
    // An event passes one argument at most, so giving both is refused rather than choosing one.
    if (j.contains("arg") && j.contains("object")) {
        error(jp, "an event takes either \"arg\" or \"object\"");
        return;
    }
    if (j.contains("arg")) {
        const json& a = j["arg"];
        // Integers are tested before numbers in general, because is_number() is true for them too
        // and would turn 3 into a double.
        if (a.is_boolean()) e.arg = Value::of(a.get<bool>());
        else if (a.is_number_integer()) e.arg = Value::of(a.get<int>());
        else if (a.is_number()) e.arg = Value::of(a.get<double>());
        else if (a.is_string()) e.arg = Value::of(a.get<std::string>());
        else {
            error(jp + "/arg",
                  "an event's argument is a boolean, integer, number or string, found " + json_type_name(a));
            return;
        }
    }
    if (j.contains("object")) {
        if (!j["object"].is_string()) {
            error(jp + "/object", "expected an object path, found " + json_type_name(j["object"]));
            return;
        }
        e.object = j["object"].get<std::string>();
        // Kept as a flag of its own, so that an empty path can be told from an event without an
        // object.
        e.has_object = true;
    }
    clip.events.push_back(std::move(e));
}

}  // namespace

// Adds to the clip rather than resetting it: tracks and events are appended, and a name or loop
// flag not given in the JSON stays as it was.
void read_clip(const json& j, AnimationClip& clip, const std::string& jp, const ClipErrorSink& error) {
    if (!j.is_object()) {
        error(jp, "expected a clip { name, length, loop, tracks, events }, found " + json_type_name(j));
        return;
    }
    bool has_length = false;
    for (auto& [k, v] : j.items()) {
        std::string kp = jp + "/" + k;
        if (k == "name") {
            if (v.is_string()) clip.name = v.get<std::string>();
            else error(kp, "expected a string, found " + json_type_name(v));
        } else if (k == "length") {
            // 0 is accepted here; whether it suits a looping clip is checked at the end, when the
            // loop flag is known.
            if (v.is_number() && v.get<float>() >= 0) {
                clip.length = v.get<float>();
                has_length = true;
            } else error(kp, "expected a length in seconds");
        } else if (k == "loop") {
            if (v.is_boolean()) clip.loop = v.get<bool>();
            else error(kp, "expected a boolean, found " + json_type_name(v));
        } else if (k == "tracks" || k == "events") {
            if (!v.is_array()) {
                error(kp, "expected a list, found " + json_type_name(v));
                continue;
            }
            for (size_t i = 0; i < v.size(); ++i)
                (k == "tracks" ? read_track : read_event)(v[i], clip, kp + "/" + std::to_string(i), error);
        } else {
            error(kp, "unknown clip entry \"" + k + "\"");
        }
    }
    // Playback steps through the events by index and set_time() searches them by halving, so they
    // must be in time order. The stable sort keeps events of the same time in the order they were
    // written.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // The clip must reach its last key or event. With keys to 2 s and an event at 2.5 s, no length
    // gives 2.5, a length of 2 is reported and raised to 2.5, and a length of 4 is kept.
    float last = 0;
    for (auto& t : clip.tracks) last = std::max(last, t.last_time());
    for (auto& e : clip.events) last = std::max(last, e.time);
    if (!has_length) clip.length = last;
    else if (clip.length < last) {
        error(jp + "/length",
              "the clip's keys and events run to " + fmt_time(last) + " s, past its length " + fmt_time(clip.length));
        clip.length = last;
    }
    // A cycle of no length cannot be repeated, so such a clip plays once. This comes after the
    // length is settled, since a loop without a stated length takes it from its keys and events.
    if (clip.loop && clip.length <= 0) {
        error(jp + "/loop", "a looping clip needs a length above 0");
        clip.loop = false;
    }
}

}  // namespace hd
