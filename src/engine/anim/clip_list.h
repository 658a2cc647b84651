#pragma once
// The clips of an animation player. In a scene each entry is a clip name (from assets/anim/) or a
// clip written inline (see clip_reader.h):   "clips": [ "Door_Open", { "name": "Blink", ... } ]
#include <memory>
#include <string_view>
#include <vector>

#include "animation_clip.h"
#include "engine/codec.h"

namespace hd {

struct ClipList {
    struct Entry {
        AnimationClip* clip = nullptr;
        std::shared_ptr<AnimationClip> owned;  // inline and code-made clips; asset clips belong to the library
    };
    std::vector<Entry> entries;

    const Entry* find(std::string_view name) const;
    bool empty() const { return entries.empty(); }
};

template <>
struct Codec<ClipList> {
    static Value get(ClipList& v);  // the clip names
    static bool set(ClipList&, const Value&) { return false; }
    static void load(ClipList& v, const json& j, LoadContext& ctx, const std::string& jp);
};

}  // namespace hd
