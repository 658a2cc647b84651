/*
 * Plays a script in two passes: run first pairs each line with the action its compiler returns,
 * then calls the actions in order. run_file only checks and reads the file before handing its text
 * to run. Actions call back into the Driver to start a scene, step frames and count held
 * expectations, and they report failure by throwing; run turns the exception into a message and an
 * exit code. The started flag and both counters live in the Driver and are not reset by run, so
 * they carry over from step to step and into a second run.
 */
#include "driver.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "platform/analytics_sdk/analytics_sdk.h"

namespace hd {

// The engine is held by reference and the settings' streams by plain pointer, so they must outlive
// the driver.
Driver::Driver(Engine& engine, Settings settings) : engine_(engine), settings_(std::move(settings)) {}

std::ostream& Driver::out() { return settings_.out ? *settings_.out : std::cout; }
std::ostream& Driver::err() { return settings_.err ? *settings_.err : std::cerr; }

std::filesystem::path Driver::events_file() const { return settings_.data_dir / kAnalyticsEventsFile; }

void Driver::ensure_started() {
    // A scene loaded before the script (tests) counts as started.
    if (!started_ && engine_.scenes().active_name().empty()) start(settings_.default_scene);
    started_ = true;
}

void Driver::start(const std::string& scene) {
    // Set before the load, so after a failed start ensure_started does not fall back to the
    // default scene.
    started_ = true;
    auto problems = engine_.scenes().load_now(scene);
    // The active scene decides, not the problem list: a scene that became active despite problems
    // counts as started.
    if (engine_.scenes().active_name() != scene) {
        std::string why = problems.empty() ? "" : ": " + problems.front();
        throw ScriptError("scene \"" + scene + "\" could not be loaded" + why);
    }
}

void Driver::step_frames(long long n) {
    for (long long i = 0; i < n; ++i) {
        engine_.frame(kFrameSeconds);
        ++frames_;
    }
}

int Driver::run_file(const std::filesystem::path& file) {
    // With an error code, status() reports a failure as a file type instead of throwing.
    std::error_code ec;
    // Looked at before it is opened: opening a FIFO would wait for a writer that may never come.
    const auto kind = std::filesystem::status(file, ec).type();
    if (kind != std::filesystem::file_type::regular) {
        err() << file.string() << ": cannot read the script"
              << (kind == std::filesystem::file_type::directory   ? " (a folder)"
                  : kind == std::filesystem::file_type::not_found ? " (no such file)"
                  : kind == std::filesystem::file_type::fifo      ? " (a FIFO, not a file)"
                  : kind == std::filesystem::file_type::none      ? ""
                                                                  : " (not a plain file)")
              << "\n";
        return 2;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err() << file.string() << ": cannot read the script\n";
        return 2;
    }
    std::stringstream ss;
    // An empty file sets failbit on ss alone, which is not tested, so an empty script goes on to
    // run.
    ss << in.rdbuf();
    if (in.bad()) {
        err() << file.string() << ": cannot read the script\n";
        return 2;
    }
    return run(ss.str(), file.string());
}

int Driver::run(const std::string& text, const std::string& file_name) {
    struct Step {
        // Points into lines, which must not grow or shrink once the steps are built.
        const ScriptLine* line;
        Action action;
    };
    std::vector<ScriptLine> lines;
    std::vector<Step> steps;
    try {
        lines = split_script(text);
    } catch (const ScriptError& e) {
        err() << file_name << ": script error: " << e.what() << "\n";
        return 2;
    }
    auto& commands = driver_commands();
    for (auto& l : lines) {
        const Token& word = l.tokens.front();
        // A quoted first word is text, never a command, so it is reported as unknown.
        auto it = word.quoted ? commands.end() : commands.find(word.text);
        try {
            if (it == commands.end()) throw ScriptError("unknown command \"" + word.text + "\"");
            steps.push_back({&l, it->second(l)});
        } catch (const ScriptError& e) {
            err() << file_name << ":" << l.number << ": script error: " << e.what() << "\n  in: " << l.text << "\n";
            return 2;
        }
    }
    for (auto& s : steps) {
        const ScriptLine& l = *s.line;
        try {
            // The first throw ends the script: later steps do not run and no summary is printed.
            // ExpectationFailed has no base class, so it needs a handler of its own.
            s.action(*this);
        } catch (const ExpectationFailed& f) {
            err() << file_name << ":" << l.number << ": expectation failed: " << l.text << "\n"
                  << "  expected: " << f.expected << "\n"
                  << "  actual:   " << f.actual << "\n";
            return 1;
        } catch (const ScriptError& e) {
            err() << file_name << ":" << l.number << ": script error: " << e.what() << "\n  in: " << l.text << "\n";
            return 2;
        } catch (const std::exception& e) {
            err() << file_name << ":" << l.number << ": the game failed: " << e.what() << "\n  in: " << l.text << "\n";
            return 2;
        }
    }
    out() << "script passed: " << expectations_ << (expectations_ == 1 ? " expectation" : " expectations") << ", "
          << frames_ << (frames_ == 1 ? " frame\n" : " frames\n");
    return 0;
}

}  // namespace hd
