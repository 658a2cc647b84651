#pragma once
// An engine over a temporary player folder and a test asset folder, stepped by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "support/test_types.h"

namespace hd::test {

inline std::filesystem::path temp_dir(const std::string& tag) {
    auto p = std::filesystem::temp_directory_path() /
             ("homeday-test-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(p);
    return p;
}

// Puts `bytes` over the file's bytes from `at` on, as damage on the disk would.
inline void overwrite(const std::filesystem::path& f, std::streamoff at, const std::string& bytes) {
    std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(at);
    io.write(bytes.data(), std::streamsize(bytes.size()));
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        data_dir = temp_dir("data");
        EngineConfig c;
        c.assets_dir = HOMEDAY_TEST_DATA;
        c.data_dir = data_dir;
        engine = std::make_unique<Engine>(c);
        Recorder::journal().clear();
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(data_dir);
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }
    // Loads a scene from inline JSON text; returns its problems.
    std::vector<std::string> load_text(const std::string& text) {
        SceneFile f =
            parse_scene_text(text, "inline.json", std::filesystem::path(HOMEDAY_TEST_DATA) / "scenes" / "prefabs");
        if (f.unreadable) return f.errors;
        auto errors = f.errors;
        auto more = instantiate_scene(*engine, f, engine->scenes().active());
        errors.insert(errors.end(), more.begin(), more.end());
        return errors;
    }
    std::filesystem::path data_dir;
    std::unique_ptr<Engine> engine;
};

}  // namespace hd::test
