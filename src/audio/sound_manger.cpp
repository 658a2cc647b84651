/*
 * Holds numbered clip lists and plays entries from them on a source the caller supplies. load()
 * builds a bank from a JSON file in the library's data folder, resolving clip names through the
 * same library, and returns nothing but a reason if any part is wrong. Playing goes through
 * pick(), which checks the source and the index; effects also notify the captions.
 */
#include "audio/sound_manger.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "audio/captions.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/object.h"
#include "save/prefab_data.h"

namespace hd {

namespace {

// A bad index or an unwired source is a scene error: it is logged and nothing plays, so a
// missing sound never stops the game step that asked for it.
AudioClip* pick(const SoundManger& bank, const std::vector<AudioClip*>& list, const char* list_name,
                AudioSource* source, int index) {
    const std::string where = "SoundManger \"" + bank.name + "\"";
    if (!source) {
        Log::error(where + ": no audio source to play " + list_name + "[" + std::to_string(index) + "] on");
        return nullptr;
    }
    // With 3 clips, 0 to 2 pass, while 3 and -1 are logged and yield null.
    if (index < 0 || size_t(index) >= list.size()) {
        Log::error(where + ": " + list_name + " has no clip " + std::to_string(index) + " (" +
                   std::to_string(list.size()) + " clips)");
        return nullptr;
    }
    return list[size_t(index)];
}

// Appends the clips in file order, since cues address them by position. A missing key leaves the
// list empty and is no error. The first bad entry stops the reading with its place in the message,
// such as /btn_Sound/2 for the third entry.
bool read_list(AssetLibrary& lib, const nlohmann::json& j, const char* key, const std::string& shown,
               std::vector<AudioClip*>& out, std::string* why) {
    if (!j.contains(key)) return true;
    const auto& list = j[key];
    if (!list.is_array()) {
        *why = shown + ": /" + key + ": expected a list of audio clip names";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = shown + ": /" + key + "/" + std::to_string(i);
        if (!list[i].is_string()) {
            *why = at + ": expected an audio clip name";
            return false;
        }
        std::string reason;
        AudioClip* clip = lib.get<AudioClip>(list[i].get<std::string>(), &reason);
        if (!clip) {
            *why = at + ": " + reason;
            return false;
        }
        out.push_back(clip);
    }
    return true;
}

}  // namespace

void SoundManger::bg_music_play(AudioSource* audioSource, int v_num) {
    AudioClip* clip = pick(*this, bg_music, "bg_music", audioSource, v_num);
    if (!clip) return;
    // The clip becomes the source's own before play(), so new music takes the place of what was
    // set there.
    audioSource->clip = clip;
    audioSource->play();
}

void SoundManger::btn_Sound_play(AudioSource* audioSource, int v_num) {
    AudioClip* clip = pick(*this, btn_Sound, "btn_Sound", audioSource, v_num);
    if (!clip) return;
    // A one-shot leaves the source's clip alone. Get_Sound() is read for each cue, so a changed
    // setting counts from the next one.
    audioSource->play_one_shot(clip, Prefab_Data::Get_Sound());
    // Reached only once a clip was found, so a failed cue shows no caption.
    Captions::heard(*clip);
}

// Failures write to why without testing it, so it must point to a string.
std::unique_ptr<SoundManger> SoundManger::load(AssetLibrary& lib, const std::string& name, std::string* why) {
    const auto path = lib.root() / "data" / (name + ".json");
    const std::string shown = "data/" + name + ".json";
    std::ifstream in(path);
    if (!in) {
        *why = "no clip bank \"" + name + "\" (" + shown + " is missing)";
        return nullptr;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        *why = shown + ": " + e.what();
        return nullptr;
    }
    // Valid JSON may still be a list or a number, which has no keys to read.
    if (!j.is_object()) {
        *why = shown + ": expected an object with \"bg_music\" and \"btn_Sound\"";
        return nullptr;
    }
    // Unknown keys are refused because a misspelt one, such as "btn_sound", would otherwise pass
    // as a missing list and leave the bank without effects.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "bg_music" && it.key() != "btn_Sound") {
            *why = shown + ": /" + it.key() + ": unknown entry (a clip bank has \"bg_music\" and \"btn_Sound\")";
            return nullptr;
        }
    auto bank = std::make_unique<SoundManger>();
    bank->name = name;
    // If either list fails, the half-filled bank is freed on return, so callers get a complete
    // bank or none.
    if (!read_list(lib, j, "bg_music", shown, bank->bg_music, why)) return nullptr;
    if (!read_list(lib, j, "btn_Sound", shown, bank->btn_Sound, why)) return nullptr;
    return bank;
}

}  // namespace hd
