/*
 * Sends each line to memory, the standard error stream and the log file, as one mutex-guarded
 * state allows. Lines are numbered over the whole run, kept or not, and a LogCapture remembers the
 * number it started at instead of an index, which clear() would make stale. LogKeep counts who
 * wants lines kept, and the last one to go drops them.
 */
#include "log.h"

#include <chrono>
#include <ctime>
#include <deque>
#include <iostream>
#include <mutex>

#include "private_file.h"

namespace hd {

namespace {
// Lines may come from worker threads (an SDK callback), so every access takes the lock.
struct LogState {
    std::mutex mutex;
    std::deque<Log::Line> lines;  // kept while keepers > 0
    // first + lines.size() is the count of all lines written; whatever removes lines must add
    // their number here.
    size_t first = 0;             // number of lines[0] among every line written
    int keepers = 0;
    std::ofstream file;
    bool to_stderr = true;
    LogLevel stderr_min = LogLevel::Info;
    // A count, so with nested captures the error stream stays silent until the last one ends.
    int captures = 0;
};
// Built on first use, so a line logged while other globals are being set up finds it ready.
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
    if (s.keepers > 0) s.lines.push_back({level, line});
    else ++s.first;
    if (s.to_stderr && s.captures == 0 && level >= s.stderr_min) std::cerr << level_name(level) << ": " << line << "\n";
    if (s.file.is_open()) {
        std::time_t t = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&t));
        s.file << stamp << " " << level_name(level) << ": " << line << "\n";
        // Flushed line by line, so a crash does not lose what was still in the stream's buffer.
        s.file.flush();
    }
}

void Log::open_file(const std::string& path) {
    auto& s = state();
    bool ok;
    {
        // The lock ends with this block because warning() takes the same mutex, which is not
        // recursive: calling it inside would deadlock.
        std::lock_guard lock(s.mutex);
        s.file.close();
        if (make_private_file(path)) s.file.open(path, std::ios::app);
        ok = bool(s.file);
    }
    if (!ok) warning("cannot write the log file " + path);
}

void Log::close_file() {
    std::lock_guard lock(state().mutex);
    state().file.close();
}
void Log::set_stderr(bool on) {
    std::lock_guard lock(state().mutex);
    state().to_stderr = on;
}
void Log::set_stderr_min(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().stderr_min = level;
}
std::vector<Log::Line> Log::lines() {
    std::lock_guard lock(state().mutex);
    return {state().lines.begin(), state().lines.end()};
}

void Log::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.first += s.lines.size();
    s.lines.clear();
}

bool Log::contains(const std::string& text) {
    std::lock_guard lock(state().mutex);
    for (auto& l : state().lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

LogKeep::LogKeep() {
    std::lock_guard lock(state().mutex);
    ++state().keepers;
}

LogKeep::~LogKeep() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (--s.keepers > 0) return;
    s.first += s.lines.size();
    s.lines.clear();
}

LogCapture::LogCapture() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // keep_ is built before this body runs, so lines are already being kept when the start number
    // is taken.
    start_ = s.first + s.lines.size();
    ++s.captures;
}
LogCapture::~LogCapture() {
    std::lock_guard lock(state().mutex);
    --state().captures;
}

std::vector<Log::Line> LogCapture::lines() const {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // With start_ 5, two lines and then a clear(), first is 7 and the index becomes 0: all that is
    // left came after the start.
    size_t from = start_ > s.first ? start_ - s.first : 0;  // a clear() may have dropped some
    if (from >= s.lines.size()) return {};
    return {s.lines.begin() + long(from), s.lines.end()};
}

bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

size_t LogCapture::count(const std::string& text) const {
    size_t n = 0;
    // lines() locks and returns a copy, so no lock may be held here.
    for (auto& l : lines())
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace hd
