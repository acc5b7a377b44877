#pragma once
// A test's deterministic crash: with VELMORA_FAILPOINT=NAME#N in the
// environment, the process is killed (SIGKILL, nothing flushed or rolled
// back) right after the Nth completion of NAME, a writing procedure's name
// or "commit" (a client's transaction committed). Without the variable nothing
// happens. Crash tests reach each write boundary of an action so.
//
// With VELMORA_FAILPOINT_TRACE=FILE every boundary reached is appended to
// FILE, one name a line: a test's dry run of an action lists the boundaries
// it then kills the action at, one by one.

#include <string_view>

namespace velmora::store {

void failpoint(std::string_view boundary);

}  // namespace velmora::store
