#pragma once
// Failures of creating and driving objects by class name. They keep the
// original's run-time error numbers: 429 the object cannot be created, 438 the
// object has no such member, 91 no object.

#include <stdexcept>
#include <string>

namespace velmora::com {

struct ComError : std::runtime_error {
    int number;
    ComError(int n, const std::string& what) : std::runtime_error(what), number(n) {}
    ~ComError() override;
};

// No in-process registration and no entry in the registry file.
struct ClassNotRegistered : ComError {
    explicit ClassNotRegistered(const std::string& prog_id)
        : ComError(429, "class not registered: " + prog_id) {}
    ~ClassNotRegistered() override;
};

// The class is registered but its library cannot be loaded or does not give it.
struct ComponentLoadError : ComError {
    ComponentLoadError(const std::string& prog_id, const std::string& why)
        : ComError(429, "cannot create " + prog_id + ": " + why) {}
    ~ComponentLoadError() override;
};

struct MemberNotFound : ComError {
    explicit MemberNotFound(const std::string& member)
        : ComError(438, "object does not support property or method " + member) {}
    ~MemberNotFound() override;
};

struct NoObject : ComError {
    NoObject() : ComError(91, "object variable not set") {}
    ~NoObject() override;
};

}  // namespace velmora::com
