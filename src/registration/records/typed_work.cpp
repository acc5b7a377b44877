// Work typed into a record is given up only by the person's word: whether a
// record holds any, and the questions asked before "Baigti", "Naujas"
// unticked or a listed row copied over it gives it up.

#include <string>
#include <vector>

#include "common/close_question.h"
#include "common/combo_list_helpers.h"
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

// The save showed its record's page: the row clicked is found again by its
// ID, on that page or, turned to, on its own, and selected.
bool frm_reg_Registras::Paspaustos_eilutes_rodymas(const std::string& id) {
    const int key = Rakto_stulpelis_l - 1;
    if (id.empty() || key < 0) return false;
    const auto on_page = [&] {
        const auto& items = lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i)
            if (items.Item(i).SubItems(key) == id) return i;
        return 0;
    };
    if (const int row = on_page()) {
        run_step("Eilutes_kopijavimas: row", [&] { Eilutes_parinkimas(lv_Sarasas, row); });
        return true;
    }
    const std::int32_t buffered = listing_values.Buferio_eilute(leading_number(id));
    return buffered > 0 && show_saved_in_order(buffered, true) && on_page() > 0;
}

// A clerk starts a record from a similar one: before the clicked row is
// copied over what was typed since the record began or was copied last, the
// clerk is asked. "Taip" saves the record typed and copies the row into the
// next one, "Ne" copies it over the typing, "Atšaukti" keeps the typing.
// True when the row is to be copied.
bool frm_reg_Registras::Kopijavimo_klausimas() {
    if (Iraso_vaizdas() == record_values.Nukopijuotas_irasas) return true;
    const ui::ListItem* clicked = lv_Sarasas.SelectedItem();
    const int key = Rakto_stulpelis_l - 1;
    const std::string id = clicked && key >= 0 ? clicked->SubItems(key) : std::string();
    bool saved = false;
    if (!Uzdarymo_klausimas([&] { return saved = m_Issaugoti_Click(); }, [] {})) return false;
    return !saved || Paspaustos_eilutes_rodymas(id);
}

}  // namespace velmora
