#pragma once
// A start that fails before any window opens (a connection file that cannot
// be read, a server that refuses the clerk or does not answer, a store file
// refused) is told in Lithuanian where the person looks: one line on the
// errors and one in the log, and, for a start on the display (the desktop's
// menu has no terminal), a box there before the program ends.

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmora::host {

// A failure already worded for the person, told as it is.
struct Told : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The failure in the person's words, on one line; `connection`: the
// connection string the start used, whose provider a refusal may name.
std::string start_failure_text(const std::exception& failure, const std::string& connection);

// A store command's failure (--upgrade-store, --copy-store, --backup) in the
// person's words, on one line: a refused right and a store another program
// holds are told as a start tells them, anything else as it is.
std::string store_command_failure_text(const std::exception& failure);

// Tells `text` on the errors and in the log; with `on_display`, in a box on
// the display too, which the person closes. `icon`: the windows' icon.
void tell_start_failure(const std::string& text, bool on_display, int& argc, char** argv,
                        const std::filesystem::path& icon);

}  // namespace velmora::host
