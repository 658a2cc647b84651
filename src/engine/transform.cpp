/*
 * Keeps the transform tree and converts between local and world space. World values are worked out
 * on each call from the local ones by going up through parent_, and the world setters convert
 * their value into the parent's space and call the local setters. set_parent() changes the links
 * on both sides and gives a moved subtree the scene of its new parent.
 */
#include "transform.h"

#include <algorithm>

#include "describe.h"
#include "object.h"
#include "scene.h"

namespace hd {

Transform::~Transform() { ChangeStamps::give_back(stamp_slot_); }

// An empty path gives this transform, and empty parts are skipped, so "/Door//Knob" works like
// "Door/Knob". Going above a root with ".." gives null. Of children with the same name only the
// first not being destroyed is searched, even if the rest of the path exists under another.
Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            t = t->parent_;
            continue;
        }
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->object()->name == part && !c->object()->destroy_pending()) {
                next = c;
                break;
            }
        t = next;
    }
    return const_cast<Transform*>(t);
}

void Transform::set_parent(Transform* p, int index) {
    if (p == parent_ && index < 0) return;
    for (Transform* a = p; a; a = a->parent_)
        if (a == this) return;  // would make a loop
    Object* o = object();
    Scene* old_scene = o->scene_;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else if (old_scene) {
        auto& roots = old_scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), o), roots.end());
    }
    // The local values are left alone, so the world pose changes with the parent.
    parent_ = p;
    if (p) {
        auto& sib = p->children_;
        // index counts the siblings without this one: moving A to 1 in A, B, C gives B, A, C. An
        // index out of range means last.
        if (index < 0 || index > int(sib.size())) sib.push_back(this);
        else sib.insert(sib.begin() + index, this);
        // A child lives in its parent's scene.
        Scene* s = p->object()->scene_;
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->object()->scene_ = s;
            for (Transform* c : t->children_) stack.push_back(c);
        }
    } else if (old_scene) {
        old_scene->roots.push_back(o);
    }
    mark_changed();
    o->refresh_active(true);
}

int Transform::sibling_index() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

Quat Transform::rotation() const {
    return parent_ ? (parent_->rotation() * local_rotation_).normalized() : local_rotation_;
}

void Transform::set_rotation(Quat world) {
    set_local_rotation(parent_ ? (parent_->rotation().inverse() * world).normalized() : world.normalized());
}

// Multiplied axis by axis, so rotation is ignored: under a parent scaled (2, 1, 1), a child turned
// 90 degrees about z reports 2 on x though its x axis is not stretched.
Vec3 Transform::lossy_scale() const {
    return parent_ ? Vec3::scale(parent_->lossy_scale(), local_scale_) : local_scale_;
}

Vec3 Transform::transform_point(Vec3 p) const {
    // Scale, rotation, then translation: with scale 2, no rotation and position (10, 0, 0), the
    // point (1, 0, 0) lands at (12, 0, 0) in the parent.
    Vec3 local = local_rotation_ * Vec3::scale(local_scale_, p) + local_position_;
    return parent_ ? parent_->transform_point(local) : local;
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
    Vec3 inparent = parent_ ? parent_->inverse_transform_point(world) : world;
    Vec3 r = local_rotation_.inverse() * (inparent - local_position_);
    // An axis scaled to zero has lost its coordinate, so the result there is 0 rather than
    // infinity or NaN.
    auto inv = [](float s) { return std::abs(s) > 1e-8f ? 1.0f / s : 0.0f; };
    return {r.x * inv(local_scale_.x), r.y * inv(local_scale_.y), r.z * inv(local_scale_.z)};
}

Vec3 Transform::position() const { return parent_ ? parent_->transform_point(local_position_) : local_position_; }

void Transform::set_position(Vec3 world) {
    set_local_position(parent_ ? parent_->inverse_transform_point(world) : world);
}

void Transform::describe(Describe<Transform>& d) {
    d.base<Component>();
    d.field("localPosition", &Transform::local_position_).field("localScale", &Transform::local_scale_);
    d.property(
        "localEulerAngles", [](Transform& t) { return Value::of(t.local_euler()); },
        [](Transform& t, const Value& v) {
            if (v.kind != Value::Kind::Vec3) return false;
            t.set_local_euler(v.v);
            return true;
        });
    d.property(
        "position", [](Transform& t) { return Value::of(t.position()); },
        [](Transform& t, const Value& v) {
            if (v.kind != Value::Kind::Vec3) return false;
            t.set_position(v.v);
            return true;
        });
    d.property(
        "eulerAngles", [](Transform& t) { return Value::of(t.euler()); },
        [](Transform& t, const Value& v) {
            if (v.kind != Value::Kind::Vec3) return false;
            t.set_euler(v.v);
            return true;
        });
    // A setter that returns false refuses the value, which makes this and childCount read-only.
    d.property(
        "forward", [](Transform& t) { return Value::of(t.forward()); }, [](Transform&, const Value&) { return false; });
    d.property(
        "childCount", [](Transform& t) { return Value::of(t.child_count()); },
        [](Transform&, const Value&) { return false; });
}

}  // namespace hd
