#pragma once
// Info, warning and error lines to the standard error stream, a log file and, in tests, a capture.
// Lines are kept in memory only while someone reads them back (a test's capture, the driver's
// `expect log`); a long game keeps none. Safe to call from any thread.
#include <fstream>
#include <string>
#include <vector>

namespace hd {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void info(const std::string& line) { write(LogLevel::Info, line); }
    static void warning(const std::string& line) { write(LogLevel::Warning, line); }
    static void error(const std::string& line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, const std::string& line);

    static void open_file(const std::string& path);  // appends; logs a warning if it cannot
    static void close_file();
    static void set_stderr(bool on);
    static void set_stderr_min(LogLevel level);  // quieter headless runs

    struct Line {
        LogLevel level;
        std::string text;
    };
    static std::vector<Line> lines();  // every line kept (see LogKeep) since then or clear(), a copy
    static bool contains(const std::string& text);
    static void clear();
};

// Keeps the lines written while it lives, for Log::lines and Log::contains.
class LogKeep {
public:
    LogKeep();
    ~LogKeep();
    LogKeep(const LogKeep&) = delete;
    LogKeep& operator=(const LogKeep&) = delete;
};

// Collects lines for a test and silences the standard error stream while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool contains(const std::string& text) const;
    size_t count(const std::string& text) const;
    std::vector<Log::Line> lines() const;

private:
    LogKeep keep_;
    size_t start_;  // number of the first line it sees
};

}  // namespace hd
