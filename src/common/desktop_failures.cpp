// A file handed to the desktop whose program then failed to start: the person
// hears of it with the box an opening that failed at once shows.

#include <string>

#include "common/error_box.h"
#include "common/message_numbers.h"
#include "platform/ui/desktop.h"

namespace velmora {

namespace {

const bool reported = [] {
    ui::set_open_failure_report([](const std::string&) { Klaidos_pranesimas(kFailo_nera); });
    return true;
}();

}  // namespace

}  // namespace velmora
