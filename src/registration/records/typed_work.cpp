// Work typed into a record is given up only by the person's word: "Baigti",
// "Naujas" unticked and a listed row copied over it ask first.

#include <string>

#include "common/close_question.h"
#include "common/combo_list_helpers.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

bool frm_reg_Registras::Ivestas_darbas() const {
    if (record_values.Naujas_irasas_tf) return Iraso_vaizdas() != record_values.Tuscias_irasas;
    return record_values.Redagavimas_tf && Iraso_vaizdas() != record_values.Redaguojamas_irasas;
}

// After a save another clerk's change refused, the clerk was told that
// "Baigti" shows the stored record: it does so without asking.
bool frm_reg_Registras::Baigimo_klausimas() {
    if (record_values.Pasenes_irasas_tf || !Ivestas_darbas()) return true;
    return Uzdarymo_klausimas([this] { return m_Issaugoti_Click(); }, [] {});
}

// A saved edit has left edit mode already; a saved new record goes on in new
// mode, which "Baigti" then ends.
void frm_reg_Registras::m_Atsaukti_paspaudimas() {
    if (Baigimo_klausimas() && (record_values.Naujas_irasas_tf || record_values.Redagavimas_tf))
        m_Atsaukti_Click();
}

// A clerk starts a record from a similar one. "Taip" saves the record typed
// and copies the row into the next one (when the saved record's page still
// lists it), "Ne" copies it over the typing, "Atšaukti" keeps the typing.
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

void frm_reg_Registras::Eilutes_kopijavimas() {
    if (Iraso_vaizdas() != record_values.Nukopijuotas_irasas) {
        const ui::ListItem* clicked = lv_Sarasas.SelectedItem();
        const int key = Rakto_stulpelis_l - 1;
        const std::string id = clicked && key >= 0 ? clicked->SubItems(key) : std::string();
        bool saved = false;
        if (!Uzdarymo_klausimas([&] { return saved = m_Issaugoti_Click(); }, [] {})) return;
        if (saved && !Paspaustos_eilutes_rodymas(id)) return;
    }
    lv_Sarasas_Click();
    record_values.Nukopijuotas_irasas = Iraso_vaizdas();
}

}  // namespace velmora
