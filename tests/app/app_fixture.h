#pragma once
// An engine over the test data with a fresh player folder, and a driver to play scripts on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/app_test_types.h"
#include "app/driver.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene_manager.h"
#include "platform/device.h"
#include "platform/folders.h"

namespace hd::test {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        device().reset();
        device().set_headless(true);
        Gauge::made = 0;
        EngineConfig c;
        c.assets_dir = HOMEDAY_TEST_DATA;
        c.data_dir = folder.path();
        engine = std::make_unique<Engine>(c);
    }
    void TearDown() override {
        engine.reset();
        device().reset();
    }
    void start() { ASSERT_TRUE(engine->scenes().load_now("AppTest").empty()); }
    // Plays a script whose default scene is AppTest; keeps what it printed.
    int play(const std::string& script) {
        out.str("");
        err.str("");
        Driver::Settings s;
        s.default_scene = "AppTest";
        s.data_dir = folder.path();
        s.out = &out;
        s.err = &err;
        driver = std::make_unique<Driver>(*engine, s);
        return driver->run(script, "t.hds");
    }
    Gauge* gauge() const { return engine->find_component<Gauge>(); }

    LogKeep keep_log;  // as a scripted run keeps every line from its start
    TempFolder folder{"app-test"};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Driver> driver;
    std::ostringstream out, err;
};

}  // namespace hd::test
