#pragma once
// Splits a fuzzer's input into the pieces a target needs: texts parted by a
// NUL byte, and small numbers taken from the front.

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::fuzz {

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    // One byte (0 when the input is used up).
    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    // The text up to the next NUL, or the rest.
    std::string text() {
        const std::size_t end = rest_.find('\0');
        std::string out(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return out;
    }
    std::string rest() {
        std::string out(rest_);
        rest_ = {};
        return out;
    }

  private:
    std::string_view rest_;
};

// Stops the run as a fault: libFuzzer keeps the input that led here.
[[noreturn]] inline void fault() {
    __builtin_trap();
}

// A property that does not hold: the line that says so, then the fault.
inline void check(bool holds, const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    if (holds) return;
    std::fprintf(stderr, "property fails at %s:%u\n", file, line);
    fault();
}

// A folder of this process's own for the target's files, on a memory file
// system when there is one (every save is flushed to disk).
inline std::filesystem::path scratch_folder(const std::string& target) {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    auto p = base / ("velmora-fuzz-" + target + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p;
}

}  // namespace velmora::fuzz
