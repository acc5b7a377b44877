#pragma once
// A command line the host cannot take: told with the usage, exit code 2.

#include <stdexcept>

namespace velmora::host {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace velmora::host
