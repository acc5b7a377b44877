#pragma once
// One step of a routine that goes on past a failing step: the failure is
// logged for whoever debugs the system, never shown, and the next step runs.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/log/log.h"

namespace velmora {

template <class F>
void resume_next(std::string_view where, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        log::warning(std::string(where) + ": " + e.what());
    }
}

// The same for one step of a window's routine, the failure named by both.
template <class F>
void resume_next(std::string_view window, std::string_view what, F&& step) {
    resume_next(std::string(window) + " " + std::string(what), std::forward<F>(step));
}

}  // namespace velmora
