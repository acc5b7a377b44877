#pragma once
// The one marker of a routine that a later piece of work builds: it logs the
// call and gives the system's fallback value ("", 0, false, an empty value).

#include <string_view>
#include <type_traits>

#include "platform/log/log.h"

namespace velmora {

void report_not_built_yet(std::string_view name);

template <class T = void>
T not_built_yet(std::string_view name) {
    report_not_built_yet(name);
    if constexpr (!std::is_void_v<T>) return T{};
}

}  // namespace velmora
