/*
 * Turns the program's arguments into an `Options` value or a single error message. One loop splits
 * each `--name=value`, matches the name, and either sets a flag or takes a value, inline or from
 * the next argument. It returns at the first error, so the message names the earliest mistake;
 * conflicts between options are tested only after the loop. When an option with a value is
 * repeated, the last one wins.
 */
#include "cli.h"

#include <charconv>
#include <cmath>

namespace hd {

namespace {

// The whole string must be the number: for "12x" `from_chars` stops at the x, so `end` falls short
// and the result is false. An empty string, a leading space or plus sign, and a value too big for
// int are refused too.
bool parse_int(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// `stod` throws on text without a number and on overflow, hence the catch. It also stops early
// without complaint, so "1.5s" uses 3 of 4 characters and is refused; `isfinite` turns away "inf"
// and "nan", which `stod` accepts.
bool parse_seconds(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out) && out >= 0;
    } catch (...) { return false; }
}

// "1280x720" splits at index 4 into 1280 and 720. A second x, as in "1280x720x2", leaves "720x2"
// for the height, which `parse_int` refuses. `out` is written only on success.
bool parse_size(const std::string& s, std::pair<int, int>& out) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parse_int(s.substr(0, x), w) || !parse_int(s.substr(x + 1), h) || w <= 0 || h <= 0) return false;
    out = {w, h};
    return true;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
    CommandLine r;
    Options& o = r.options;
    bool offline = false, online = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inline_value = false;
        // Splits at the first equals sign only, so "--ads=fill=1,cap=0" gives the name "--ads" and
        // the value "fill=1,cap=0". Names with a single dash are not split: "-h=1" ends up as an
        // unknown option.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inline_value = true;
        }
        auto flag = [&]() {
            if (inline_value) r.error = name + " takes no value";
            return r.ok();
        };
        // A following argument that starts with two dashes counts as the next option, so "--script
        // --verbose" is an error rather than a script called "--verbose"; the inline form can
        // still pass such a value. A single dash is let through: "--after -1" is taken here and
        // refused by `parse_seconds`.
        auto take = [&](const char* what) {
            if (inline_value) return true;
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                r.error = name + " needs " + what;
                return false;
            }
            // Advances the loop's own index, so the value is not read again as an argument.
            value = args[++i];
            return true;
        };
        if (name == "--help" || name == "-h") {
            if (flag()) o.help = true;
        } else if (name == "--headless") {
            if (flag()) o.headless = true;
        } else if (name == "--verbose") {
            if (flag()) o.verbose = true;
        } else if (name == "--offline") {
            if (flag()) offline = true;
        } else if (name == "--online") {
            if (flag()) online = true;
        } else if (name == "--fullscreen") {
            if (flag()) o.fullscreen = true;
        } else if (name == "--script") {
            if (take("a script file")) o.script = value;
        } else if (name == "--data-dir") {
            if (take("a folder")) o.data_dir = value;
        } else if (name == "--assets") {
            if (take("a folder")) o.assets = value;
        } else if (name == "--scene") {
            if (take("a scene name")) o.scene = value;
        } else if (name == "--screenshot") {
            if (take("a file name")) o.screenshot = value;
        } else if (name == "--memory-mb") {
            int mb = 0;
            if (take("a number of megabytes")) {
                if (parse_int(value, mb) && mb > 0) o.memory_mb = mb;
                else r.error = "--memory-mb: \"" + value + "\" is not a positive whole number";
            }
        } else if (name == "--ads") {
            adsdk::AdSettings a;
            std::string why;
            if (take("advert settings such as fill=1,latency=0.5")) {
                if (adsdk::parse_ad_settings(value, a, &why)) o.ads = a;
                else r.error = "--ads: " + why;
                // The added comma lets one search find "cap=" both at the start and after another
                // setting, without matching a longer name that merely ends in cap. It is recorded
                // because a script run sets the cap to 0 unless one was given.
                o.ads_cap_given = ("," + value).find(",cap=") != std::string::npos;
            }
        } else if (name == "--consent") {
            if (take("required or not-required")) {
                if (value == "required" || value == "not-required") o.consent_required = value == "required";
                else r.error = "--consent: \"" + value + "\" is not required or not-required";
            }
        } else if (name == "--windowed") {
            std::pair<int, int> size;
            if (take("a size WIDTHxHEIGHT")) {
                if (parse_size(value, size)) o.windowed = size;
                else r.error = "--windowed: \"" + value + "\" is not a size such as 1280x720";
            }
        } else if (name == "--after") {
            double s = 0;
            if (take("a number of seconds")) {
                if (parse_seconds(value, s)) o.after = s;
                else r.error = "--after: \"" + value + "\" is not a number of seconds";
            }
        } else if (name.rfind("-", 0) == 0) {
            r.error = "unknown option " + name + " (see --help)";
        } else {
            r.error = "unexpected argument \"" + name + "\" (see --help)";
        }
        if (!r.ok()) return r;
        // Catches "--script=" and an empty quoted argument, which `take` accepts. The number and
        // size options need no such test, since their parsers refuse an empty string.
        if ((name == "--script" || name == "--data-dir" || name == "--assets" || name == "--scene" ||
             name == "--screenshot") &&
            value.empty()) {
            r.error = name + " needs a value";
            return r;
        }
    }
    if (offline && online) r.error = "--offline and --online cannot be used together";
    else if (o.fullscreen && o.windowed) r.error = "--fullscreen and --windowed cannot be used together";
    // With neither option given, `online` is left as `Options` set it.
    if (offline) o.online = false;
    if (online) o.online = true;
    return r;
}

// Starts at 1 because `argv[0]` is the program's name.
CommandLine parse_command_line(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse_command_line(args);
}

// This text is not generated from the parser: an option or default that changes must be changed
// here as well.
std::string usage_text() {
    return R"(Usage: homeday [OPTIONS]

Homeday, a first-person household-life game.

  --help               show this text
  --verbose            every log line on the terminal (default: warnings and errors; the
                       log file always has every line)
  --headless           no window and no sound; frames of 1/60 s on a virtual clock
  --script FILE        play a driver script headless; exit 0 passed, 1 failed, 2 script error
  --data-dir DIR       the save folder (default $XDG_DATA_HOME/homeday; scripts: a fresh
                       temporary folder)
  --assets DIR         the game's data (default: the source tree's assets/, then the
                       installed share/homeday)
  --offline, --online  force the network reachability the game sees
  --memory-mb N        the system memory the game sees, in MB
  --scene NAME         the start scene (default Splash)
  --ads SETTINGS       the simulated advert network: fill=0..1, latency=SECONDS,
                       fail=load|show|none, rewarded=SECONDS, cap=SECONDS
                       (at most one interstitial or app-open advert in that
                       many seconds, 0 for no cap; default
                       fill=1,latency=0.5,fail=none,rewarded=15,cap=90; with
                       --script the cap is 0 unless given)
  --consent required|not-required
                       whether the player's region asks for consent (default required;
                       with --script: not-required)

Desktop front end:
  --fullscreen         start in fullscreen
  --windowed WxH       window size, e.g. 1280x720
  --screenshot FILE    save a screenshot (PNG) and quit
  --after SECONDS      when to take the screenshot
)";
}

}  // namespace hd
