#include "common/message_catalogue.h"

#include <string>

#include "common/message_texts.h"
#include "data/executors.h"
#include "data/module_values.h"

namespace velmora {

namespace {

std::string store_failure_text(StoreFailure failure) {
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
    return savi_pranesimai::kDuomenu_bazes_klaida;
}

const bool registered = set_store_failure_texts(store_failure_text);

}  // namespace

static_assert(kPranesimu_kiekis <= kPranesimu_skaicius);

void Pranesimu_inicializacija() {
    auto& m = module_values();
    const auto& texts = Pranesimu_katalogas();
    for (int n = 0; n < kPranesimu_kiekis; ++n) m.mPranesimu_tekstai[n] = texts[n];
    for (const auto& kind : Stulpeliu_katalogas()) {
        auto& row = m.mStulpeliu_antrastes.at(kind.Registro_tipas);
        for (std::size_t column = 1; column <= kind.antrastes.size(); ++column)
            row.at(column) = kind.antrastes[column - 1];
    }
}

}  // namespace velmora
