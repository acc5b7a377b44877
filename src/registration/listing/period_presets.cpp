// The period presets of filter mode: nine ready-made periods around today
// written into the two date boxes. Weeks start on Monday.

#include "common/combo_list_helpers.h"
#include "common/date_arithmetic.h"
#include "common/date_texts.h"
#include "data/module_values.h"
#include "platform/settings/clock.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

enum Periodas {
    kTuscias = 0,
    kSiandien = 1,
    kVakar_ir_siandien = 2,
    kVakar = 3,
    kSi_savaite = 4,
    kSis_menuo = 5,
    kPraejusi_savaite = 6,
    kPraejes_menuo = 7,
    kPraejusi_ir_si_savaite = 8,
    kPraejes_ir_sis_menuo = 9,
};

DateTime first_of_month(const DateTime& d) {
    return DateTime{d.year, d.month, 1};
}

}  // namespace

void frm_reg_Registras::Periodo_datos(std::int32_t Periodas_l) {
    if (Periodas_l <= kTuscias || Periodas_l > kPraejes_ir_sis_menuo) return;
    auto& m = module_values();
    m.mBlokuoti_ivykius = true;
    const DateTime today = settings::today();
    const int w = iso_weekday(today);
    const DateTime monday = add_days(today, -(w - 1));
    const DateTime last_monday = add_days(today, -(w + 6));
    const DateTime last_month = first_of_month(add_months(today, -1));

    DateTime from = today, to = today;
    switch (Periodas_l) {
        case kVakar_ir_siandien:
            from = add_days(today, -1);
            break;
        case kVakar:
            from = to = add_days(today, -1);
            break;
        case kSi_savaite:
            from = monday;
            break;
        case kSis_menuo:
            from = first_of_month(today);
            break;
        case kPraejusi_savaite:
            from = last_monday, to = add_days(last_monday, 6);
            break;
        case kPraejes_menuo:
            from = last_month, to = add_days(add_months(last_month, 1), -1);
            break;
        case kPraejusi_ir_si_savaite:
            from = last_monday;
            break;
        case kPraejes_ir_sis_menuo:
            from = last_month;
            break;
        default:
            break;
    }
    run_step("Periodo_datos", [&] {
        t_Data_nuo(0).Text(short_date_text(from));
        t_Data_iki(0).Text(short_date_text(to));
    });
    // Cleared, not restored: the handlers that run next rely on it (as the combo filler does).
    m.mBlokuoti_ivykius = false;
}

void frm_reg_Registras::b_Registro_periodas_Click() {
    const int i = b_Registro_periodas.ListIndex();
    Periodo_datos(i >= 0 ? b_Registro_periodas.ItemData(i) : 0);
    v_Iki.Value(ui::vbChecked);
}

// The period is picked, never typed: the keys that move between the periods,
// open the list and leave the box still work.
void frm_reg_Registras::b_Registro_periodas_KeyDown(int& KeyCode, int Shift) {
    Tik_parinkimo_klavisai(KeyCode, Shift);
}

void frm_reg_Registras::b_Registro_periodas_KeyPress(int& KeyAscii) {
    KeyAscii = 0;
}

}  // namespace velmora
