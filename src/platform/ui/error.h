#pragma once
// Failures of the toolkit. A refused property value or a missing element is a
// typed error carrying the original's run-time error number, so that a routine
// which went on past such a failure can catch it and go on the same way.

#include <stdexcept>
#include <string>

namespace velmora::ui {

inline constexpr int errInvalidCall = 5;           // "Invalid procedure call or argument"
inline constexpr int errNotSupported = 438;        // a property the control does not have
inline constexpr int errObjectUnloaded = 364;      // the window was unloaded meanwhile
inline constexpr int errNoSuchElement = 340;       // "Control array element doesn't exist"
inline constexpr int errInvalidValue = 380;        // "Invalid property value"
inline constexpr int errInvalidArrayIndex = 381;   // "Invalid property array index"
inline constexpr int errReadOnly = 383;            // "'Text' property is read-only"
inline constexpr int errNameInUse = 727;           // a control of that name already exists
inline constexpr int errIndexOutOfBounds = 35600;  // list view collections

struct Error : std::runtime_error {
    int number;
    Error(int n, const std::string& what) : std::runtime_error(what), number(n) {}
};

// Stops the work in progress rather than reporting a failure of one handler:
// the toolkit's dispatch lets it pass, so that it reaches whoever drives the
// windows (a test, a scenario). Not a std::exception on purpose.
struct Interrupt {
    std::string message;
    const char* what() const noexcept { return message.c_str(); }
};

// A modal window waits for input that nothing will give: no pending event, no
// timer and no script line is left.
struct ModalStalled : Interrupt {};

}  // namespace velmora::ui
