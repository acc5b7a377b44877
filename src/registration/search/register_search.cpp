// The search of filter mode: the period, the record-number criterion and the
// criteria of the register's kind are read from the entry controls (a
// criterion is empty while its all-values box is ticked), mapped onto the
// generic parameters of the register search and the hits listed. The
// criteria travel as bound values only; the wrapper makes them patterns.

#include <memory>
#include <optional>
#include <string>

#include "common/combo_list_helpers.h"
#include "common/date_arithmetic.h"
#include "common/date_texts.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/register_search.h"
#include "data/registration_values.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// The longest criterion a search takes, in characters: the store matches
// patterns of a bounded length, and no stored text is searched by more.
constexpr std::size_t kKriterijaus_ilgis = 10000;
constexpr const char* kPer_ilgas_kriterijus = "Per ilgas paieškos kriterijus: daugiausia 10000 simbolių";

bool criterion_too_long(const Registro_paieskos_argumentai& a) {
    for (const std::string* t : {&a.Indeksas_t100,
                                 &a.Antraste_t250,
                                 &a.Priedas_t255,
                                 &a.Rengejas_t255,
                                 &a.Gavejas_t255,
                                 &a.Pastaba_t255,
                                 &a.Bylos_pavadinimas_t200,
                                 &a.Prasymo_data_t12,
                                 &a.Data_nuo2_t12,
                                 &a.Data_iki2_t12,
                                 &a.Kalendorine_trukme_t5,
                                 &a.Darbo_trukme_t5,
                                 &a.Nedarbingumo_numeris_t200,
                                 &a.Laisvas_irasas_t,
                                 &a.Laisvas_irasas2_t,
                                 &a.Sodra_t,
                                 &a.DS_nutraukimo_pagrindas_t,
                                 &a.DS_salygos_t,
                                 &a.DS_isipareigojimai_t,
                                 &a.Pasirasymo_data_d,
                                 &a.Antras_egz_gautas_d})
        if (text::length(*t) > kKriterijaus_ilgis) return true;
    return false;
}

void nieko_nerasta() {
    ui::message_box({Pranesimas(kNieko_nerasta), ui::Buttons::Ok, ui::Icon::None, 1, std::nullopt});
}

// Clears its flag however the search ends.
struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

// The criteria of the window's controls for the current kind.
class Criteria {
  public:
    explicit Criteria(frm_reg_Registras& w) : w_(w) {}

    // A box that does not exist counts as ticked: no criterion.
    bool all(int box) const { return !w_.v_Viskas.exists(box) || w_.v_Viskas(box).Value() > 0; }
    std::string of(int box, const ui::EditBox& control) const {
        return all(box) ? std::string() : control.Text();
    }
    // A date criterion completed from today, with "_" for missing parts. An
    // emptied date box is no criterion, as every other emptied box: the
    // clerk asked for no date, not for today's.
    std::string completed(int box, const ui::EditBox& control) const {
        if (all(box) || text::trim(control.Text()).empty()) return {};
        return Datos_tikrinimas(control.Text(), false, true, false);
    }
    // A person slot: the chosen item's ID, "0" without a choice.
    static std::string slot(ui::ComboBox& combo) { return std::to_string(Pasirinkto_ID(combo)); }

    // N: the number, and the case index when its box is unticked.
    std::string number() const {
        std::string n = of(1, w_.t_Iraso_numeris);
        if (!all(45)) n += "-" + w_.b_Bylos_numeris.Text();
        return n;
    }
    // Kind 39's free number without its leading "39-".
    std::string number39() const {
        if (all(1)) return {};
        const std::string n = w_.t_Laisvas_indeksas.Text();
        return text::length(n) > 3 && text::left(n, 3) == "39-" ? text::mid(n, 4) : n;
    }

  private:
    frm_reg_Registras& w_;
};

std::string first_word(const std::string& caption) {
    const std::vector<std::string> words = text::split(text::trim(caption), " ");
    return words.empty() ? std::string() : words.front();
}

// Steps 4 and 5: the person slots and the criteria of the kind.
void fill_criteria(frm_reg_Registras& w, const Criteria& c, Registro_paieskos_argumentai& a) {
    const auto& m = module_values();
    const std::int32_t k = m.mRegistro_tipas;
    a.Imones_ID_l = m.mImones_ID;
    if (k != 32 && k != 39) a.Indeksas_t100 = c.number();
    switch (k) {
        case 1:
            a.Antraste_t250 = c.of(3, w.t_Antraste);
            a.Priedas_t255 = c.of(9, w.b_Priedas(1));
            a.Pastaba_t255 = c.of(7, w.b_Pastabos);
            if (!c.all(11)) a.Laisvas_irasas_t = Criteria::slot(w.b_Darbuotojas(1));
            if (!c.all(10)) a.Laisvas_irasas2_t = Criteria::slot(w.b_Darbuotojas(0));
            break;
        case 2:
        case 3:
            a.Antraste_t250 = c.of(3, w.t_Antraste);
            a.Priedas_t255 = c.of(40, w.b_Priedas(2));
            if (k == 2) a.Pastaba_t255 = c.of(42, w.b_Projektas(2));
            if (!c.all(7)) a.Laisvas_irasas_t = Criteria::slot(w.b_Darbuotojas(1));
            if (!c.all(41)) a.Laisvas_irasas2_t = Criteria::slot(w.b_Darbuotojas(0));
            break;
        case 4:
            a.Rengejas_t255 = c.of(12, w.b_Atostogu_rusis);
            a.Prasymo_data_t12 = c.completed(14, w.t_Data(4));
            a.Data_nuo2_t12 = c.completed(15, w.t_Data_nuo(4));
            a.Data_iki2_t12 = c.completed(15, w.t_Data_iki(4));
            a.Kalendorine_trukme_t5 = c.of(16, w.t_Trukme(4));
            a.Darbo_trukme_t5 = c.of(16, w.t_Trukme(0));
            if (!c.all(13)) a.Laisvas_irasas2_t = Criteria::slot(w.b_Darbuotojas(0));
            break;
        case 7:
            a.Antraste_t250 = c.of(3, w.t_Antraste);
            a.Priedas_t255 = c.of(18, w.b_Rezoliucija);
            a.Rengejas_t255 = c.of(17, w.b_Imone(7));
            a.Prasymo_data_t12 = c.of(6, w.t_Data(7));
            a.Nedarbingumo_numeris_t200 = c.of(8, w.t_Numeris(7));
            a.Laisvas_irasas_t = c.of(43, w.b_Projektas(7));
            if (!c.all(7)) {
                if (w.v_Tik_vardai.Value() == ui::vbChecked)
                    a.Pastaba_t255 = w.t_Supazindinti.Text();
                else
                    a.Laisvas_irasas2_t = Criteria::slot(w.b_Darbuotojas(1));
            }
            break;
        case 8:
            a.Antraste_t250 = c.of(3, w.t_Antraste);
            a.Gavejas_t255 = c.of(19, w.b_Imone(8));
            if (!c.all(21)) a.Nedarbingumo_numeris_t200 = Criteria::slot(w.b_Issiuntimo_budas);
            a.Gavejas_darbuotojas_tf = !c.all(19) && w.v_Darbuotojas.Value() == ui::vbChecked;
            a.Laisvas_irasas_t = c.of(44, w.b_Projektas(8));
            if (!c.all(20)) a.Laisvas_irasas2_t = Criteria::slot(w.b_Darbuotojas(0));
            // A negative company: the recipient is not a criterion.
            if (c.all(19)) a.Imones_ID_l = -m.mImones_ID;
            break;
        case 10:
            a.Antraste_t250 = c.of(3, w.t_Antraste);
            a.Pastaba_t255 = c.of(7, w.b_Pastabos);
            a.Data_iki2_t12 = c.of(23, w.t_Data_iki(10));
            if (!c.all(22)) {
                if (!w.m_Igaliotas.Caption().empty()) {
                    a.Nedarbingumo_numeris_t200 = Criteria::slot(w.b_Darbuotojas(0));
                    a.Laisvas_irasas2_t = "%" + first_word(w.m_Igaliotas.Caption()) + "%";
                }
                if (!w.t_Gavejas_laisvai.Text().empty())
                    a.Laisvas_irasas_t = "%" + text::lower(w.t_Gavejas_laisvai.Text()) + "%";
            }
            break;
        case 32:
            a.Indeksas_t100 = c.of(25, w.t_Numeris(32));
            a.Antraste_t250 = c.of(3, w.t_Antraste);
            a.Priedas_t255 = c.of(24, w.b_Imone(32));
            a.Pastaba_t255 = c.of(7, w.b_Pastabos);
            a.Nedarbingumo_numeris_t200 = c.of(26, w.t_Data_iki(32));
            break;
        case 38:
            a.Antraste_t250 = c.of(3, w.t_Antraste);
            a.Priedas_t255 = c.of(27, w.b_Priedas(38));
            a.Pastaba_t255 = c.of(7, w.b_Pastabos);
            break;
        case 39:
            a.Indeksas_t100 = c.number39();
            if (!c.all(30)) {
                a.Laisvas_irasas2_t = Criteria::slot(w.b_Darbuotojas(0));
                // The user's name shows as the owner unless an owner is a
                // criterion of its own: a typed owner is never overwritten.
                if (c.all(31) || w.t_Savininkas.Text().empty())
                    run_step("m_Paieska_Click: owner",
                             [&] { w.t_Savininkas.Text(w.b_Darbuotojas(0).Text()); });
            }
            a.Antraste_t250 = c.of(28, w.b_Marke);
            a.Rengejas_t255 = c.of(38, w.b_Pagaminta);
            a.Gavejas_t255 = a.Rengejas_t255;
            a.Prasymo_data_t12 = c.of(32, w.t_Data_nuo(39));
            a.Nedarbingumo_numeris_t200 = c.of(29, w.t_Registracijos_numeris);
            a.Laisvas_irasas_t = c.of(31, w.t_Savininkas);
            break;
        case 40:
            a.Antraste_t250 = c.of(33, w.b_Darbuotojas(0));
            a.Priedas_t255 = c.of(34, w.b_Darbuotojas(1));
            a.Pastaba_t255 = c.of(7, w.b_Pastabos);
            a.Data_nuo2_t12 = c.completed(36, w.t_Data_nuo(40));
            a.Data_iki2_t12 = c.completed(36, w.t_Data_iki(40));
            a.Nedarbingumo_numeris_t200 = c.of(35, w.t_Numeris(40));
            break;
        case 44:
            a.Antraste_t250 = c.of(3, w.t_Antraste);
            a.Priedas_t255 = c.of(40, w.b_Priedas(2));
            a.Pastaba_t255 = c.of(7, w.b_Pastabos);
            if (!c.all(41)) a.Laisvas_irasas2_t = Criteria::slot(w.b_Darbuotojas(0));
            break;
        case 60:
            // Every box offered for the kind is read: the employee by name,
            // the contract's dates and texts in the parameters that carry them.
            a.Antraste_t250 = c.of(53, w.t_Antraste);
            a.Pastaba_t255 = c.of(7, w.b_Pastabos);
            a.Laisvas_irasas2_t = c.of(8, w.b_Darbuotojas(2));
            a.Laisvas_irasas_t = c.of(46, w.t_AK_GD);
            a.Prasymo_data_t12 = c.of(47, w.t_Data(60));
            a.Sodra_t = c.of(48, w.t_Sodra);
            a.Data_iki2_t12 = c.of(49, w.t_Data_iki(60));
            a.DS_nutraukimo_pagrindas_t = c.of(50, w.b_Pagrindas);
            a.Antras_egz_gautas_d = c.of(51, w.t_Data_nuo(60));
            a.Data_nuo2_t12 = c.of(52, w.t_Data(1));
            break;
        default:
            break;
    }
}

}  // namespace

// A press while a search runs (it yields to window events) is ignored.
void frm_reg_Registras::m_Paieska_Click() {
    if (Paieska_vyksta_tf) return;
    const Running running(Paieska_vyksta_tf);
    const auto& m = module_values();
    auto& r = registration_values();
    auto& result = data_values().mRinkinys;

    const Criteria c(*this);
    std::optional<DateTime> from, to;
    if (c.all(0)) {
        const std::string& sep = m.mDatos_skirtukas;
        from = date_of_text(Pasirinkti_metai_t + sep + "01" + sep + "01");
        to = date_of_text(Pasirinkti_metai_t + sep + "12" + sep + "31");
    } else {
        from = date_of_text(t_Data_nuo(0).Text());
        to = v_Iki.Value() == ui::vbChecked ? date_of_text(t_Data_iki(0).Text()) : from;
    }

    Registro_paieskos_argumentai a;
    a.Saraso_ID_l = Saraso_ID_l;
    a.Paieska_tf = true;
    fill_criteria(*this, c, a);
    // Refused before anything changes: the listing and the typed criteria stay.
    if (criterion_too_long(a)) {
        ui::MsgBox(kPer_ilgas_kriterijus, ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    run_step("m_Paieska_Click: lv_Sarasas", [&] { lv_Sarasas.ListItems().Clear(); });
    Puslapiavimo_paruosimas(false);

    Paieskos_rezultatas_tf = false;
    bool rows = false;
    if (from && to) {
        a.Data_nuo_t12 = *from;
        a.Data_iki_t12 = *to;
        rows = Registro_paieska(a);
    }
    const std::shared_ptr<ado::Recordset> found = rows ? result : nullptr;
    std::int32_t n = found ? found->record_count() : -1;
    if (n > 0) {
        Paieskos_pozymiai.assign(static_cast<std::size_t>(n) + 1, false);
        n = Paieskos_rezultatu_zymejimas();
    }
    if (found && result != found) {
        // A listing loaded while the walk yielded to window events stays.
    } else if (n < 1) {
        // A search without hits may leave its result closed already.
        run_step("m_Paieska_Click: result", [&] {
            if (result && result->is_open()) result->close();
        });
        result.reset();
        // The list is empty: no row of an earlier listing may come back (by a
        // sort, a page). The criteria stay for the next try.
        Registro_rinkinys.reset();
        Eiluciu_kiekis_l = 0;
        r.mPuslapiu_kiekis = 0;
        nieko_nerasta();
    } else {
        Puslapiu_paruosimas(n);
        // Only a listed result counts: leaving filter mode keeps it listed.
        Paieskos_rezultatas_tf = true;
    }
    run_step("m_Paieska_Click: Tik vardai", [&] { v_Tik_vardai.Value(ui::vbUnchecked); });
}

// The procedure applied the criteria: every row of its result is a hit.
std::int32_t frm_reg_Registras::Paieskos_rezultatu_zymejimas() {
    registration_values().mRegistro_ID = -1;
    run_step("Paieskos_rezultatu_zymejimas: lv_Sarasas", [&] { lv_Sarasas.ListItems().Clear(); });
    const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys;
    if (!rows || rows->record_count() < 0) return 0;
    std::int32_t count = 0;
    std::size_t position = 0;
    for (rows->move_first(); !rows->eof(); rows->move_next(), ++position) {
        if (position >= Paieskos_pozymiai.size()) Paieskos_pozymiai.resize(position + 1, false);
        Paieskos_pozymiai[position] = true;
        ++count;
        ui::DoEvents();
        // A listing loaded meanwhile closed or replaced this result.
        if (data_values().mRinkinys != rows || !rows->is_open()) break;
    }
    return count;
}

}  // namespace velmora
