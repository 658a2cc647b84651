#pragma once
// A loaded scene: its name and its root objects. The engine owns the objects.
#include <string>
#include <vector>

namespace hd {

class Object;

class Scene {
public:
    explicit Scene(std::string n) : name(std::move(n)) {}
    std::string name;
    std::vector<Object*> roots;  // in load order
    bool persistent = false;     // the scene of objects kept across loads
};

}  // namespace hd
