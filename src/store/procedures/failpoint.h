#pragma once
// A test's deterministic crash: with VELMORA_FAILPOINT=NAME#N in the
// environment, the process is killed (SIGKILL, nothing flushed or rolled
// back) right after the Nth completion of NAME, a procedure's name or
// "commit" (a client's transaction committed). Without the variable nothing
// happens. Crash tests reach each write boundary of an action so.

#include <string_view>

namespace velmora::store {

void failpoint(std::string_view boundary);

}  // namespace velmora::store
