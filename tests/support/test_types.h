#pragma once
// Small components for engine tests: a recorder of engine calls, and a target for bindings.
#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace hd::test {

// Writes each engine call it receives, "name:Call", into one shared journal.
class Recorder : public Component {
public:
    static std::vector<std::string>& journal();
    std::string label = "r";
    int counter = 0;
    float speed = 1.5f;
    std::string note;
    Ref<Object> target;
    Ref<Transform> anchor;
    std::vector<int> numbers;
    CallbackList on_ping;

    void Awake() override { journal().push_back(label + ":Awake"); }
    void OnEnable() override { journal().push_back(label + ":OnEnable"); }
    void OnDisable() override { journal().push_back(label + ":OnDisable"); }
    void Start() override { journal().push_back(label + ":Start"); }
    void Update() override { journal().push_back(label + ":Update"); }
    void FixedUpdate() override { journal().push_back(label + ":FixedUpdate"); }
    void OnDestroy() override { journal().push_back(label + ":OnDestroy"); }

    void ping() {
        ++counter;
        journal().push_back(label + ":Ping");
        on_ping.Invoke();
    }
    void add(int n) { counter += n; }
    void set_note(std::string s) { note = std::move(s); }

    static void describe(Describe<Recorder>& d);
};

// Has an empty Update, so frame benchmarks measure the engine rather than the component.
class Idle : public Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
    static void describe(Describe<Idle>& d);
};

// Frame calls by inheritance and by their absence, for the passes that skip classes without them.
class InheritedIdle : public Idle {
public:
    static void describe(Describe<InheritedIdle>& d);
};
class Stepper : public Component {
public:
    int starts = 0, steps = 0;
    void Start() override { ++starts; }
    void FixedUpdate() override { ++steps; }
    static void describe(Describe<Stepper>& d);
};
class Inert : public Component {
public:
    int awakes = 0;
    void Awake() override { ++awakes; }
    static void describe(Describe<Inert>& d);
};

// Throws from the engine call named in `fail_in`; its Update switches `target` "on", "off" or
// "destroy"s it, so tests can change the scene in the middle of a pass.
class Switcher : public Component {
public:
    std::string fail_in;
    std::string action;
    Ref<Object> target;

    void Awake() override { maybe_fail("Awake"); }
    void OnEnable() override { maybe_fail("OnEnable"); }
    void OnDisable() override { maybe_fail("OnDisable"); }
    void Start() override { maybe_fail("Start"); }
    void Update() override;
    void FixedUpdate() override { maybe_fail("FixedUpdate"); }
    void OnDestroy() override { maybe_fail("OnDestroy"); }
    void Boom();   // an operation that always fails
    void Quiet();  // ... described as failing with information only

    static void describe(Describe<Switcher>& d);

private:
    void maybe_fail(const char* call);
};

void register_test_types();

}  // namespace hd::test
