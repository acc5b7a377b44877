// Work typed into a record is given up only by the person's word: whether a
// record holds any, and the questions asked before "Baigti", "Naujas"
// unticked or a listed row copied over it gives it up.

#include <string>
#include <vector>

#include "common/close_question.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

// A new record holds work once it changed since it began and since a listed
// row was last copied into it: a row copied and left as it is (a clerk
// looking at it) is no typing, and its close would only register it twice.
bool frm_reg_Registras::Ivestas_darbas() const {
    if (record_values.Naujas_irasas_tf) {
        const std::vector<std::string> vaizdas = Iraso_vaizdas();
        return vaizdas != record_values.Tuscias_irasas && vaizdas != record_values.Nukopijuotas_irasas;
    }
    return record_values.Redagavimas_tf && Iraso_vaizdas() != record_values.Redaguojamas_irasas;
}

// After a save another clerk's change refused, the clerk was told that
// "Baigti" shows the stored record: it does so without asking.
bool frm_reg_Registras::Baigimo_klausimas() {
    if (record_values.Pasenes_irasas_tf || !Ivestas_darbas()) return true;
    return Uzdarymo_klausimas([this] { return m_Issaugoti_Click(); }, [] {});
}

// A clerk starts a record from a similar one: before the clicked row is
// copied over what was typed since the record began or was copied last, the
// clerk is asked. "Taip" saves the record typed and copies the row into the
// next one, "Ne" drops the typing (its files leave the server, as "Baigti"
// drops them) and copies the row, "Atšaukti" keeps the typing.
// True when the row is to be copied.
bool frm_reg_Registras::Kopijavimo_klausimas() {
    if (Iraso_vaizdas() == record_values.Nukopijuotas_irasas) return true;
    const ui::ListItem* clicked = lv_Sarasas.SelectedItem();
    const int key = Rakto_stulpelis_l - 1;
    const std::string id = clicked && key >= 0 ? clicked->SubItems(key) : std::string();
    bool saved = false;
    if (!Uzdarymo_klausimas([&] { return saved = m_Issaugoti_Click(); },
                            [this] { Neissaugotu_priedu_salinimas(); }))
        return false;
    return !saved || Paspaustos_eilutes_rodymas(id);
}

}  // namespace velmora
