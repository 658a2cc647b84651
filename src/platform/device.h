#pragma once
// Device services the game asks the machine about: network reachability, memory, the local
// clock, opening an address, quitting, keeping the screen awake, screen size and app focus.
// One instance, reached through device(); the command line and the driver force its settings.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/jobs.h"

namespace hd {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };
const char* reachability_name(Reachability r);

// A network interface as the reachability test sees it.
struct NetInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
};
// Any interface other than loopback that is up counts; a local network wins over carrier data.
Reachability reachability_of(const std::vector<NetInterface>& interfaces);
std::vector<NetInterface> list_interfaces();

// MemTotal of /proc/meminfo text in MB; nullopt when absent or unreadable.
std::optional<int> parse_meminfo_mb(std::string_view meminfo);

// Only http and https addresses open, without control characters or spaces.
bool url_may_open(std::string_view url);

class Device {
public:
    using Clock = std::chrono::system_clock;

    // Back to the real machine: nothing forced, no clock offset, focused, nothing requested.
    void reset();

    Reachability reachability() const;
    bool reachable() const { return reachability() != Reachability::NotReachable; }
    void force_reachability(std::optional<Reachability> r) { forced_reachability_ = r; }
    std::optional<Reachability> forced_reachability() const { return forced_reachability_; }

    int system_memory_mb() const;
    void force_memory_mb(std::optional<int> mb) { forced_memory_mb_ = mb; }

    // The local clock: the system's, moved by the driver.
    Clock::time_point now() const;
    void move_clock(double hours);
    double clock_offset_hours() const { return clock_offset_hours_; }

    // Opens an http or https address in the system browser; headless runs only log it.
    // Returns false for a refused address or a browser that could not be started.
    bool open_url(const std::string& url);
    void set_headless(bool on) { headless_ = on; }
    bool headless() const { return headless_; }
    const std::vector<std::string>& opened_urls() const { return opened_urls_; }
    // The program started for an address; "xdg-open" unless a test changes it.
    std::string url_opener = "xdg-open";

    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    void set_keep_awake(bool on) { keep_awake_ = on; }
    bool keep_awake() const { return keep_awake_; }

    // The running engine's screen size (a stored size while no engine runs).
    int screen_width() const;
    int screen_height() const;
    void set_screen_size(int w, int h);

    // The application in the foreground (focused) or the background. Listeners hear changes.
    bool focused() const { return focused_; }
    void set_focus(bool focused);
    int add_focus_listener(std::function<void(bool focused)> f);
    void remove_focus_listener(int id);
    bool has_focus_listener(int id) const;

    // Stops and joins the workers that wait for started browsers; called on shutdown.
    void join_workers() { browser_waits_.clear(); }

private:
    std::optional<Reachability> forced_reachability_;
    std::optional<int> forced_memory_mb_;
    double clock_offset_hours_ = 0;
    bool headless_ = false;
    std::vector<std::string> opened_urls_;
    bool quit_requested_ = false;
    bool keep_awake_ = false;
    int screen_w_ = 1920, screen_h_ = 1080;
    bool focused_ = true;
    struct Listener {
        int id;
        std::function<void(bool)> f;
    };
    std::vector<Listener> focus_listeners_;
    std::vector<Job<void>> browser_waits_;  // one per started browser, until it exits or we do
};

Device& device();

}  // namespace hd
