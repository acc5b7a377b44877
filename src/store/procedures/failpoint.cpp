#include "store/procedures/failpoint.h"

#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>

namespace velmora::store {

namespace {

struct Target {
    std::string name;
    long count = 0;
};

Target read_target() {
    Target target;
    const char* given = std::getenv("VELMORA_FAILPOINT");
    if (!given) return target;
    const std::string text = given;
    const std::size_t hash = text.rfind('#');
    if (hash == std::string::npos) return target;
    target.name = text.substr(0, hash);
    target.count = std::strtol(text.c_str() + hash + 1, nullptr, 10);
    return target;
}

}  // namespace

// The variable is read at each boundary: a test's child process sets it
// after its parent already passed boundaries.
void failpoint(std::string_view boundary) {
    if (const char* trace = std::getenv("VELMORA_FAILPOINT_TRACE"))
        std::ofstream(trace, std::ios::app) << boundary << '\n';
    const Target target = read_target();
    static std::atomic<long> reached{0};
    if (target.count <= 0 || boundary != target.name) return;
    if (reached.fetch_add(1) + 1 == target.count) ::raise(SIGKILL);
}

}  // namespace velmora::store
