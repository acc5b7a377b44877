#include "platform/log/log.h"

#include <iostream>
#include <mutex>

namespace velmora::log {

namespace {
std::mutex mutex;
Sink& sink() {
    static Sink s;
    return s;
}
const char* name(Level l) {
    switch (l) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "?";
}
}  // namespace

void write(Level level, std::string_view message) {
    Sink current;
    {
        std::lock_guard lock(mutex);
        current = sink();
    }
    if (current) {
        current(level, message);
        return;
    }
    if (level >= Level::Warning) std::cerr << "velmora " << name(level) << ": " << message << '\n';
}

Sink set_sink(Sink s) {
    std::lock_guard lock(mutex);
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

}  // namespace velmora::log
