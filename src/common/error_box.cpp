#include "common/error_box.h"

#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "platform/ui/message_box.h"

namespace velmora {

namespace {}  // namespace

void Klaidos_pranesimas(int Pranesimo_nr_l, const std::string& Papildomas_t) {
    const std::string ivadas = Papildomas_t.empty() ? "" : Pranesimas(kIvadas) + Papildomas_t + "\n\n";
    for (int i = 0; i < 3; ++i) ui::beep();
    const std::string tekstas = Pranesimas(Pranesimo_nr_l);
    if (tekstas.empty()) return;  // nothing to show
    ui::message_box({ivadas + tekstas + " !!!", ui::Buttons::Ok, ui::Icon::Critical, 1, Pranesimas(kKlaida)});
}

}  // namespace velmora
