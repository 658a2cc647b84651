#pragma once
// An engine over the test data and a fresh player folder, with scenes from inline JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "platform/device.h"

namespace hd::test {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        device().reset();
        data_dir = std::filesystem::temp_directory_path() /
                   ("homeday-shell-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
        std::filesystem::create_directories(data_dir);
        EngineConfig c;
        c.assets_dir = HOMEDAY_TEST_DATA;
        c.data_dir = data_dir;
        engine = std::make_unique<Engine>(c);
    }
    void TearDown() override {
        engine.reset();
        device().reset();
        std::filesystem::remove_all(data_dir);
    }
    void load(const std::string& json) {
        SceneFile f = parse_scene_text(json, "inline.json", std::filesystem::path(HOMEDAY_TEST_DATA) / "scenes" / "prefabs");
        for (auto& e : f.errors) ADD_FAILURE() << e;
        for (auto& e : instantiate_scene(*engine, f, engine->scenes().active())) ADD_FAILURE() << e;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(1.0 / 60);
    }
    Object* find(const std::string& path) {
        Object* o = engine->find(path);
        EXPECT_TRUE(o) << "no object " << path;
        return o;
    }
    bool active(const std::string& path) {
        Object* o = find(path);
        return o && o->activeSelf();
    }

    std::filesystem::path data_dir;
    std::unique_ptr<Engine> engine;
};

}  // namespace hd::test
