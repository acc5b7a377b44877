#pragma once
// The person's actions as the windows count them (event_round, toolkit.h).

namespace velmora::ui {

// A call into the windows from outside any event (the host program's request
// on the person's behalf) begins an action of its own, as an event does.
void begin_event_round();

}  // namespace velmora::ui
