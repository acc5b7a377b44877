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
#include "registration/entry_controls.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/search/search_criteria.h"
#include "registration/window_helpers.h"
#include "registration/window_routines.h"

namespace velmora {

namespace {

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

}  // namespace

registration::Search_criteria_view registration::search_criteria_view(frm_reg_Registras& w) {
    return {
        .controls = w.entry_controls,
    };
}

// A press while a search runs (it yields to window events) is ignored.
void frm_reg_Registras::m_Paieska_Click() {
    if (search_values.Paieska_vyksta_tf) return;
    const Running running(search_values.Paieska_vyksta_tf);
    const auto& m = module_values();
    auto& r = registration_values();
    auto& result = data_values().mRinkinys;

    const registration::Search_criteria_view view = registration::search_criteria_view(*this);
    const registration::Criteria c(view);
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
    registration::fill_criteria(c, a);
    // Refused before anything changes: the listing and the typed criteria stay.
    if (registration::criterion_too_long(a)) {
        ui::MsgBox(registration::kPer_ilgas_kriterijus, ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    run_step("m_Paieska_Click: lv_Sarasas", [&] { lv_Sarasas.ListItems().Clear(); });
    Puslapiavimo_paruosimas(false);

    search_values.Paieskos_rezultatas_tf = false;
    bool rows = false;
    if (from && to) {
        a.Data_nuo_t12 = *from;
        a.Data_iki_t12 = *to;
        Versiju_zymos_skaitymas();
        rows = Registro_paieska(a);
    }
    const std::shared_ptr<ado::Recordset> found = rows ? result : nullptr;
    std::int32_t n = found ? found->record_count() : -1;
    if (n > 0) {
        listing_values.Paieskos_pozymiai.assign(static_cast<std::size_t>(n) + 1, false);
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
        listing_values.Registro_rinkinys.reset();
        listing_values.Eiluciu_kiekis_l = 0;
        listing_values.built_order.reset();
        r.mPuslapiu_kiekis = 0;
        nieko_nerasta();
    } else {
        Puslapiu_paruosimas(n);
        // Only a listed result counts: leaving filter mode keeps it listed.
        search_values.Paieskos_rezultatas_tf = true;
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
        if (position >= listing_values.Paieskos_pozymiai.size())
            listing_values.Paieskos_pozymiai.resize(position + 1, false);
        listing_values.Paieskos_pozymiai[position] = true;
        ++count;
        ui::DoEvents();
        // A listing loaded meanwhile closed or replaced this result.
        if (data_values().mRinkinys != rows || !rows->is_open()) break;
    }
    return count;
}

}  // namespace velmora
