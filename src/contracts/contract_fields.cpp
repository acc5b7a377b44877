/*
 * Fills the shared contract field array, registration_values().mDS_laukai, from three sources: a
 * stored contract row, an employee's record and the defaults of a new contract. Each loader calls
 * a reader (DS_skaitymas, DS_darbuotojo_duomenu_skaitymas or DS_imones_duomenu_skaitymas) that
 * leaves its result in data_values().mRinkinys. The loader then copies columns into fixed slots
 * and closes that recordset. DS_ikelimas falls back to the defaults when no contract is read, and
 * calls the employee loader for a contract that has an employee; that call replaces the shared
 * recordset. The employee and defaults loaders run each field as its own resume_next step, while
 * DS_ikelimas stops at the first exception and logs it.
 */
#include "contracts/contract_fields.h"

#include <memory>

#include "common/date_texts.h"
#include "common/resume_next.h"
#include "common/window_methods.h"
#include "contracts/contract_editor.h"
#include "data/contract_values.h"
#include "data/contracts.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/ado/recordset.h"
#include "platform/settings/clock.h"

namespace velmora {

namespace {

Variant& slot(int n) {
    // at() is used, so an index past the array's end throws std::out_of_range instead of writing
    // outside it.
    return registration_values().mDS_laukai.at(static_cast<std::size_t>(n));
}

// Result columns under the Null rule: texts keep their type, IDs read as numbers.
Variant text_column(const ado::Recordset& rows, int n) {
    return Null_pakeitimas(1, rows.field(n));
}
Variant id_column(const ado::Recordset& rows, int n) {
    return Null_pakeitimas(0, rows.field(n));
}

// The label prefix tells which loader's field failed when resume_next reports and skips a step.
void step(const char* what, const std::function<void()>& f) {
    resume_next(std::string("DS laukai: ") + what, f);
}

}  // namespace

std::string DS_laukas_t(int Nr_l) {
    const Variant& v = slot(Nr_l);
    // A date is turned into short-date text, as the controls show it. Any other type goes through
    // value_to_text.
    if (v.type() == Variant::Type::Date) return short_date_text(v.to_date());
    return value_to_text(v);
}

std::int32_t DS_laukas_l(int Nr_l) {
    // The slot is read through its text form, so a slot holding a number and one holding the same
    // digits as text give the same result.
    return value_to_long(Null_pakeitimas(0, Variant(DS_laukas_t(Nr_l))));
}

void DS_ikelimas(std::int32_t DS_ID_l) {
    auto& c = contract_values();
    try {
        // A contract that cannot be read gets the new-contract defaults, and no slot is taken from
        // a row.
        if (!DS_skaitymas(DS_ID_l)) {
            DS_numatytosios_reiksmes();
            return;
        }
        // Kept: the employee loader below replaces the shared result.
        const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys;
        if (!rows) return;
        // Columns 0 to 3 map straight to slots 0 to 3. Column 4, the employer record's ID, goes to
        // slot 19.
        for (int n : {0, 1, 2, 3}) slot(n) = text_column(*rows, n);
        slot(19) = id_column(*rows, 4);
        // Columns 5 to 8 shift down by one: column 6, for example, lands in slot 5. Column 9's ID
        // goes to slot 18.
        for (int n : {5, 6, 7, 8}) slot(n - 1) = text_column(*rows, n);
        slot(18) = id_column(*rows, 9);
        // Slot 9 is not in the row. It stays empty until DS_atstovo_ikelimas fills it from the
        // representative's record.
        slot(9) = std::string();
        slot(12) = text_column(*rows, 12);
        slot(13) = text_column(*rows, 13);
        // Slot 10 is not read from the row. Its seeded value alone decides whether the contract
        // has an employee: 0 means none.
        c.mDS_be_darbuotojo = DS_laukas_l(10) == 0;
        if (c.mDS_be_darbuotojo) {
            // The stored address, phones and e-mail belong to the seeded name only.
            if (value_to_text(text_column(*rows, 11)) == DS_laukas_t(11))
                for (int n : {15, 16, 17}) slot(n) = text_column(*rows, n);
        } else {
            // His own contract's phones, which the employee loader keeps
            // while they are his record's numbers.
            if (value_to_long(id_column(*rows, 10)) == DS_laukas_l(10)) slot(16) = text_column(*rows, 16);
            // This call replaces data_values().mRinkinys, which is why the contract's recordset
            // was held in the local pointer above.
            DS_darbuotojo_ikelimas(DS_laukas_l(10));
        }
        // Column 18 goes to slot 20. Columns 19 to 22 go to slots 21 to 24, and columns 24 to 31
        // to slots 26 to 33. Column 23 and slot 25 are skipped, so column 24 lands in slot 26.
        slot(20) = id_column(*rows, 18);
        for (int n = 19; n <= 22; ++n) slot(n + 2) = text_column(*rows, n);
        for (int n = 24; n <= 31; ++n) slot(n + 2) = text_column(*rows, n);
        rows->close();
    } catch (const std::exception& e) {
        // Slots written before the failure keep their new values. Later slots keep their seeded
        // ones.
        log::warning(std::string("DS_ikelimas: ") + e.what());
    }
}

void DS_darbuotojo_ikelimas(std::int32_t Darbuotojo_ID_l) {
    auto& c = contract_values();
    // The read is limited to the user's company. An employee outside it is treated like a missing
    // one.
    if (!DS_darbuotojo_duomenu_skaitymas(Darbuotojo_ID_l, module_values().mVartotojo_imones_ID)) {
        slot(10) = 0;
        c.mDS_be_darbuotojo = true;
        return;
    }
    const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys;
    if (rows) {
        const ado::Recordset& r = *rows;
        // The personal code is built from columns 6 and 2, and the name from columns 0 and 1
        // joined by a blank.
        step("AK_GD", [&] { slot(14) = DS_asmens_kodas(text_column(r, 6), text_column(r, 2)); });
        step("vardas", [&] {
            slot(11) = Sujungimas(value_to_text(text_column(r, 0)), value_to_text(text_column(r, 1)), " ");
        });
        step("pastas", [&] { slot(17) = text_column(r, 3); });
        step("telefonai", [&] {
            const std::string phones = Telefonu_formatavimas(
                Sujungimas(value_to_text(text_column(r, 4)), value_to_text(text_column(r, 5)), ", "));
            // The same numbers held already in another form stay as they are,
            // so that a save of a contract does not rewrite its stored phones.
            if (Telefonu_formatavimas(DS_laukas_t(16)) != phones) slot(16) = phones;
        });
        step("adresas", [&] { slot(15) = text_column(r, 7); });
        step("close", [&] { rows->close(); });
    }
    // The flag is cleared whenever the read succeeded, even if no recordset came back.
    c.mDS_be_darbuotojo = false;
}

bool DS_sutarties_darbuotojas(std::int32_t DS_ID_l, std::int32_t& Darbuotojo_ID_l, std::string& Vardas_t) {
    // A non-positive ID is rejected before any database read.
    if (DS_ID_l <= 0 || !DS_skaitymas(DS_ID_l)) return false;
    const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys;
    if (!rows) return false;
    Darbuotojo_ID_l = value_to_long(id_column(*rows, 10));
    Vardas_t = value_to_text(text_column(*rows, 11));
    rows->close();
    return true;
}

void DS_atstovo_ikelimas() {
    // Both slots are cleared first, so a missing representative or a failed read leaves them
    // empty.
    slot(8) = std::string();
    slot(9) = std::string();
    const std::int32_t atstovas = DS_laukas_l(18);
    if (atstovas <= 0 || !DS_darbuotojo_duomenu_skaitymas(atstovas, module_values().mVartotojo_imones_ID))
        return;
    if (const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys) {
        const ado::Recordset& r = *rows;
        step("atstovas", [&] {
            slot(8) = Sujungimas(value_to_text(text_column(r, 0)), value_to_text(text_column(r, 1)), " ");
            // Column 8 of the employee record holds the position text shown for the
            // representative.
            slot(9) = text_column(r, 8);
        });
        step("close", [&] { rows->close(); });
    }
}

std::string Pirmoji_reiksme(ui::ComboBox& Laukelis, const std::string& Numatytasis_t) {
    const std::string text = Laukelis.ListCount() > 0 ? Laukelis.List(0) : Numatytasis_t;
    Laukelis.Text(text);
    return text;
}

void DS_numatytosios_reiksmes() {
    const auto& m = module_values();
    if (DS_imones_duomenu_skaitymas(m.mVartotojo_imones_ID)) {
        if (const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys) {
            const ado::Recordset& r = *rows;
            // The employer's address, phones, mail and name go to slots 5, 6, 7 and 4.
            step("imones adresas", [&] { slot(5) = text_column(r, 0); });
            step("imones telefonai", [&] {
                slot(6) = Telefonu_formatavimas(
                    Sujungimas(value_to_text(text_column(r, 1)), value_to_text(text_column(r, 2)), ", "));
            });
            step("imones pastas", [&] { slot(7) = text_column(r, 3); });
            step("imone",
                 [&] { slot(4) = Sujungimas(m.mVartotojo_imone, value_to_text(text_column(r, 4)), ", "); });
            step("close", [&] { rows->close(); });
        }
    }
    slot(1) = settings::today();
    // The editor may be null. Each default then takes its fallback text instead of a list's first
    // item.
    frm_reg_Darbo_sutartis* editor = Darbo_sutarties_langas(true);
    // The combo is passed as a member pointer, so one helper serves every list combo of the
    // editor.
    const auto first = [&](int n, ui::ComboBox frm_reg_Darbo_sutartis::*combo, const char* fallback) {
        step("pirmoji reiksme",
             [&] { slot(n) = editor ? Pirmoji_reiksme(editor->*combo, fallback) : fallback; });
    };
    first(2, &frm_reg_Darbo_sutartis::b_DS_indeksas, "DS-");
    // The next number follows the largest stored one: a maximum of 41 gives 42.
    step("numeris", [&] { slot(3) = DS_numerio_max() + 1; });
    first(12, &frm_reg_Darbo_sutartis::b_Dokumento_tipas, "Asmens tapatybės kortelė");
    slot(21) = m.mVartotojo_imone;
    // The workplace address slot starts as the employer's address in slot 5.
    slot(22) = slot(5);
    first(26, &frm_reg_Darbo_sutartis::b_Termino_tipas, "kita");
    first(28, &frm_reg_Darbo_sutartis::b_Darbo_laiko_norma, "8.00-12.00, 13.00-17.00");
    first(29, &frm_reg_Darbo_sutartis::b_Sutarimas_del, "bandomasis laikotarpis");
    slot(31) = std::string("Standartiniai darbdavio įsipareigojimai");
    slot(32) = std::string("Standartiniai darbuotojo įsipareigojimai");
    // Slot 33 repeats today's date from slot 1.
    slot(33) = slot(1);
}

namespace {

// The registration window reaches these through common/window_methods.h.
const bool registered =
    set_contract_field_loaders({DS_ikelimas, DS_darbuotojo_ikelimas, DS_atstovo_ikelimas});

}  // namespace

}  // namespace velmora
