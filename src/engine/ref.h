#pragma once
// Weak handles: a Ref tests false once its object or component is destroyed.
#include <memory>

namespace hd {

struct Life {
    bool alive = true;
};

// Base of everything a Ref can point at.
class Trackable {
public:
    Trackable() : life_(std::make_shared<Life>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { life_->alive = false; }
    bool alive() const { return life_->alive; }
    const std::shared_ptr<Life>& life() const { return life_; }

protected:
    void mark_dead() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_;
};

// Reaching through an empty or dead Ref: an assertion in debug builds, an error line in release
// builds (the caller then gets null).
void report_dead_ref();

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = p->life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.raw()),
                           life_(o.life()) {}

    explicit operator bool() const {
        auto l = life_.lock();
        return ptr_ && l && l->alive;
    }
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

    T* raw() const { return ptr_; }
    const std::weak_ptr<Life>& life() const { return life_; }

private:
    T* checked() const {
        T* p = get();
        if (!p) report_dead_ref();
        return p;
    }
    T* ptr_ = nullptr;
    std::weak_ptr<Life> life_;
};

template <class T, class U>
Ref<T> ref_cast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace hd
