// Clip files: assets/anim/NAME.json, read once on first use.
#include <fstream>

#include <nlohmann/json.hpp>

#include "animation_clip.h"
#include "animation_system.h"
#include "clip_reader.h"
#include "engine/log.h"

namespace hd {

// Registers how a clip name becomes a clip: "Door_Open" is read from anim/Door_Open.json under the
// library's root. A failure returns null with its reason in why, which must point to a string.
void add_animation_loaders(AssetLibrary& lib) {
    lib.add_loader<AnimationClip>([](AssetLibrary& l, const std::string& name,
                                     std::string* why) -> std::unique_ptr<AnimationClip> {
        const auto path = l.root() / "anim" / (name + ".json");
        const std::string shown = "anim/" + name + ".json";
        std::ifstream in(path);
        if (!in) {
            *why = "no animation clip \"" + name + "\" (" + shown + " is missing)";
            return nullptr;
        }
        // With exceptions turned off, broken JSON comes back as a discarded value, which the next
        // check tells apart from valid JSON that is not an object.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            *why =
                shown + (j.is_discarded() ? ": not valid JSON" : ": expected a clip { length, loop, tracks, events }");
            return nullptr;
        }
        auto clip = std::make_unique<AnimationClip>();
        // Bad entries are skipped with a line each; the clip keeps what is good.
        read_clip(j, *clip, "", [&](const std::string& p, const std::string& m) {
            // An empty path means the clip as a whole and is shown as "/".
            Log::error(shown + ": " + (p.empty() ? "/" : p) + ": " + m);
        });
        return clip;
    });
}

}  // namespace hd
