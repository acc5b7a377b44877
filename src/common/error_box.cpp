/*
 * Every variant of the error box goes through one local helper: the public calls differ only in
 * what comes before the catalogue text and what follows its " !!!".
 */
#include "common/error_box.h"

#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "platform/ui/message_box.h"

namespace velmora {

namespace {

void error_box(const std::string& ivadas, const std::string& tekstas, const std::string& pabaiga = "") {
    for (int i = 0; i < 3; ++i) ui::beep();
    // The beeps sound even for an empty text; only the box is skipped.
    if (tekstas.empty()) return;  // nothing to show
    ui::message_box({ivadas + tekstas + " !!!" + (pabaiga.empty() ? "" : "\n\n" + pabaiga), ui::Buttons::Ok,
                     ui::Icon::Critical, 1, Pranesimas(kKlaida)});
}

}  // namespace

void Klaidos_pranesimas(int Pranesimo_nr_l, const std::string& Papildomas_t) {
    // Text 114 and an empty line are added only when an extra text is given; without one there is
    // no intro.
    const std::string ivadas = Papildomas_t.empty() ? "" : Pranesimas(kIvadas) + Papildomas_t + "\n\n";
    error_box(ivadas, Pranesimas(Pranesimo_nr_l));
}

void Klaidos_pranesimas_ir(int Pranesimo_nr_l, const std::string& Pabaiga_t) {
    error_box("", Pranesimas(Pranesimo_nr_l), Pabaiga_t);
}

void Klaidos_tekstas(const std::string& Tekstas_t) {
    error_box("", Tekstas_t);
}

}  // namespace velmora
