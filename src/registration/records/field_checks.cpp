#include "registration/records/field_checks.h"

#include <algorithm>
#include <vector>

#include "common/combo_list_helpers.h"
#include "common/date_arithmetic.h"
#include "common/date_texts.h"
#include "common/error_box.h"
#include "data/auxiliary_lists.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "registration/records/number_text.h"
#include "registration/window_helpers.h"

namespace velmora::registration {

bool Klaida(int Pranesimo_nr_l) {
    Klaidos_pranesimas(Pranesimo_nr_l);
    return false;
}

void Laukelio_kopija(Field_check_view& w, int Stulpelis_l, const std::string& Tekstas_t) {
    w.Darbines_eilutes_langelis(Stulpelis_l) = Tekstas_t;
    w.Irasomos_reiksmes[static_cast<std::size_t>(Stulpelis_l)] = Tekstas_t;
}

std::string Asmenu_ID_sarasas(Field_check_view& w, const Asmenu_lentele& Lentele) {
    w.Pasirinkimas = Lentele;
    if (w.Pasirinkimas.empty()) w.Pasirinkimas.assign(1, Asmuo{});
    w.Pasirinktu_virsus_l = static_cast<std::int32_t>(w.Pasirinkimas.size()) - 1;
    return w.ID_saraso_formavimas();
}

namespace {

// The IDs of a person ID list, its group marker left out.
std::vector<std::int32_t> list_ids(const std::string& list) {
    const std::string bare = !list.empty() && list[0] == '-' ? list.substr(1) : list;
    std::vector<std::int32_t> ids;
    if (text::trim(bare).empty()) return ids;
    for (std::size_t from = 0;;) {
        const std::size_t at = bare.find(',', from);
        ids.push_back(
            leading_number(text::trim(bare.substr(from, at == std::string::npos ? at : at - from))));
        if (at == std::string::npos) return ids;
        from = at + 1;
    }
}

}  // namespace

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
            chosen.erase(at);
        }
    }
    for (const std::int32_t id : chosen) add(id);
    return out;
}

bool Datos_uzbaigimas(ui::TextBox& Laukelis_ob, bool Siandien_jei_tuscia_tf) {
    Laukelis_ob.Text(Datos_tikrinimas(Laukelis_ob.Text(), true, false, Siandien_jei_tuscia_tf));
    return !module_values().mDatos_klaida;
}

bool Registracijos_datos_patikra(Field_check_view& w, bool Be_metu_tf, bool Tikra_data_tf) {
    ui::TextBox& box = w.controls.t_Data_nuo(0);
    if (!Datos_uzbaigimas(box, true)) return false;
    const std::string data = box.Text();
    if (data.empty() || (Tikra_data_tf && !date_of_text(data))) return Klaida(kTuscia_data);
    const std::string metai = text::trim(w.controls.b_Metai.Text());
    if (!(Be_metu_tf && metai.empty())) {
        double year = 0;
        // A series over midnight goes on into the New Year: its first save
        // lists that year.
        const std::int32_t datos_metai = leading_number(text::left(data, 4));
        if ((!parse_number(metai, year) || datos_metai != year) && !w.Naujieji_metai(datos_metai))
            return Klaida(kKiti_metai);
    }
    Laukelio_kopija(w, 2, data);
    return true;
}

bool Numerio_patikra(Field_check_view& w) {
    if (!w.Laisvas_numeris_tf && leading_number(text::trim(w.controls.t_Iraso_numeris.Text())) == 0)
        return w.Tuscias_numeris();
    const std::string numeris = w.Numerio_formavimas(true);
    w.Darbines_eilutes_langelis(3) = numeris;
    w.Irasomos_reiksmes[3] = Tekstas_po_bruksnelio(numeris);
    return true;
}

bool Saraso_pasirinkimo_kopija(Field_check_view& w, ui::ComboBox& Laukelis_ob, std::int32_t Sarasas_l,
                               int Stulpelis_l, bool Kaip_irasyta_tf, bool Blokuoti_ivykius_tf) {
    auto& m = module_values();
    auto& r = registration_values();
    const auto slot = static_cast<std::size_t>(Stulpelis_l);
    const std::string typed = Laukelis_ob.Text();
    w.Saraso_lauko_irasymas(Laukelis_ob, Stulpelis_l, w.Darbine_eilute_l, false, Blokuoti_ivykius_tf, false);
    if (Kaip_irasyta_tf) w.Darbines_eilutes_langelis(Stulpelis_l) = typed;
    if (Laukelis_ob.ListIndex() >= 0 || text::trim(Laukelis_ob.Text()).empty()) return true;

    // A typed text that names no item.
    if (Sarasas_l == kDarbuotoju_sarasas) return Klaida(kNepasirinktas_darbuotojas);
    std::int32_t id = 0;
    if (Sarasas_l != kProjektu_sarasas) {
        Laukelio_pirma_didzioji(Laukelis_ob);
        id = Pagalbines_registracija_VB(Laukelis_ob.Text(), w.Saraso_ID_l, Sarasas_l, m.mImones_ID, 0, false);
        // Not registered: the executor has told why; nothing is stored in its place.
        if (id <= 0) return false;
        r.mPagalbines_ID[static_cast<std::size_t>(Sarasas_l)] = id;
    }
    w.Irasomos_reiksmes[slot] = id;
    // The listing shows the item as registered (its first letter capitalised).
    if (id > 0 || !Kaip_irasyta_tf)
        w.Darbines_eilutes_langelis(Stulpelis_l) = id > 0 ? Laukelis_ob.Text() : std::string();
    return true;
}

}  // namespace velmora::registration
