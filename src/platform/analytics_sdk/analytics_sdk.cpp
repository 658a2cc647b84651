/*
 * Appends each event as a JSON line to a file and answers the dependency check from a background
 * job. The mutex guards the file path between the setter, that job and LogEvent(), and keeps
 * appended lines whole. The check's callback is posted to the main thread.
 */
#include "platform/analytics_sdk/analytics_sdk.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/main_thread.h"
#include "engine/private_file.h"

namespace hd {

const char* dependency_status_name(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

AnalyticsSdk& AnalyticsSdk::get() {
    MainThreadQueue::get();  // built first, so it outlives the worker joined when the SDK goes
    static AnalyticsSdk sdk;
    return sdk;
}

void AnalyticsSdk::set_events_file(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    file_ = file;
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    DependencyStatus status = has_forced_ ? forced_ : DependencyStatus::Available;
    // Our SDK needs only a writable events file; the check stands in for the real SDK's round trip.
    join();
    check_ = start_job([this, status, done = std::move(done)] {
        DependencyStatus s = status;
        // A forced failure passes through unchanged; only Available is tested further, and an
        // empty path turns it into UnavailableMissing.
        if (s == DependencyStatus::Available) {
            std::lock_guard lock(mutex_);
            if (file_.empty()) s = DependencyStatus::UnavailableMissing;
        }
        if (done) post_to_main_thread([done, s] { done(s); });
    });
}

void AnalyticsSdk::join() { check_.wait(); }

void AnalyticsSdk::LogEvent(const std::string& name) {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    // localtime_r fills our own struct, whereas localtime shares one buffer between threads.
    localtime_r(&t, &local);
    char stamp[40];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    // The part below a second: 1700000000007 ms leaves 7, which is printed as ".007".
    long ms = long(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    char full[48];
    std::snprintf(full, sizeof full, "%s.%03ld", stamp, ms);
    nlohmann::json line = {{"time", full}, {"name", name}};

    std::lock_guard lock(mutex_);
    if (file_.empty()) return;
    std::ofstream out;
    if (make_private_file(file_)) out.open(file_, std::ios::app);
    if (!out) throw std::runtime_error("cannot write analytics events to " + file_.string());
    out << line.dump() << "\n";
    // Also catches a false result from make_private_file(): the stream was then never opened,
    // which the first test doesn't notice, but writing to it fails.
    if (!out) throw std::runtime_error("cannot write analytics events to " + file_.string());
}

}  // namespace hd
