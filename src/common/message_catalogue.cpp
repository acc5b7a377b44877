/*
 * Copies the constant message and column-header tables into the module's arrays. At static
 * initialisation it also registers the texts shown for each kind of store failure. Those texts
 * lose their reference to the log when the failure's line did not reach the log.
 */
#include "common/message_catalogue.h"

#include <string>
#include <string_view>

#include "common/message_texts.h"
#include "data/executors.h"
#include "data/module_values.h"

namespace velmora {

namespace {

// A text without its words that send the person to the log, when the log
// could not take the failure's line (its disk full).
std::string without_log_note(std::string text) {
    // Each note is removed at its first occurrence only; a text holding neither note comes back
    // unchanged.
    for (const std::string_view note : {savi_pranesimai::kAprasas_zurnale, savi_pranesimai::kPatikra_zurnale})
        if (const std::size_t at = text.find(note); at != std::string::npos) text.erase(at, note.size());
    return text;
}

std::string failure_text(StoreFailure failure) {
    switch (failure) {
        case StoreFailure::Full:
            return savi_pranesimai::kDuomenu_baze_pilna;
        case StoreFailure::Lost:
            return savi_pranesimai::kDuomenu_bazes_failas_dingo;
        case StoreFailure::ReadOnly:
            return savi_pranesimai::kDuomenu_baze_tik_skaitoma;
        case StoreFailure::Damaged:
            return savi_pranesimai::kDuomenu_baze_sugadinta;
        case StoreFailure::KeyClash:
            return savi_pranesimai::kRaktas_uzimtas;
        case StoreFailure::Other:
            break;
    }
    // Other, and any value outside the named cases, gets the general store text.
    return savi_pranesimai::kDuomenu_bazes_klaida;
}

std::string store_failure_text(StoreFailure failure, bool logged) {
    return logged ? failure_text(failure) : without_log_note(failure_text(failure));
}

// The registration runs once at static initialisation; the flag is never read.
const bool registered = set_store_failure_texts(store_failure_text);

}  // namespace

static_assert(kPranesimu_kiekis <= kPranesimu_skaicius);

void Pranesimu_inicializacija() {
    auto& m = module_values();
    const auto& texts = Pranesimu_katalogas();
    // Only the first kPranesimu_kiekis texts are written, a count the static_assert keeps within
    // kPranesimu_skaicius.
    for (int n = 0; n < kPranesimu_kiekis; ++n) m.mPranesimu_tekstai[n] = texts[n];
    for (const auto& kind : Stulpeliu_katalogas()) {
        auto& row = m.mStulpeliu_antrastes.at(kind.Registro_tipas);
        // Header i of the table goes to column i+1, so column 0 stays empty.
        for (std::size_t column = 1; column <= kind.antrastes.size(); ++column)
            row.at(column) = kind.antrastes[column - 1];
    }
}

}  // namespace velmora
