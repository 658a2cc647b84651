/*
 * Answers what the game asks about the machine (network, memory, clock, screen, focus) and starts
 * a browser for an address. Free functions over plain lists and text make the decisions, and
 * Device methods feed them what the system reports, after looking at a forced value where one
 * exists. The state sits in the one object that device() returns, apart from the reachability
 * cache and the listener id counter, which are function statics and so outlive reset().
 */
#include "device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/engine.h"
#include "engine/log.h"

extern char** environ;

namespace hd {

const char* reachability_name(Reachability r) {
    switch (r) {
        case Reachability::NotReachable: return "NotReachable";
        case Reachability::ViaCarrierData: return "ViaCarrierData";
        case Reachability::ViaLocalAreaNetwork: return "ViaLocalAreaNetwork";
    }
    // Reached only by a number cast to the enum, since each named value returns above.
    return "?";
}

namespace {

bool is_carrier(const std::string& name) {
    // Matches at the start of the name only: "wwan0" is carrier data, while "eth0" matches no
    // prefix and so counts as a local network.
    for (const char* prefix : {"wwan", "wwp", "rmnet", "ppp"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

Reachability reachability_of(const std::vector<NetInterface>& interfaces) {
    Reachability best = Reachability::NotReachable;
    for (auto& i : interfaces) {
        if (!i.up || i.loopback) continue;
        // A local network ends the search because nothing ranks above it, while carrier data is
        // only remembered. With lo, wwan0 and eth0 up, lo is skipped, wwan0 sets ViaCarrierData
        // and eth0 returns ViaLocalAreaNetwork. An empty list gives NotReachable.
        if (!is_carrier(i.name)) return Reachability::ViaLocalAreaNetwork;
        best = Reachability::ViaCarrierData;
    }
    return best;
}

std::vector<NetInterface> list_interfaces() {
    std::vector<NetInterface> out;
    ifaddrs* list = nullptr;
    // A failed query gives an empty list, which reachability_of reads as NotReachable.
    if (getifaddrs(&list) != 0) return out;
    // The system lists one entry per address, so a name can appear several times; reachability_of
    // gives the same answer with repeats.
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        // Up and running: an interface switched on with its cable out does not count.
        bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        out.push_back({a->ifa_name, up, (a->ifa_flags & IFF_LOOPBACK) != 0});
    }
    freeifaddrs(list);
    return out;
}

std::optional<int> parse_meminfo_mb(std::string_view meminfo) {
    std::istringstream in{std::string(meminfo)};
    std::string key, unit;
    long long amount = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        if (!(ls >> key) || key != "MemTotal:") continue;
        // A MemTotal line without a positive number ends the search; later lines are not tried.
        if (!(ls >> amount) || amount <= 0) return std::nullopt;
        ls >> unit;
        // A missing unit is read as kB. The division rounds down: 16314520 kB gives 15932 MB.
        if (unit.empty() || unit == "kB") return int(amount / 1024);
        return std::nullopt;
    }
    return std::nullopt;
}

bool url_may_open(std::string_view url) {
    auto starts = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // Compared as unsigned, so the bytes of UTF-8 letters pass; as negative chars they would count
    // as control characters.
    for (char ch : url)
        if (static_cast<unsigned char>(ch) <= ' ' || ch == 0x7f) return false;
    return true;
}

// Also restores url_opener, drops the focus listeners without calling them, and destroys the
// browser waits.
void Device::reset() { *this = Device(); }

Reachability Device::reachability() const {
    if (forced_reachability_) return *forced_reachability_;
    // Asked often (some callers poll every frame), so the answer is kept for a second.
    static std::chrono::steady_clock::time_point checked{};
    static Reachability cached = Reachability::NotReachable;
    auto t = std::chrono::steady_clock::now();
    // The default time point means never asked, so the first call always queries. A forced answer
    // bypasses the cache, so after the force is lifted the kept answer may be up to a second old.
    if (checked == std::chrono::steady_clock::time_point{} || t - checked > std::chrono::seconds(1)) {
#ifdef __EMSCRIPTEN__
        // The page sees no interfaces; the browser knows whether it is online.
        cached = EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) ? Reachability::ViaLocalAreaNetwork
                                                                  : Reachability::NotReachable;
#else
        cached = reachability_of(list_interfaces());
#endif
        checked = t;
    }
    return cached;
}

int Device::system_memory_mb() const {
    if (forced_memory_mb_) return *forced_memory_mb_;
#ifdef __EMSCRIPTEN__
    // In GB, rounded and capped by the browser (Chromium's 0.25 to 8); unknown elsewhere: 4 GB.
    return EM_ASM_INT({ return Math.round((navigator.deviceMemory || 4) * 1024); });
#endif
    std::ifstream in("/proc/meminfo");
    std::stringstream ss;
    ss << in.rdbuf();
    // A file that cannot be read leaves the text empty, which parses to nullopt and leads to the
    // page count below.
    if (auto mb = parse_meminfo_mb(ss.str())) return *mb;
    long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
    // Widened before multiplying, as the byte count can exceed a 32-bit long: 4194304 pages of
    // 4096 bytes give 16384 MB. Zero means the size is unknown.
    if (pages > 0 && page > 0) return int((long long)pages * page / (1024 * 1024));
    return 0;
}

Device::Clock::time_point Device::now() const {
    // Hours may be fractional: 1.5 becomes 5400 seconds. The cast is needed because a floating
    // duration does not convert to the clock's whole ticks by itself.
    auto offset = std::chrono::duration<double, std::ratio<3600>>(clock_offset_hours_);
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(offset);
}

// Moves add up, and a negative value goes back.
void Device::move_clock(double hours) { clock_offset_hours_ += hours; }

bool Device::open_url(const std::string& url) {
    if (!url_may_open(url)) {
        Log::warning("open url: refused \"" + url + "\" (only http and https addresses open)");
        return false;
    }
    Log::info("open url: " + url);
    // Recorded before the headless return and before the start, so an address whose browser fails
    // to start is listed as well.
    opened_urls_.push_back(url);
    if (headless_) return true;
#ifdef __EMSCRIPTEN__
    // A new tab, never this one, and without a handle back to the game.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return true;
#endif
    // Started directly, never through a shell, so nothing in the address is interpreted.
    std::vector<char*> argv{const_cast<char*>(url_opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Looks the program up in PATH. The error number is the return value, not errno, hence
    // strerror(rc) below.
    int rc = posix_spawnp(&pid, url_opener.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::warning("open url: cannot start " + url_opener + " (" + std::strerror(rc) + ")");
        return false;
    }
    // Its exit is collected so it leaves no zombie; a browser that outlives us is not waited for.
    browser_waits_.push_back(start_job([pid](const JobStop& stop) {
        int status = 0;
        while (!stop.stop_requested()) {
            // Polled rather than blocking, so a stop request is noticed within about 50 ms even
            // while the browser stays open. Zero means it still runs; an error other than an
            // interrupted call also ends the wait.
            pid_t r = waitpid(pid, &status, WNOHANG);
            if (r == pid || (r < 0 && errno != EINTR)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }));
    return true;
}

int Device::screen_width() const {
    if (Engine* e = Engine::current()) return e->screen_width();
    return screen_w_;
}

int Device::screen_height() const {
    if (Engine* e = Engine::current()) return e->screen_height();
    return screen_h_;
}

void Device::set_screen_size(int w, int h) {
    // Stored even while an engine runs, so the size is still known once it is gone.
    screen_w_ = w;
    screen_h_ = h;
    if (Engine* e = Engine::current()) e->set_screen_size(w, h);
}

void Device::set_focus(bool focused) {
    if (focused == focused_) return;
    // Set before the calls, so a listener that asks focused() gets the new value.
    focused_ = focused;
    // The copy also means that a listener removed during this round is still called once.
    auto listeners = focus_listeners_;  // a listener may remove itself
    for (auto& l : listeners) l.f(focused);
}

// Ids are never reused, also across resets, so a stale id cannot name a newer listener.
int Device::add_focus_listener(std::function<void(bool)> f) {
    static int next = 1;
    // Counting starts at 1, so 0 is never handed out.
    int id = next++;
    focus_listeners_.push_back({id, std::move(f)});
    return id;
}

bool Device::has_focus_listener(int id) const {
    return std::any_of(focus_listeners_.begin(), focus_listeners_.end(),
                       [id](const Listener& l) { return l.id == id; });
}

void Device::remove_focus_listener(int id) {
    std::erase_if(focus_listeners_, [id](const Listener& l) { return l.id == id; });
}

Device& device() {
    static Device d;
    return d;
}

}  // namespace hd
