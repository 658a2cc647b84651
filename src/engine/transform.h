#pragma once
// Position, rotation and scale in a hierarchy. Every object has exactly one, as its first component.
#include <vector>

#include "component.h"
#include "math.h"

namespace hd {

class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int child_count() const { return int(children_.size()); }
    Transform* child(int i) const { return i >= 0 && i < child_count() ? children_[size_t(i)] : nullptr; }
    Transform* find(std::string_view path) const;  // "Child/Grandchild"
    // Reparents keeping the local values; index -1 appends.
    void set_parent(Transform* p, int index = -1);
    int sibling_index() const;

    Vec3 local_position;
    Quat local_rotation;
    Vec3 local_scale{1, 1, 1};

    Vec3 position() const;
    void set_position(Vec3 world);
    Quat rotation() const;
    void set_rotation(Quat world);
    Vec3 lossy_scale() const;
    Vec3 local_euler() const { return local_rotation.euler_angles(); }
    void set_local_euler(Vec3 deg) { local_rotation = Quat::euler(deg); }
    Vec3 euler() const { return rotation().euler_angles(); }
    void set_euler(Vec3 deg) { set_rotation(Quat::euler(deg)); }

    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;

    void translate(Vec3 world_delta) { set_position(position() + world_delta); }
    void rotate(Vec3 local_euler_delta) { local_rotation = (local_rotation * Quat::euler(local_euler_delta)).normalized(); }

    static void describe(Describe<Transform>& d);
    ~Transform() override;

private:
    friend class Object;
    friend class Engine;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace hd
