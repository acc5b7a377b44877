#pragma once
// The person's actions as the windows count them (event_round, toolkit.h).

namespace velmora::ui {

// A call into the windows from outside any event (the host program's request
// on the person's behalf) is an action of its own, as an event is, for as
// long as it runs: the handlers it sets off (a window's loading and showing)
// belong to it, so that what fails in them is told once for the request.
class HostRequest {
  public:
    HostRequest();
    ~HostRequest();
    HostRequest(const HostRequest&) = delete;
    HostRequest& operator=(const HostRequest&) = delete;
};

}  // namespace velmora::ui
