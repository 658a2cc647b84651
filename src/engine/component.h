#pragma once
// Base of every behaviour attached to an object, with the engine's calls.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ref.h"
#include "routine.h"

namespace hd {

class Object;
class Transform;
class Collider;
struct TypeInfo;
template <class T>
class Describe;

class Component : public Trackable {
public:
    ~Component() override;

    Object* object() const { return object_; }
    Transform* transform() const;
    const TypeInfo* type() const { return type_; }
    const std::string& type_name() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool e);
    bool is_active_and_enabled() const;

    // Engine calls; all optional.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnDestroy() {}

    // Runs the parameterless operation `name` after `seconds` of game time.
    void Invoke(std::string_view name, double seconds);
    void cancel_invoke();
    bool is_invoking(std::string_view name) const;

    // Starts a routine now; it runs until its first wait.
    RoutineHandle start_coroutine(Routine r);
    void stop_coroutine(const RoutineHandle& h);
    void stop_all_coroutines();

    static void describe(Describe<Component>& d);

private:
    friend class Object;
    friend class Engine;

    // The lifecycle, one path for every caller (adding, switching on and off, destroying):
    //   wake:   Awake once, the first time the component is live; then OnEnable.
    //   sleep:  its routines stop when the object goes inactive or dies (not when only the
    //           component is disabled); then OnDisable, if OnEnable was sent.
    //   retire: sleep, then OnDestroy if it was ever awake.
    // Each call goes through the engine's edge, so a throw is logged and the steps go on.
    void wake();
    void sleep(bool stop_routines);
    void retire();

    bool awoken_ = false;
    bool started_ = false;
    bool enabled_notified_ = false;  // OnEnable sent without a matching OnDisable
    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace hd
