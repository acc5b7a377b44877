// The record write: the record (registration/records/record.h) sent as the
// 29 generic values of the entry write, the popularity of the chosen items, the
// vacationer lines of a vacation order and the release of the reservation,
// stored in one transaction.

#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "data/auxiliary_lists.h"
#include "data/entry_write.h"
#include "data/module_values.h"
#include "data/register_entries.h"
#include "data/registration_values.h"
#include "data/store_transaction.h"
#include "data/vacationers.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "registration/kind_numbers.h"
#include "registration/records/record.h"
#include "registration/registration_window.h"
#include "registration/values/vacationer_row.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

using registration::Record;

// The catalogue has no text for it.
constexpr const char* kNumeris_uzimtas = "Šis numeris registre jau užimtas, įrašas neišsaugotas: ";

// The five item parameters, in the order of the procedure.
enum Item { kAntrastes, kPriedo, kRengejo, kGavejo, kPastabos, kItems };

// Per kind: the auxiliary list an imported text of each item parameter is
// registered in (0: the import gives an ID or a number there), and whether the
// item's popularity rises at a save.
struct ItemRules {
    std::int32_t kind;
    std::array<std::int32_t, kItems> import_list;
    std::array<bool, kItems> popular;
};

// clang-format off
constexpr ItemRules kItemRules[] = {
    //        antr pried reng gav past         antr   pried  reng   gav    past
    {1,  {{1,  2,    3,   4,  5}}, {{false, true,  false, false, true}}},
    {2,  {{1,  2,    3,   4,  5}}, {{false, true,  false, false, false}}},
    {3,  {{1,  2,    3,   4,  5}}, {{false, true,  false, false, false}}},
    {44, {{1,  2,    3,   4,  5}}, {{false, true,  false, false, true}}},
    {38, {{1,  2,    3,   4,  5}}, {{false, true,  false, false, true}}},
    {4,  {{1,  2,    0,   4,  5}}, {{false, false, false, false, false}}},
    {7,  {{1,  7,    25,  4,  5}}, {{false, true,  true,  false, false}}},
    {8,  {{1,  2,    3,   0,  5}}, {{false, false, false, true,  false}}},  // gavejo: company recipients only
    {10, {{1,  2,    3,   4,  5}}, {{true,  false, false, false, true}}},
    {32, {{1,  0,    0,   4,  5}}, {{true,  true,  false, false, true}}},
    {39, {{10, 0,    0,   0,  0}}, {{true,  false, false, false, false}}},
    {40, {{0,  0,    0,   0,  5}}, {{false, false, false, false, true}}},
    {60, {{1,  2,    3,   4,  5}}, {{true,  false, false, false, false}}},
};
// clang-format on

const ItemRules* item_rules(std::int32_t kind) {
    for (const auto& r : kItemRules)
        if (r.kind == kind) return &r;
    return nullptr;
}

// What the window is doing when it writes the record.
struct SaveMode {
    bool import;
    bool new_record;
    bool editing;
    std::int32_t edited_id;
};

// The record written: 0 adds one (the import); the reservation of a new
// record; in edit mode the edited record itself, even when its renumbering
// took a reservation of its own (written there, the edit would become a
// second record and leave the original as it was).
std::int32_t write_target(const SaveMode& mode) {
    const auto& r = registration_values();
    std::int32_t target = r.mRegistro_ID;
    if (mode.import)
        target = 0;
    else if (mode.new_record)
        target = r.mRezervuotas_ID;
    else if (mode.editing && mode.edited_id > 0)
        target = mode.edited_id;
    return target;
}

using ItemIds = std::array<std::int32_t, kItems>;

ItemIds item_ids_of(const Registro_irasymo_argumentai& a) {
    return {a.Antrastes_ID_l, a.Priedo_ID_l, a.Rengejo_ID_l, a.Gavejo_ID_l, a.Pastabos_ID_l};
}

// The import names its items by text: each is registered in the kind's list
// (found or added), and the item's ID is written.
void register_imported_items(Registro_irasymo_argumentai& a, const Record& r, const ItemRules& items,
                             std::int32_t list_id, std::int32_t company_id) {
    const std::array<const std::string*, kItems> texts{&r.Antrastes_ID, &r.Priedo_ID, &r.Rengejo_ID,
                                                       &r.Gavejo_ID, &r.Pastabos_ID};
    const std::array<std::int32_t*, kItems> ids{&a.Antrastes_ID_l, &a.Priedo_ID_l, &a.Rengejo_ID_l,
                                                &a.Gavejo_ID_l, &a.Pastabos_ID_l};
    for (std::size_t i = 0; i < kItems; ++i)
        if (items.import_list[i] > 0 && !texts[i]->empty())
            *ids[i] = Pagalbines_registracija_VB(text::trim(*texts[i]), list_id, items.import_list[i],
                                                 company_id, 0, false);
}

// Popularity of the chosen items; an import's uses are counted for its end
// (`import_uses`), so that it holds no popular item's row while it runs.
void raise_popularity(std::int32_t kind, const ItemRules& items, const ItemIds& item_ids, bool gavejas_imone,
                      std::map<std::int32_t, std::int32_t>* import_uses) {
    for (std::size_t i = 0; i < kItems; ++i) {
        if (!items.popular[i]) continue;
        if (kind == registration::kSiunciami_dokumentai && i == kGavejo && !gavejas_imone) continue;
        const std::int32_t id = std::abs(item_ids[i]);
        if (id <= 0) continue;
        if (import_uses)
            ++(*import_uses)[id];
        else
            run_step("Irasoma: popularity", [&] { Pagalbines_populiarinimas(id); });
    }
}

// A renumbered edit holds a reservation under another ID; it is given back
// first, so that the edited record can take the number it held.
void give_back_renumbered_reservation(const SaveMode& mode, std::int32_t target) {
    const auto& r = registration_values();
    if (!mode.import && mode.editing && r.mRezervacija_galioja)
        for (const std::int32_t held : {r.mRezervuotas_ID, r.mRegistro_ID})
            if (held > 0 && held != target) Registro_rezervacijos_panaikinimas(held);
}

}  // namespace

frm_reg_Registras::Irasomas_numeris frm_reg_Registras::Irasomo_numerio_irasai() {
    const std::int32_t kind = module_values().mRegistro_tipas;
    if (!registration::Irasomas_tipas(kind)) return {};
    const Record rec = registration::record_of(kind, record_values.Irasomos_reiksmes);
    Irasomas_numeris out{registration::Irasomo_numerio_tekstas(rec, Tiekimo_registras_tf), {}};
    DateTime date;
    try {
        date = Variant(rec.Data).to_date();
    } catch (const std::exception&) {
        return out;
    }
    if (!out.Numeris_t.empty())
        out.Irasai = Registro_numerio_irasai(Saraso_ID_l, date, out.Numeris_t,
                                             leading_number(rec.Laisva_forma), Tiekimo_registras_tf);
    return out;
}

bool frm_reg_Registras::Tas_pats_dokumentas(const Numerio_irasas& Kitas) {
    const std::int32_t kind = module_values().mRegistro_tipas;
    return registration::Tas_pats_dokumentas(
        kind, registration::record_of(kind, record_values.Irasomos_reiksmes), Kitas);
}

// The write would file a record whose number another record holds under the
// next free number, while the window shows the one typed; a free-form number
// would be stored twice. Neither is saved. A new record's own reservation,
// and an edited record itself, do not count. Kind 32 keeps its running number.
bool frm_reg_Registras::Numeris_neuzimtas() {
    const auto& r = registration_values();
    if (Tiekimo_registras_tf) return true;
    const Irasomas_numeris numeris = Irasomo_numerio_irasai();
    const auto savas = [&](std::int32_t id) {
        return (r.mRezervacija_galioja && id == r.mRezervuotas_ID) ||
               (!record_values.Naujas_irasas_tf && record_values.Redagavimas_tf &&
                id == record_values.Redaguojamo_ID_l);
    };
    for (const Numerio_irasas& kitas : numeris.Irasai) {
        if (savas(kitas.ID_l)) continue;
        ui::MsgBox(std::string(kNumeris_uzimtas) + numeris.Numeris_t, ui::Buttons::Ok, ui::Icon::Exclamation);
        return false;
    }
    return true;
}

std::int32_t frm_reg_Registras::Irasoma(bool Importas_tf) {
    auto& m = module_values();
    auto& r = registration_values();
    const std::int32_t kind = m.mRegistro_tipas;
    const ItemRules* items = item_rules(kind);
    if (!registration::Irasomas_tipas(kind) || !items) return 0;

    const Record rec = registration::record_of(kind, record_values.Irasomos_reiksmes);
    const SaveMode mode{Importas_tf, record_values.Naujas_irasas_tf, record_values.Redagavimas_tf,
                        record_values.Redaguojamo_ID_l};
    const std::int32_t target = write_target(mode);

    DateTime date;
    try {
        date = Variant(rec.Data).to_date();
    } catch (const std::exception&) {
        return 0;  // no date: nothing is written
    }
    Registro_irasymo_argumentai a = registration::record_arguments(kind, rec);
    a.Registro_ID_l = target;
    a.Saraso_ID_l = Saraso_ID_l;
    a.Data_d = date;
    if (Importas_tf) register_imported_items(a, rec, *items, Saraso_ID_l, m.mImones_ID);
    const ItemIds item_ids = item_ids_of(a);
    const bool gavejas_imone =
        kind == registration::kSiunciami_dokumentai && registration::Gavejas_imone(rec);
    a.Modifikatoriaus_ID_l = m.mModifikatorius;
    a.Imones_ID_l = m.mImones_ID;
    a.Tiekimo_sutartis_tf = Tiekimo_registras_tf;
    // A written record is rewritten only as it was read: not over another
    // clerk's write or delete made since.
    if (!mode.import && !mode.new_record && target > 0)
        a.Versija_l =
            mode.editing ? record_values.Redaguojamo_versija_l : record_values.Skaitymo_versija(target);

    give_back_renumbered_reservation(mode, target);

    // A vacation order, its vacationer lines and the release of its reservation
    // are stored together or not at all: a failure or a crash between them leaves
    // the store as it was, the reservation held, so that the save can be
    // tried again as it stands. (An import's rows are inside its own.)
    // (Other kinds write one row: their own call is their transaction, and
    // a full disk is told by the call that met it.)
    std::optional<StoreTransaction> together;
    if (kind == registration::kAtostogu_isakymai) together.emplace();
    if (together && !together->intact()) return 0;
    std::int32_t version = 0;
    const std::int32_t id = Registro_irasymas_su_ID(a, &version);
    // A refused edit writes nothing more: no vacationer line, attachment or popularity.
    if (id == kIrasas_pakeistas_kito || id == kIrasas_istrintas_kito) {
        together.reset();
        record_values.Pasenes_irasas_tf = mode.editing;
        Kito_pakeitimo_pranesimas(target, Veiksmas::Issaugoti, id);
        return id;
    }
    if (id <= 0) return 0;
    bool lines_written = kind != registration::kAtostogu_isakymai;
    if (!lines_written)
        run_step("Irasoma: vacationers", [&] { lines_written = Atostogaujanciu_irasymas(id, Importas_tf); });
    if (!lines_written || (together && !together->intact())) return 0;
    if (!Importas_tf)
        Registro_rezervacijos_panaikinimas(record_values.Naujas_irasas_tf ? r.mRezervuotas_ID : target);
    if (together && !together->commit()) return 0;
    record_values.Skaitymo_versijos_.Irasyta(id, version);
    // The window's own write (the contract editor's close writes the record
    // being edited) is no other clerk's: the edit goes on from it.
    if (record_values.Redagavimas_tf && id == record_values.Redaguojamo_ID_l)
        record_values.Redaguojamo_versija_l = version;
    raise_popularity(kind, *items, item_ids, gavejas_imone,
                     Importas_tf ? &record_values.Importo_populiarumai : nullptr);
    // The server's files once the store names what the record keeps.
    if (!Importas_tf) Priedu_tvarkymas_po_irasymo(id);
    return id;
}

// The vacationer lines of order `Isakymo_ID_l`. Outside the import a line taken
// off the order hands its database line to the first added vacationer; the
// store drops the lines of vacationers no longer on the order. False when a
// line of the person's order was not written.
bool frm_reg_Registras::Atostogaujanciu_irasymas(std::int32_t Isakymo_ID_l, bool Importas_tf) {
    auto& m = module_values();
    const auto cell = [&](std::size_t row, std::size_t col) -> std::string {
        const Variant& v = entry_values.Atostogaujantys[row][col];
        return v.is_empty() || v.is_null() ? std::string() : v.to_string();
    };
    const auto value = [&](std::size_t row, std::size_t col) { return leading_number(cell(row, col)); };
    const std::size_t rows =
        std::min<std::size_t>(entry_values.Atostogaujantys.size(),
                              static_cast<std::size_t>(entry_values.Atostogaujanciu_virsus_l + 1));

    // The import writes what its rows name, as they come.
    if (Importas_tf) {
        for (std::size_t i = 0; i < rows; ++i)
            Atostogaujancio_irasymas(0, Isakymo_ID_l, value(i, 0), cell(i, 10), cell(i, 2), cell(i, 3),
                                     cell(i, 4), value(i, 5), value(i, 6), 0, m.mModifikatorius,
                                     m.mImones_ID);
        return true;
    }
    bool written = true;
    for (std::size_t i = 0; i < rows; ++i) {
        if (value(i, 0) <= 0 || value(i, 1) != -1) continue;
        std::size_t to = rows;
        for (std::size_t j = 0; j < rows && to == rows; ++j)
            if (value(j, 0) == 0 && value(j, 1) > -1 && !cell(j, 1).empty()) to = j;
        if (to == rows) break;
        entry_values.Atostogaujantys[to][0] = entry_values.Atostogaujantys[i][0];
        entry_values.Atostogaujantys[i][0] = std::int32_t{0};
    }
    for (std::size_t i = 0; i < rows; ++i) {
        if (cell(i, 1).empty() || value(i, 1) <= -1) continue;
        // Each line keeps its own sign: the box shows only the row on view.
        const bool rankiniu_budu = registration::Dienos_rankiniu_budu(entry_values.Atostogaujantys[i]);
        const std::int32_t dienos = value(i, 5);
        written = Atostogaujancio_irasymas(record_values.Naujas_irasas_tf ? 0 : value(i, 0), Isakymo_ID_l,
                                           value(i, 1), "", cell(i, 2), cell(i, 3), cell(i, 4),
                                           rankiniu_budu ? -dienos : dienos, value(i, 6), 0,
                                           m.mModifikatorius, m.mImones_ID) > 0 &&
                  written;
    }
    return written;
}

}  // namespace velmora
