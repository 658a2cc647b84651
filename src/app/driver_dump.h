#pragma once
// What `dump` writes: the preferences, the analytics events, the log, the object trees.
#include <filesystem>
#include <iosfwd>

namespace hd {

class Engine;
class Prefs;

void dump_prefs(std::ostream& out, const Prefs& prefs);
void dump_events(std::ostream& out, const std::filesystem::path& events_file);
void dump_log(std::ostream& out);
void dump_objects(std::ostream& out, Engine& engine);

}  // namespace hd
