#pragma once
// The headless script driver: plays a script against the running engine, a frame of 1/60 s at
// a time, and reports 0 (every expectation held), 1 (one did not) or 2 (a script error).
//
// Each line is compiled first by its command's compiler (driver_commands.cpp), so a mistake
// anywhere stops the script before it runs; the compiled actions then run in order.
// A new command is a compiler in the table of driver_commands().
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <unordered_map>

#include "engine/log.h"
#include "script.h"

namespace hd {

class Engine;
class Driver;

// Thrown by an action whose expectation did not hold: the driver exits 1.
struct ExpectationFailed {
    std::string expected, actual;
};

using Action = std::function<void(Driver&)>;
// Checks a line and returns what it does; throws ScriptError for a bad line.
using CommandCompiler = std::function<Action(const ScriptLine&)>;
// The commands by their first word.
const std::unordered_map<std::string, CommandCompiler>& driver_commands();

class Driver {
public:
    struct Settings {
        std::string default_scene = "Splash";
        std::filesystem::path data_dir;  // the player's folder: analytics events are read there
        std::ostream* out = nullptr;     // print, dump, the summary (standard output if null)
        std::ostream* err = nullptr;     // failures and script errors (standard error if null)
    };
    static constexpr double kFrameSeconds = 1.0 / 60;

    Driver(Engine& engine, Settings settings);

    int run(const std::string& text, const std::string& file_name);
    int run_file(const std::filesystem::path& file);

    // For actions.
    Engine& engine() { return engine_; }
    std::ostream& out();
    std::filesystem::path events_file() const;
    const std::string& default_scene() const { return settings_.default_scene; }
    // Starts the default scene if no scene is running yet.
    void ensure_started();
    void start(const std::string& scene);
    bool started() const { return started_; }
    void step_frames(long long n);
    long long frames_run() const { return frames_; }
    void expectation_held() { ++expectations_; }

private:
    std::ostream& err();
    Engine& engine_;
    Settings settings_;
    LogKeep log_;  // for `expect log` and `dump log`
    bool started_ = false;
    long long frames_ = 0;
    int expectations_ = 0;
};

}  // namespace hd
