#pragma once
// The physics world on Bullet: bodies, colliders, triggers, ray casts. Fixed steps of scaled time.

namespace hd {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    // One fixed step: the world step, then trigger contacts.
    void step(double dt);
};

}  // namespace hd
