#pragma once
// Position, rotation and scale in a hierarchy. Every object has exactly one, as its first component.
#include <vector>

#include "change_stamps.h"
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

    // Written only through the setters, which stamp the change for readers (ChangeStamps).
    const Vec3& local_position() const { return local_position_; }
    const Quat& local_rotation() const { return local_rotation_; }
    const Vec3& local_scale() const { return local_scale_; }
    void set_local_position(Vec3 v) {
        if (!(v == local_position_)) {
            local_position_ = v;
            mark_changed();
        }
    }
    void set_local_rotation(Quat q) {
        if (!(q == local_rotation_)) {
            local_rotation_ = q;
            mark_changed();
        }
    }
    void set_local_scale(Vec3 v) {
        if (!(v == local_scale_)) {
            local_scale_ = v;
            mark_changed();
        }
    }

    Vec3 position() const;
    void set_position(Vec3 world);
    Quat rotation() const;
    void set_rotation(Quat world);
    Vec3 lossy_scale() const;
    Vec3 local_euler() const { return local_rotation_.euler_angles(); }
    void set_local_euler(Vec3 deg) { set_local_rotation(Quat::euler(deg)); }
    Vec3 euler() const { return rotation().euler_angles(); }
    void set_euler(Vec3 deg) { set_rotation(Quat::euler(deg)); }

    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;

    void translate(Vec3 world_delta) { set_position(position() + world_delta); }
    void rotate(Vec3 local_euler_delta) {
        set_local_rotation((local_rotation_ * Quat::euler(local_euler_delta)).normalized());
    }

    // Stamps a change of what this transform places: its local values, its parent, its
    // object's active flag, the drawing state of its components.
    void mark_changed() { ChangeStamps::touch(stamp_slot_); }
    // This transform's slot in ChangeStamps, given on the first call (main thread only).
    std::uint32_t stamp_slot() {
        if (!stamp_slot_) stamp_slot_ = ChangeStamps::take();
        return stamp_slot_;
    }
    void field_written() { mark_changed(); }  // after the registry sets a field

    static void describe(Describe<Transform>& d);
    ~Transform() override;

private:
    friend class Object;
    friend class Engine;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 local_position_;
    Quat local_rotation_;
    Vec3 local_scale_{1, 1, 1};
    std::uint32_t stamp_slot_ = 0;
};

}  // namespace hd
