#pragma once
// Reading a scene's models off the main thread: a scene names a hundred models or more, and
// reading them (the glTF, the pictures, the detail levels) while the window opens and the scene
// is parsed keeps them out of the wait for the first frame.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "model.h"

namespace hd {

// Every model the objects' components name ("model": "Iron"), once each, in the order met.
std::vector<std::string> models_named(const nlohmann::json& objects);

// Reads models/NAME.glb under `root` for each name, shared among a few jobs. Touches no engine
// state. A name that is not a model name or whose file is bad is left out: making the object
// asks the library for it and reports the problem where the scene names it.
std::vector<std::unique_ptr<Model>> read_models(const std::filesystem::path& root,
                                                const std::vector<std::string>& names);

}  // namespace hd
