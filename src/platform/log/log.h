#pragma once
// The project's log. Windows never log; the layers below them report what a
// person debugging the system needs (failures caught at the toolkit's dispatch,
// routines not built yet). Tests can replace the sink.

#include <functional>
#include <string>
#include <string_view>

namespace velmora::log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view message);
inline void warning(std::string_view m) { write(Level::Warning, m); }
inline void error(std::string_view m) { write(Level::Error, m); }
inline void info(std::string_view m) { write(Level::Info, m); }

// Replaces the sink; an empty sink restores the default (warnings and errors to stderr).
// Returns the previous sink.
Sink set_sink(Sink sink);

}  // namespace velmora::log
