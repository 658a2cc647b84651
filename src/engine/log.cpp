#include "log.h"

#include <chrono>
#include <ctime>
#include <iostream>

namespace hd {

namespace {
struct LogState {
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
    s.file.close();
    s.file.open(path, std::ios::app);
    if (!s.file) warning("cannot write the log file " + path);
}

void Log::close_file() { state().file.close(); }
void Log::set_stderr(bool on) { state().to_stderr = on; }
void Log::set_stderr_min(LogLevel level) { state().stderr_min = level; }
const std::vector<Log::Line>& Log::lines() { return state().lines; }
void Log::clear() { state().lines.clear(); }

bool Log::contains(const std::string& text) {
    for (auto& l : state().lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

LogCapture::LogCapture() : start_(state().lines.size()) { ++state().captures; }
LogCapture::~LogCapture() { --state().captures; }

std::vector<Log::Line> LogCapture::lines() const {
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
