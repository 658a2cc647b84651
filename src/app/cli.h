#pragma once
// The command line: what the player or a test asked for, checked before anything starts.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk/ad_service.h"

namespace hd {

struct Options {
    bool help = false;
    bool headless = false;
    bool verbose = false;                  // every log line on the terminal, not only warnings and errors
    std::filesystem::path script;          // --script: play a driver script (headless)
    std::filesystem::path data_dir;        // --data-dir: empty means the default folder
    std::filesystem::path assets;          // --assets: empty means search
    std::optional<bool> online;            // --online / --offline force the reachability
    std::optional<int> memory_mb;          // --memory-mb
    std::string scene = "Splash";          // --scene: the start scene
    std::optional<adsdk::AdSettings> ads;  // --ads: the simulated advert network
    bool ads_cap_given = false;            // --ads names the frequency cap
    std::optional<bool> consent_required;  // --consent: whether the region asks for consent
    // Desktop front end.
    bool fullscreen = false;
    std::optional<std::pair<int, int>> windowed;  // --windowed WxH
    std::filesystem::path screenshot;             // --screenshot FILE
    std::optional<double> after;                  // --after SECONDS: when to take it and quit
};

struct CommandLine {
    Options options;
    std::string error;  // one line; empty when the arguments were good
    bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name. "--name value" and "--name=value" both work.
CommandLine parse_command_line(const std::vector<std::string>& args);
CommandLine parse_command_line(int argc, char** argv);

std::string usage_text();

}  // namespace hd
