#pragma once
// Scene files: JSON read and checked off the main thread, objects created on it.
//
// A scene file:   { "objects": [ OBJECT, ... ] }
// An OBJECT:      { "name": "Door", "tag": "Door", "layer": 0, "active": true,
//                   "transform": { "position": [x,y,z], "rotation": [ex,ey,ez], "scale": [x,y,z] },
//                   "rect": { RectTransform fields },
//                   "components": [ { "type": "TypeName", "enabled": true, FIELD: VALUE, ... } ],
//                   "children": [ OBJECT, ... ] }
// or a prefab:    { "prefab": "door", ...overrides of the prefab's OBJECT..., "set": { "Child/Path": OBJECT } }
// References:     "/Root/Child" an object, "/Root/Child:Type" a component; "./Child" inside a prefab.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hd {

class Engine;
class Object;
class Scene;
class Transform;

struct SceneFile {
    std::string name;
    std::filesystem::path path;
    nlohmann::json objects = nlohmann::json::array();  // prefabs already expanded
    std::vector<std::string> errors;                   // "file: /json/path: message"
    bool unreadable = false;                           // missing or malformed: nothing to load
    bool ok() const { return errors.empty(); }
};

// Reads and expands a scene file. Touches no engine state, so it may run on a worker thread.
SceneFile parse_scene_file(const std::filesystem::path& path, const std::filesystem::path& prefab_dir);
SceneFile parse_scene_text(const std::string& text, const std::string& file_name,
                           const std::filesystem::path& prefab_dir);

// Creates the objects of a parsed scene as roots of `scene` and wakes them.
// Bad entries are skipped; every problem is returned with its file and JSON path.
std::vector<std::string> instantiate_scene(Engine& e, const SceneFile& file, Scene* scene);

// Creates a prefab from assets/scenes/prefabs/NAME.json under `parent` (or as a root).
Object* instantiate_prefab(Engine& e, const std::string& name, Transform* parent,
                           std::vector<std::string>* errors = nullptr);

}  // namespace hd
