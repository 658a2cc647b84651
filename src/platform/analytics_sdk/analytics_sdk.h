#pragma once
// Our analytics SDK layer: an asynchronous dependency check and a log-event call that appends
// each event, with its time, as one JSON line to the player's data folder.
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "engine/jobs.h"

namespace hd {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};
const char* dependency_status_name(DependencyStatus s);

struct AnalyticsApp {
    std::string name = "[DEFAULT]";
};

class AnalyticsSdk {
public:
    static AnalyticsSdk& get();

    // Where events go; by default `events.jsonl` beside the preferences. Empty: events are dropped.
    void set_events_file(const std::filesystem::path& file);
    const std::filesystem::path& events_file() const { return file_; }

    // Checks (and tries to fix) what the SDK needs as a background job; `done` runs on the main
    // thread at the start of a later frame. A new check waits for the previous one's worker.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // Waits for the worker; called on shutdown, so nothing runs on after main returns.
    void join();
    AnalyticsApp* DefaultInstance() { return &app_; }

    // Appends {"time": ISO-8601 local time, "name": NAME}. Throws std::runtime_error if the file
    // cannot be written, so callers can catch and log as they choose.
    void LogEvent(const std::string& name);

    // Forces the next dependency check's outcome (tests, `--analytics-unavailable`).
    void force_status(DependencyStatus s) {
        forced_ = s;
        has_forced_ = true;
    }

private:
    std::filesystem::path file_;
    std::mutex mutex_;
    AnalyticsApp app_;
    DependencyStatus forced_ = DependencyStatus::Available;
    bool has_forced_ = false;
    Job<void> check_;
};

// The events file name inside a data folder; the driver reads the same file.
constexpr const char* kAnalyticsEventsFile = "analytics_events.jsonl";

}  // namespace hd
