// Fuzz target: a scene file, read, expanded against the shipped prefabs and built with the
// engine's own types. Whatever the bytes, the loader answers with errors, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_types.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"

namespace {

hd::Engine& engine() {
    static std::unique_ptr<hd::Engine> e = [] {
        hd::Log::set_stderr(false);
        hd::register_engine_types();
        hd::Registry::global().finish();
        hd::EngineConfig c;
        c.assets_dir = HOMEDAY_SOURCE_ASSETS;
        return std::make_unique<hd::Engine>(c);
    }();
    return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hd::Engine& e = engine();
    std::string text(reinterpret_cast<const char*>(data), size);
    hd::SceneFile f = hd::parse_scene_text(text, "fuzz.json", e.scenes().prefab_dir());
    std::vector<std::string> errors = f.errors;
    if (!f.unreadable) {
        hd::Scene* scene = e.scenes().active();
        auto more = hd::instantiate_scene(e, f, scene);
        errors.insert(errors.end(), more.begin(), more.end());
        e.destroy_scene_objects(scene);
        e.frame(1.0 / 60);
    }
    // Every error names its file and a JSON path: "file.json: /objects/0/name: ...".
    for (const auto& err : errors) {
        auto json = err.find(".json");
        if (json == std::string::npos || err.find(": /", json) == std::string::npos) __builtin_trap();
    }
    hd::Log::clear();
    return 0;
}
