#include "log.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <mutex>

#include "private_file.h"

namespace hd {

namespace {
// Lines may come from worker threads (an SDK callback), so every access takes the lock.
struct LogState {
    std::mutex mutex;
    std::vector<Log::Line> lines;
    std::ofstream file;
    bool to_stderr = true;
    LogLevel stderr_min = LogLevel::Info;
    int captures = 0;
};
LogState& state() {
    static LogState s;
    return s;
}
const char* level_name(LogLevel l) {
    return l == LogLevel::Info ? "info" : l == LogLevel::Warning ? "warning" : "error";
}
}  // namespace

void Log::write(LogLevel level, const std::string& line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.push_back({level, line});
    if (s.to_stderr && s.captures == 0 && level >= s.stderr_min)
        std::cerr << level_name(level) << ": " << line << "\n";
    if (s.file.is_open()) {
        std::time_t t = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&t));
        s.file << stamp << " " << level_name(level) << ": " << line << "\n";
        s.file.flush();
    }
}

void Log::open_file(const std::string& path) {
    auto& s = state();
    bool ok;
    {
        std::lock_guard lock(s.mutex);
        s.file.close();
        if (make_private_file(path)) s.file.open(path, std::ios::app);
        ok = bool(s.file);
    }
    if (!ok) warning("cannot write the log file " + path);
}

void Log::close_file() { std::lock_guard lock(state().mutex); state().file.close(); }
void Log::set_stderr(bool on) { std::lock_guard lock(state().mutex); state().to_stderr = on; }
void Log::set_stderr_min(LogLevel level) { std::lock_guard lock(state().mutex); state().stderr_min = level; }
std::vector<Log::Line> Log::lines() { std::lock_guard lock(state().mutex); return state().lines; }
void Log::clear() { std::lock_guard lock(state().mutex); state().lines.clear(); }

bool Log::contains(const std::string& text) {
    std::lock_guard lock(state().mutex);
    for (auto& l : state().lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

LogCapture::LogCapture() {
    std::lock_guard lock(state().mutex);
    start_ = state().lines.size();
    ++state().captures;
}
LogCapture::~LogCapture() { std::lock_guard lock(state().mutex); --state().captures; }

std::vector<Log::Line> LogCapture::lines() const {
    std::lock_guard lock(state().mutex);
    auto& all = state().lines;
    if (start_ >= all.size()) return {};
    return {all.begin() + long(start_), all.end()};
}

bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

size_t LogCapture::count(const std::string& text) const {
    size_t n = 0;
    for (auto& l : lines())
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace hd
