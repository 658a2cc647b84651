#pragma once
// What a field needs while it is read from a scene file: where it is, how to report, how to
// resolve references once every object of the scene exists.
#include <functional>
#include <string>
#include <vector>

namespace hd {

class Object;
class AssetLibrary;
struct TypeInfo;

class LoadContext {
public:
    virtual ~LoadContext() = default;

    std::string file;  // the file being read, for messages
    AssetLibrary* assets = nullptr;
    Object* base = nullptr;           // root of the prefab being read: "./Child" paths start here
    std::vector<std::string> errors;  // "file: /json/path: message"

    void error(const std::string& json_path, const std::string& message);
    // Runs f after every object of the load exists.
    void defer(std::function<void()> f) { deferred.push_back(std::move(f)); }
    void run_deferred();

    // "/Root/Child" from the scene's roots, "./Child" or "." from `relative_to`.
    virtual Object* find_object(const std::string& path, Object* relative_to) = 0;

    std::vector<std::function<void()>> deferred;
};

// Splits "/Path/To/Object:Type" into its object path and component type name ("" if none).
void split_reference(const std::string& ref, std::string& path, std::string& type);

}  // namespace hd
