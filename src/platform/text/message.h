#pragma once
// Messages as they are shown and logged: a value read from outside (a path or
// a value of a connection string, which a file may make megabytes long) is
// cut, not echoed whole to a terminal, a log or a message box.

#include <string>
#include <string_view>

namespace velmora::text {

// The message with each run of more than kLongestRun bytes without a blank
// cut to its first and last bytes with "…" between; a message still longer
// than kLongestMessage bytes keeps its start and end likewise. A UTF-8
// character is never split.
inline constexpr std::size_t kLongestRun = 256;
inline constexpr std::size_t kLongestMessage = 16384;
std::string for_message(std::string_view message);

}  // namespace velmora::text
