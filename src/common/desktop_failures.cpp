#include "common/desktop_failures.h"

#include "common/error_box.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "platform/ui/desktop.h"

namespace velmora {

void Failas_neatidarytas(const std::filesystem::path& Vieta) {
    if (Vieta.empty())
        Klaidos_pranesimas(kFailo_nera);
    else
        Klaidos_pranesimas_ir(kFailo_nera, Pranesimas(kIssaugota_cia) + Vieta.string());
}

namespace {

// The failures known only later get the same box as those known at once.
const bool reported = [] {
    ui::set_open_failure_report([](const std::filesystem::path& file) { Failas_neatidarytas(file); });
    return true;
}();

}  // namespace

}  // namespace velmora
