#include "data/running_import.h"

#include <string>
#include <utility>
#include <vector>

#include "data/data_values.h"
#include "data/executors.h"
#include "data/procedure_call.h"

namespace velmora {

namespace {

// Notes whose end the store did not take (a full disk), to be ended at the
// next chance; each with its store, whose IDs another store does not share.
using Unended = std::pair<std::string, std::int32_t>;
std::vector<Unended>& unended() {
    static std::vector<Unended> notes;
    return notes;
}

std::string this_store() {
    return ensure_mJungtis()->connection_string();
}

// True when the store took the end (the procedure answers once it did).
bool end_note(std::int32_t ID_l) {
    ProcedureCall call("prdok_Importo_pabaiga");
    call.add_integer("@ID_l", ID_l);
    const Variant answer = call.first_value();
    return !answer.is_empty() && !answer.is_null();
}

}  // namespace

void Nebaigtu_importu_pabaiga() {
    if (unended().empty()) return;
    std::vector<Unended> still;
    const std::string store = this_store();
    for (const Unended& note : unended())
        if (note.first != store || !end_note(note.second)) still.push_back(note);
    unended() = std::move(still);
}

Importo_zyma::Importo_zyma(std::int32_t Saraso_ID_l, std::int32_t Modifikatoriaus_ID_l) {
    Nebaigtu_importu_pabaiga();
    ProcedureCall call("prdok_Importo_pradzia");
    call.add_integer("@Saraso_ID_l", Saraso_ID_l);
    call.add_integer("@Modifikatoriaus_ID_l", Modifikatoriaus_ID_l);
    ID_l = call.first_long();
}

Importo_zyma::~Importo_zyma() {
    if (ID_l <= 0) return;
    // Whatever the import came to was told; a note left is no news to the clerk.
    store_failure_told_by_action();
    if (!end_note(ID_l)) unended().emplace_back(this_store(), ID_l);
}

void Importo_zyma::Pabaiga_kartu() const {
    if (ID_l > 0) end_note(ID_l);
}

}  // namespace velmora
