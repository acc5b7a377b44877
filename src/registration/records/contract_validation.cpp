// The check and copy of an employment-contract record (kind 60): on a save
// every check runs; after the contract editor (Issamiau_tf) the fields it has
// just filled are only copied into the listing row and the values array.

#include <exception>
#include <optional>
#include <string>

#include "common/error_box.h"
#include "data/contracts.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/text_helpers.h"
#include "platform/ado/recordset.h"
#include "platform/log/log.h"
#include "platform/text/text.h"
#include "registration/kind_numbers.h"
#include "registration/records/field_checks.h"
#include "registration/records/refusals.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

using namespace registration;

constexpr std::int32_t kDS_tipai = 31, kNutraukimo_pagrindai = 33;

// The entry's contract is made with one person: the entry takes another only
// through its contract, whose editor asks first and takes the new person's data.
bool Sutarties_darbuotojas_tas_pats(Field_check_view& w, std::int32_t darbuotojo_id) {
    const std::int32_t sutarties_id = leading_number(text::trim(w.controls.t_DS_ID.Text()));
    if (sutarties_id <= 0 || !DS_skaitymas(sutarties_id)) return true;
    const std::shared_ptr<ado::Recordset> rows = data_values().mRinkinys;
    if (!rows) return true;
    const std::int32_t savo_id = whole_number_of(Null_pakeitimas(0, rows->field(10)));
    std::string vardas = value_to_text(Null_pakeitimas(1, rows->field(11)));
    rows->close();
    // Two employee records are two people; otherwise (no record, or one no
    // longer listed) the name tells.
    if (const std::string irasas = DS_darbuotojo_vardas(savo_id); !irasas.empty()) vardas = irasas;
    const bool tas_pats = savo_id > 0 && darbuotojo_id > 0
                              ? savo_id == darbuotojo_id
                              : text::equal_nocase(vardas, w.controls.b_Darbuotojas(2).Text());
    if (tas_pats) return true;
    Klaidos_tekstas("Įrašo darbo sutartis sudaryta su darbuotoju „" + vardas +
                    "“. Darbuotoją keiskite darbo sutartyje („DS išsamiau“)");
    return false;
}

}  // namespace

bool registration::Sutarties_laukai(Field_check_view& w, bool Issamiau_tf) {
    const bool tikrinti = !Issamiau_tf;
    const auto column = [&](int c) -> Variant& { return w.Darbines_eilutes_langelis(c); };
    const auto slot = [&](int c) -> Variant& { return w.Irasomos_reiksmes[static_cast<std::size_t>(c)]; };
    // The rules decide on what was typed; each refusal is shown where the
    // check meets it, after what the check has done before it.
    const std::optional<Refusal> refusal =
        tikrinti ? Pirmas_atsisakymas(kDarbo_sutartys, Ivestas_irasas(w)) : std::nullopt;
    const auto refused = [&](Sutarties_taisykle rule) { return refusal && refusal->Zingsnis == rule; };

    // 1-2 The registration date.
    if (tikrinti) Datos_irasymas(w.controls.t_Data_nuo(0), true);
    if (refused(kSutarties_data)) return Atsisakymas(*refusal);
    Laukelio_kopija(w, 2, w.controls.t_Data_nuo(0).Text());
    // 3-5 The record number and its flags.
    if (refused(kSutarties_numeris)) return w.Tuscias_numeris();
    if (tikrinti) Numerio_kopija(w);
    slot(3) = Tekstas_po_bruksnelio(cell_text(column(3)));
    column(9) = w.Numerio_pozymiai_l;
    slot(9) = w.Numerio_pozymiai_l;

    // 6-8 The employee: column 18 his ID, column 14 the name of one without a record.
    ui::ComboBox& darbuotojas = w.controls.b_Darbuotojas(2);
    if (refused(kSutarties_darbuotojas)) return Atsisakymas(*refusal);
    w.Saraso_lauko_irasymas(darbuotojas, 18, w.Darbine_eilute_l, false, Issamiau_tf, false);
    column(18) = darbuotojas.Text();
    const std::int32_t darbuotojo_id = leading_number(cell_text(slot(18)));
    if (tikrinti && !Sutarties_darbuotojas_tas_pats(w, darbuotojo_id)) return false;
    slot(18) = darbuotojo_id;
    slot(14) = darbuotojo_id == 0 ? cell_text(column(18)) : std::string();
    column(14) = slot(14);
    column(18) = darbuotojo_id;

    // 9-12 The change of the contract: its reason and its date go together.
    ui::TextBox& pakeitimo_data = w.controls.t_Data(1);
    if (refused(kPakeitimo_priezastis)) return Atsisakymas(*refusal);
    Laukelio_kopija(w, 16, w.controls.t_Antraste.Text());
    if (tikrinti) Datos_irasymas(pakeitimo_data, false);
    if (refused(kPakeitimo_data)) return Atsisakymas(*refusal);
    Laukelio_kopija(w, 22, pakeitimo_data.Text());

    // 13-14 The contract type.
    if (refused(kSutarties_tipas)) return Atsisakymas(*refusal);
    if (!Saraso_pasirinkimo_kopija(w, w.controls.b_Pastabos, kDS_tipai, 4, false, Issamiau_tf)) return false;

    // 15-20 Copied as typed; the insurance number in upper case at a save.
    // After the contract editor it is copied as it stands: closing a contract
    // does not rewrite what the clerk typed there.
    Laukelio_kopija(w, 23, tikrinti ? text::upper(w.controls.t_Sodra.Text()) : w.controls.t_Sodra.Text());
    Laukelio_kopija(w, 19, w.controls.t_Data(60).Text());
    Laukelio_kopija(w, 27, w.controls.t_Data_nuo(60).Text());
    Laukelio_kopija(w, 24, w.controls.t_Data_iki(60).Text());
    // A contract never ends before its work starts.
    if (refused(kSutarties_pabaiga)) return Atsisakymas(*refusal);
    if (!Saraso_pasirinkimo_kopija(w, w.controls.b_Pagrindas, kNutraukimo_pagrindai, 25, false, Issamiau_tf))
        return false;
    Laukelio_kopija(w, 13, w.controls.t_AK_GD.Text());

    // 21-22 Attachments and the contract's ID.
    w.Priedu_irasymas_i_sarasa(6, 11, w.Darbine_eilute_l);
    const std::int32_t sutarties_id = leading_number(text::trim(w.controls.t_DS_ID.Text()));
    column(17) = sutarties_id;
    slot(17) = sutarties_id;
    return true;
}

}  // namespace velmora
