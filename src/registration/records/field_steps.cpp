#include "registration/records/field_steps.h"

#include <string>

#include "common/message_numbers.h"
#include "data/start_up.h"
#include "platform/text/text.h"
#include "registration/records/field_checks.h"
#include "registration/window_helpers.h"

namespace velmora::registration {

namespace {

constexpr std::int32_t kImoniu_gavejai = 26;  // import lists that count the recipients' use
constexpr std::int32_t kDarbuotoju_gavejai = 17;

}  // namespace

bool Atostogaujantys_nurodyti(Field_check_view& w, const Refusal* refused) {
    // The working selection is left as the save leaves it.
    if (!text::trim(w.controls.v_Atostogaujantis.Caption()).empty()) Asmenu_ID_sarasas(w, w.Asmenys_1);
    return refused ? Atsisakymas(*refused) : true;
}

bool Atostogu_datos(Field_check_view& w) {
    return w.Atostogu_datu_patikra();  // it has shown its own box
}

bool Rezoliucija(Field_check_view& w) {
    if (w.controls.v_Nera(7).Value() == ui::vbChecked) {
        Laukelio_kopija(w, 8, "");
        return true;
    }
    return Saraso_pasirinkimo_kopija(w, w.controls.b_Rezoliucija, 7, 8, false);
}

bool Atsakingi_asmenys(Field_check_view& w) {
    std::string ids, names, stored;
    if (w.controls.v_Nera(0).Enabled()) {
        // "Nėra" takes off the people the clerk can see: a list of only people
        // who left is shown with it ticked.
        if (w.controls.v_Nera(0).Value() != ui::vbChecked) ids = Asmenu_ID_sarasas(w, w.Asmenys_2);
        ids = Isejusieji_islieka(w, 9, ids);
    } else {
        // The letter's people came with a names column (an import's), and the
        // clerk cannot change them here: they are written back as shown, the
        // employees among them and the names no employee has.
        ids = Isejusieji_islieka(w, 9, Asmenu_ID_sarasas(w, w.Asmenys_2));
        names = w.controls.m_Pastabos.Caption();
        // The column stays as it was where it names them (the display shows
        // it from its fifth character); a new record copied from the letter
        // has none of its own yet.
        stored = cell_text(w.Darbines_eilutes_langelis(18));
        const std::size_t prefix = text::length(kGaunamo_vardu_pradzia);
        if (ids.empty() && !names.empty() && text::mid(stored, prefix + 1) != names)
            stored = std::string(kGaunamo_vardu_pradzia) + names;
    }
    Laukelio_kopija(w, 9, ids);
    Laukelio_kopija(w, 14, names);
    Laukelio_kopija(w, 18, stored);
    return true;
}

bool Gavejas(Field_check_view& w, const Refusal* refused) {
    const std::int32_t tipas = w.controls.v_Darbuotojas.Value();
    w.Irasomos_reiksmes[4] = std::int32_t{0};
    w.Irasomos_reiksmes[5] = std::int32_t{0};
    w.Irasomos_reiksmes[6] = std::int32_t{tipas > 0 ? 1 : 0};
    ui::ComboBox& gavejas = w.controls.b_Imone(8);
    if (!gavejas.Enabled()) {
        // The record holds a list of recipients: it travels as it came.
        w.Irasomos_reiksmes[14] = cell_text(w.Darbines_eilutes_langelis(19));
        w.Irasomos_reiksmes[6] = std::int32_t{2};
        return true;
    }
    const int c = tipas > 0 ? 5 : 4;
    w.Darbines_eilutes_langelis(6) = tipas;
    w.Darbines_eilutes_langelis(4) = std::string();
    w.Darbines_eilutes_langelis(5) = std::string();
    if (!Saraso_pasirinkimo_kopija(w, gavejas, c == 5 ? kDarbuotoju_sarasas : kImoniu_gavejai, c, true, true,
                                   refused))
        return false;
    const std::int32_t id = leading_number(cell_text(w.Irasomos_reiksmes[static_cast<std::size_t>(c)]));
    if (id > 0)
        run_step("Gavejas: popularity",
                 [&] { Importo_populiarinimas(c == 5 ? kDarbuotoju_gavejai : kImoniu_gavejai, id); });
    return true;
}

bool Pastabu_darbuotojai(Field_check_view& w) {
    if (!w.controls.m_Darbuotojas(8).Enabled()) {
        w.Irasomos_reiksmes[18] = std::int32_t{0};
        w.Irasomos_reiksmes[13] = w.controls.m_Darbuotojas(8).Caption();
        return true;
    }
    const std::string ids = Isejusieji_islieka(w, 18, Asmenu_ID_sarasas(w, w.Asmenys_1));
    Laukelio_kopija(w, 18, ids);
    w.Darbines_eilutes_langelis(14) = cell_text(w.Darbines_eilutes_langelis(19)) + ":" + ids;
    w.Irasomos_reiksmes[13] = std::string();
    return true;
}

bool Igaliotieji(Field_check_view& w, const Refusal* refused) {
    const std::string ids = Asmenu_ID_sarasas(w, w.Asmenys_1);
    if (refused) return Atsisakymas(*refused);
    Laukelio_kopija(w, 4, ids);
    // The free holders' names: shown in column 12, written from slot 15.
    w.Darbines_eilutes_langelis(12) = w.Laisvi_vardai_t;
    w.Irasomos_reiksmes[15] = w.Laisvi_vardai_t;
    if (w.controls.v_Laisvas_irasas.Value() != ui::vbUnchecked)
        w.controls.v_Laisvas_irasas.Value(ui::vbUnchecked);
    return true;
}

bool Galiojimas(Field_check_view& w, const Refusal* refused) {
    ui::TextBox& box = w.controls.t_Data_iki(32);
    if (w.controls.v_Data.Value() > 0) Datos_irasymas(box, false);
    if (refused) return Atsisakymas(*refused);
    Laukelio_kopija(w, 6, box.Text());
    return true;
}

bool Paskolos_numeris(Field_check_view& w, const Refusal* refused) {
    if (refused) return w.Tuscias_numeris();
    Numerio_kopija(w);
    return true;
}

bool Laisvos_formos_pozymis(Field_check_view& w) {
    const std::int32_t pozymis = w.controls.v_Laisva_forma.Value() != 0 ? 1 : 0;
    w.Darbines_eilutes_langelis(13) = pozymis;
    w.Irasomos_reiksmes[13] = pozymis;
    return true;
}

bool Nedarbingumo_pradzia(Field_check_view& w, const Refusal* refused) {
    ui::TextBox& box = w.controls.t_Data_nuo(40);
    Datos_irasymas(box, true);
    // A start after the order's date is told once the start is copied.
    if (refused && refused->Pranesimas != kDatos_pries_nedarbinguma) return Atsisakymas(*refused);
    Laukelio_kopija(w, 6, box.Text());
    return refused ? Atsisakymas(*refused) : true;
}

bool Nedarbingumo_pabaiga(Field_check_view& w, const Refusal* refused) {
    // The window tells it as a warning and clears the duration.
    return refused ? w.Nedarbingumo_datu_tvarka() : true;
}

bool Pavaduojantis(Field_check_view& w, const Refusal* refused) {
    ui::ComboBox& pavaduojantis = w.controls.b_Darbuotojas(1);
    if (pavaduojantis.Text().empty()) {
        Laukelio_kopija(w, 8, "");
        return true;
    }
    if (!Saraso_pasirinkimo_kopija(w, pavaduojantis, kDarbuotoju_sarasas, 8, false, true, refused))
        return false;
    return refused ? Atsisakymas(*refused) : true;  // the same person twice
}

}  // namespace velmora::registration
