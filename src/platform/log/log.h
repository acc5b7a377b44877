#pragma once
// The project's log. Windows never log; the layers below them report what a
// person debugging the system needs (failures caught at the toolkit's dispatch,
// routines not built yet). Tests can replace the sink.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velmora::log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

// False when the line was for the log file and did not reach it (its disk
// full, its folder not writable): whoever would send a person to the log to
// read it says nothing of the log then.
bool write(Level level, std::string_view message);
inline bool warning(std::string_view m) {
    return write(Level::Warning, m);
}
inline bool error(std::string_view m) {
    return write(Level::Error, m);
}
inline bool info(std::string_view m) {
    return write(Level::Info, m);
}

// Replaces the sink; an empty sink restores the default (warnings and errors to stderr).
// Returns the previous sink.
Sink set_sink(Sink sink);

// Besides the sink, every line from Info up is appended to this file with its
// time and level. When the file would pass max_bytes it becomes FILE.1 (FILE.1
// becomes FILE.2 ...), keeping `keep` old files. An empty path stops the file.
void set_file(std::filesystem::path path, std::uintmax_t max_bytes = 1 << 20, int keep = 3);
std::filesystem::path file();
// $XDG_STATE_HOME/velmora/velmora.log, else ~/.local/state/velmora/velmora.log.
std::filesystem::path default_file();

// The message with the values of password-like keys ("Password=...",
// "PWD=...") replaced by "***": no secret reaches a sink or the file.
std::string without_secrets(std::string_view message);

}  // namespace velmora::log
