/*
 * Gives the per-kind field checks their shared steps. Failures show an error box and answer false,
 * so a step can simply return the result. Values are copied into both the working row's cell and
 * the matching slot of Irasomos_reiksmes. Person tables become ID lists through the view's working
 * selection, which Ivestas_irasas borrows and puts back through Kept_selection.
 * Saraso_pasirinkimo_kopija turns a typed combo text that names no item into a registered
 * auxiliary-list entry, and refuses an unknown name on the employee list.
 */
#include "registration/records/field_checks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/combo_list_helpers.h"
#include "common/date_arithmetic.h"
#include "common/date_texts.h"
#include "common/error_box.h"
#include "data/auxiliary_lists.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"

namespace velmora::registration {

// Always false, so a step can end with `return Klaida(n);`.
bool Klaida(int Pranesimo_nr_l) {
    Klaidos_pranesimas(Pranesimo_nr_l);
    return false;
}

// A message number of 0 or more shows that numbered box. A negative one shows the refusal's own
// text instead.
bool Atsisakymas(const Refusal& refusal) {
    if (refusal.Pranesimas >= 0) return Klaida(refusal.Pranesimas);
    Klaidos_tekstas(refusal.Tekstas);
    return false;
}

// The index is cast to size_t, so Stulpelis_l is expected within 0..30 of the 31-slot values
// array.
void Laukelio_kopija(Field_check_view& w, int Stulpelis_l, const std::string& Tekstas_t) {
    w.Darbines_eilutes_langelis(Stulpelis_l) = Tekstas_t;
    w.Irasomos_reiksmes[static_cast<std::size_t>(Stulpelis_l)] = Tekstas_t;
}

// This overwrites the view's working selection. Only Ivestas_irasas restores it afterwards; other
// callers leave the selection as the list was made.
std::string Asmenu_ID_sarasas(Field_check_view& w, const Asmenu_lentele& Lentele) {
    w.Pasirinkimas = Lentele;
    // An empty table becomes one default Asmuo, so Pasirinktu_virsus_l, the index of the last
    // entry, is never below 0.
    if (w.Pasirinkimas.empty()) w.Pasirinkimas.assign(1, Asmuo{});
    w.Pasirinktu_virsus_l = static_cast<std::int32_t>(w.Pasirinkimas.size()) - 1;
    return w.ID_saraso_formavimas();
}

namespace {

// The IDs of a person ID list, its group marker left out.
std::vector<std::int32_t> list_ids(const std::string& list) {
    // A leading '-' is dropped before splitting. For example, "-3, 7" gives {3, 7}, and an
    // all-blank text gives no IDs.
    const std::string bare = !list.empty() && list[0] == '-' ? list.substr(1) : list;
    std::vector<std::int32_t> ids;
    if (text::trim(bare).empty()) return ids;
    // Each comma-separated piece is trimmed and read with leading_number. The last piece, with no
    // comma after it, runs to the end of the text.
    for (std::size_t from = 0;;) {
        const std::size_t at = bare.find(',', from);
        ids.push_back(
            leading_number(text::trim(bare.substr(from, at == std::string::npos ? at : at - from))));
        if (at == std::string::npos) return ids;
        from = at + 1;
    }
}

}  // namespace

// For example, "0" and "" give false, while "-4" (a group) gives true.
bool Asmuo_nurodytas(const std::string& ids) {
    const std::vector<std::int32_t> list = list_ids(ids);
    return std::any_of(list.begin(), list.end(), [](std::int32_t id) { return id != 0; });
}

namespace {

bool is_employee(const Field_check_view& w, std::int32_t id) {
    for (const auto& row : w.Darbuotoju_duomenys)
        if (value_to_long(row[0]) == id) return true;
    return false;
}

}  // namespace

// If no stored ID is a positive non-employee, ids comes back unchanged. Otherwise the list is
// rebuilt in stored order: each departed person is kept, other stored IDs are kept only if still
// chosen, and the rest of the chosen IDs are appended. For example, stored "4, 9, 12" with 9
// departed and ids "12, 15" gives "9, 12, 15". The rebuilt list carries no '-' group marker.
std::string Isejusieji_islieka(Field_check_view& w, int Stulpelis_l, const std::string& ids) {
    if (!w.Redagavimas_tf) return ids;
    const std::vector<std::int32_t> stored = list_ids(cell_text(w.Darbines_eilutes_langelis(Stulpelis_l)));
    const auto left = [&](std::int32_t id) { return id > 0 && !is_employee(w, id); };
    if (std::none_of(stored.begin(), stored.end(), left)) return ids;

    std::vector<std::int32_t> chosen = list_ids(ids);
    std::string out;
    const auto add = [&](std::int32_t id) { out += (out.empty() ? "" : ", ") + std::to_string(id); };
    for (const std::int32_t id : stored) {
        const auto at = std::find(chosen.begin(), chosen.end(), id);
        if (left(id)) {
            add(id);
        } else if (at != chosen.end()) {
            add(id);
            // Erasing the match stops an ID kept here from being added again by the trailing loop.
            chosen.erase(at);
        }
    }
    for (const std::int32_t id : chosen) add(id);
    return out;
}

void Datos_irasymas(ui::TextBox& Laukelis_ob, bool Siandien_jei_tuscia_tf) {
    Laukelis_ob.Text(Datos_tikrinimas(Laukelis_ob.Text(), false, false, Siandien_jei_tuscia_tf));
}

void Numerio_kopija(Field_check_view& w) {
    const std::string numeris = w.Numerio_formavimas(true);
    w.Darbines_eilutes_langelis(3) = numeris;
    // For example, "A-15" puts "A-15" in column 3 and only the part after the dash, through
    // Tekstas_po_bruksnelio, in slot 3.
    w.Irasomos_reiksmes[3] = Tekstas_po_bruksnelio(numeris);
}

bool Saraso_pasirinkimo_kopija(Field_check_view& w, ui::ComboBox& Laukelis_ob, std::int32_t Sarasas_l,
                               int Stulpelis_l, bool Kaip_irasyta_tf, bool Blokuoti_ivykius_tf,
                               const Refusal* refused) {
    auto& m = module_values();
    auto& r = registration_values();
    const auto slot = static_cast<std::size_t>(Stulpelis_l);
    // The typed text is read before Saraso_lauko_irasymas may change the combo, so the typed-list
    // rule can put back exactly what was typed.
    const std::string typed = Laukelis_ob.Text();
    w.Saraso_lauko_irasymas(Laukelis_ob, Stulpelis_l, w.Darbine_eilute_l, false, Blokuoti_ivykius_tf, false);
    if (Kaip_irasyta_tf) w.Darbines_eilutes_langelis(Stulpelis_l) = typed;
    // Either an item was chosen or the box is blank: the copy already made stands.
    if (Laukelis_ob.ListIndex() >= 0 || text::trim(Laukelis_ob.Text()).empty()) return true;

    // A typed text that names no item.
    if (Sarasas_l == kDarbuotoju_sarasas)
        return refused ? Atsisakymas(*refused) : Klaida(kNepasirinktas_darbuotojas);
    std::int32_t id = 0;
    // A project text is never registered. Its slot gets 0, and its column is cleared unless
    // Kaip_irasyta_tf keeps the typed text.
    if (Sarasas_l != kProjektu_sarasas) {
        Laukelio_pirma_didzioji(Laukelis_ob);
        id = Pagalbines_registracija_VB(Laukelis_ob.Text(), w.Saraso_ID_l, Sarasas_l, m.mImones_ID, 0, false);
        // Not registered: the executor has told why; nothing is stored in its place.
        if (id <= 0) return false;
        // The new ID is kept per list in mPagalbines_ID, indexed by Sarasas_l.
        r.mPagalbines_ID[static_cast<std::size_t>(Sarasas_l)] = id;
    }
    w.Irasomos_reiksmes[slot] = id;
    // The listing shows the item as registered (its first letter capitalised).
    if (id > 0 || !Kaip_irasyta_tf)
        w.Darbines_eilutes_langelis(Stulpelis_l) = id > 0 ? Laukelis_ob.Text() : std::string();
    return true;
}

namespace {

// An empty text returns a default Typed_choice and skips the index lookup.
Typed_choice choice(const ui::ComboBox& combo) {
    Typed_choice c{combo.Text()};
    if (c.Tekstas.empty()) return c;
    // As the copy takes it (Saraso_lauko_irasymas): the item chosen, else
    // the one whose text was typed.
    const int index = combo.ListIndex() >= 0 ? combo.ListIndex() : Teksto_indeksas(combo, c.Tekstas);
    c.Sarase = index >= 0;
    if (c.Sarase) c.ID = combo.ItemData(index);
    return c;
}

// The working selection the ID lists are made in, put back when a reading is done.
struct Kept_selection {
    Field_check_view& w;
    Asmenu_lentele Pasirinkimas;
    std::int32_t Pasirinktu_virsus_l;
    std::string Laisvi_vardai_t;
    explicit Kept_selection(Field_check_view& view)
        : w(view),
          Pasirinkimas(view.Pasirinkimas),
          Pasirinktu_virsus_l(view.Pasirinktu_virsus_l),
          Laisvi_vardai_t(view.Laisvi_vardai_t) {}
    ~Kept_selection() {
        w.Pasirinkimas = std::move(Pasirinkimas);
        w.Pasirinktu_virsus_l = Pasirinktu_virsus_l;
        w.Laisvi_vardai_t = std::move(Laisvi_vardai_t);
    }
    Kept_selection(const Kept_selection&) = delete;
    Kept_selection& operator=(const Kept_selection&) = delete;
};

constexpr int kNaudotoju_stulpelis = 9;  // kind 39: the users' column

}  // namespace

// Naujieji_metai is asked about the current year from settings::today().
Typed_entry Ivestas_irasas(Field_check_view& w) {
    const Entry_controls& c = w.controls;
    Typed_entry t;
    t.t_Data_nuo_0 = c.t_Data_nuo(0).Text();
    t.b_Metai = c.b_Metai.Text();
    t.Naujieji_metai = w.Naujieji_metai(settings::today().year);
    t.Laisvas_numeris = w.Laisvas_numeris_tf;
    t.t_Iraso_numeris = c.t_Iraso_numeris.Text();
    t.t_Laisvas_indeksas = c.t_Laisvas_indeksas.Text();
    t.v_Laisva_forma = c.v_Laisva_forma.Value() != 0;
    t.t_Antraste = c.t_Antraste.Text();
    t.b_Antraste = choice(c.b_Antraste);
    t.b_Atostogu_rusis = choice(c.b_Atostogu_rusis);
    t.b_Darbuotojas_0 = choice(c.b_Darbuotojas(0));
    t.b_Darbuotojas_1 = choice(c.b_Darbuotojas(1));
    t.b_Imone_7 = choice(c.b_Imone(7));
    t.b_Imone_32 = choice(c.b_Imone(32));
    t.b_Marke = choice(c.b_Marke);
    t.b_Pastabos = choice(c.b_Pastabos);
    t.b_Priedas_1 = choice(c.b_Priedas(1));
    t.b_Priedas_2 = choice(c.b_Priedas(2));
    t.b_Priedas_38 = choice(c.b_Priedas(38));
    t.b_Projektas_2 = choice(c.b_Projektas(2));
    t.b_Projektas_7 = choice(c.b_Projektas(7));
    t.b_Projektas_8 = choice(c.b_Projektas(8));
    t.b_Pagaminta = c.b_Pagaminta.Text();
    t.t_Numeris_7 = c.t_Numeris(7).Text();
    t.t_Numeris_32 = c.t_Numeris(32).Text();
    t.t_Numeris_40 = c.t_Numeris(40).Text();
    t.t_Registracijos_numeris = c.t_Registracijos_numeris.Text();
    t.t_Savininkas = c.t_Savininkas.Text();
    t.t_Data_7 = c.t_Data(7).Text();
    t.t_Data_iki_10 = c.t_Data_iki(10).Text();
    t.t_Data_iki_32 = c.t_Data_iki(32).Text();
    t.v_Data = c.v_Data.Value() > 0;
    t.t_Data_nuo_39 = c.t_Data_nuo(39).Text();
    t.t_Data_nuo_40 = c.t_Data_nuo(40).Text();
    t.t_Data_iki_40 = c.t_Data_iki(40).Text();
    t.b_Imone_8 = choice(c.b_Imone(8));
    t.b_Imone_8_keiciamas = c.b_Imone(8).Enabled();
    t.v_Darbuotojas = c.v_Darbuotojas.Value() > 0;
    t.v_Atostogaujantis = c.v_Atostogaujantis.Caption();
    t.b_Darbuotojas_2 = c.b_Darbuotojas(2).Text();
    t.t_Data_1 = c.t_Data(1).Text();
    t.t_Data_60 = c.t_Data(60).Text();
    t.t_Data_iki_60 = c.t_Data_iki(60).Text();

    // The people of Asmenys_1 as the save lists them.
    const Kept_selection kept(w);
    const std::string ids = Asmenu_ID_sarasas(w, w.Asmenys_1);
    // The same ID list feeds both Atostogaujantys and Igaliotieji.
    t.Atostogaujantys = Asmuo_nurodytas(ids);
    // A holder typed as a free name counts in the names, not in the IDs.
    t.Igaliotieji = Asmuo_nurodytas(ids) || !text::trim(w.Laisvi_vardai_t).empty();
    // The users' check counts people still stored in column 9 who have left, because
    // Isejusieji_islieka puts them back into the list.
    t.Naudotojai = Asmuo_nurodytas(Isejusieji_islieka(w, kNaudotoju_stulpelis, ids));
    return t;
}

}  // namespace velmora::registration
