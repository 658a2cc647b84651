#pragma once
// A scene object: name, tag, layer, active flag, a Transform and ordered components.
#include <memory>
#include <string>
#include <vector>

#include "component.h"
#include "ref.h"
#include "transform.h"

namespace hd {

class Scene;
struct TypeInfo;

class Object : public Trackable {
public:
    explicit Object(std::string name);
    ~Object() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    std::string path() const;  // "/Root/Child"

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool on);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* get_component(const TypeInfo* t) const;  // first of t or a type derived from it
    template <class T>
    T* get_component() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (include_inactive || active_in_hierarchy_)
            if (T* t = get_component<T>()) return t;
        for (Transform* ch : transform_->children())
            if (T* t = ch->object()->get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    T* add_component() {
        return static_cast<T*>(add_component(std::make_unique<T>()));
    }
    Component* add_component(std::unique_ptr<Component> c);

    bool destroy_pending() const { return destroy_pending_; }
    static void describe(Describe<Object>& d);

private:
    friend class Engine;
    friend class Transform;
    void refresh_active(bool send_calls);  // after a change of this object's or an ancestor's flag
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;  // set once the object is placed in a scene
    bool destroy_pending_ = false;
};

}  // namespace hd
