// Physics costs in a house: 300 static boxes in ten rooms, one walking capsule.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine_bench.h"

namespace hd {
namespace {

using bench::bench_config;
using bench::ensure_types;

constexpr int kFurnitureLayer = 9;

// House / Room_i / 30 boxes each: a floor, four walls and 25 pieces of furniture.
Rigidbody* build_house(Engine& e) {
    Object* house = e.create_object("House");
    for (int r = 0; r < 10; ++r) {
        Object* room = e.create_object("Room", house->transform());
        room->transform()->set_local_position({float(r % 5) * 8.0f, 0, float(r / 5) * 8.0f});
        auto box = [&](Vec3 pos, Vec3 size, int layer) {
            Object* o = e.create_object("Box", room->transform());
            o->layer = layer;
            o->transform()->set_local_position(pos);
            o->add_component<BoxCollider>()->size = size;
        };
        box({0, -0.1f, 0}, {8, 0.2f, 8}, 0);
        box({0, 1.5f, 4}, {8, 3, 0.2f}, 0);
        box({0, 1.5f, -4}, {8, 3, 0.2f}, 0);
        box({4, 1.5f, 0}, {0.2f, 3, 8}, 0);
        box({-4, 1.5f, 0}, {0.2f, 3, 8}, 0);
        for (int i = 0; i < 25; ++i)
            box({float(i % 5) * 1.4f - 2.8f, 0.4f, float(i / 5) * 1.4f - 2.8f}, {0.5f, 0.8f, 0.5f}, kFurnitureLayer);
    }
    Object* player = e.create_object("Player");
    player->tag = "Player";
    player->transform()->set_local_position({0, 1.0f, -3.4f});
    auto* capsule = player->add_component<CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    auto* rb = player->add_component<Rigidbody>();
    rb->mass = 60;
    rb->freeze_rotation = true;
    return rb;
}

void BM_PhysicsStepHouse300BoxesOneCapsule(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    Rigidbody* rb = build_house(e);
    for (int i = 0; i < 50; ++i) e.physics().step(0.02);  // settle on the floor
    int n = 0;
    for (auto _ : st) {
        // Walk along the first room's near wall, turning every two seconds.
        float vx = (n++ / 100) % 2 ? -2.0f : 2.0f;
        rb->add_force({vx - rb->velocity().x, 0, 0}, ForceMode::VelocityChange);
        e.physics().step(0.02);
    }
    st.counters["colliders"] = e.physics().collider_count();
}
BENCHMARK(BM_PhysicsStepHouse300BoxesOneCapsule)->Unit(benchmark::kMicrosecond);

void BM_RaycastHouse300Boxes(benchmark::State& st) {
    ensure_types();
    Engine e(bench_config());
    build_house(e);
    e.physics().step(0.02);
    // Interaction rays from eye height, sweeping round, slightly down, skipping the furniture layer
    // every other time.
    int n = 0, hits = 0;
    RaycastHit hit;
    for (auto _ : st) {
        float a = float(n) * 0.37f;
        Vec3 dir{std::sin(a), -0.2f, std::cos(a)};
        uint32_t mask = n % 2 ? ~(1u << kFurnitureLayer) : kAllLayers;
        hits += e.physics().raycast({0, 1.6f, 0}, dir, 20.0f, hit, mask);
        ++n;
    }
    st.counters["hit_rate"] = n ? double(hits) / n : 0;
}
BENCHMARK(BM_RaycastHouse300Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hd
