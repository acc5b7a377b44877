#pragma once

#include <stdexcept>

namespace velmora::settings {

// A settings or INI file that exists but cannot be read, decoded or written, or
// a request that names no application, section or key.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
    ~SettingsError() override;
};

}  // namespace velmora::settings
