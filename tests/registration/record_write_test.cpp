// The record write: every kind's values array lands in its columns of the
// entry, the new record in its reservation, the edit in its own record; kind
// 8's recipients; the import's list texts; the vacationer lines; popularity;
// and a write that fails changes nothing.

#include <map>

#include "data/register_entries.h"
#include "record_columns.h"
#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/test_providers.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using namespace record_columns;

// Fixture for writes through a real window; the date separator '-' matches the dates every case
// types.
struct RecordWrite : RegistrationWindow {
    RecordWrite() { module_values().mDatos_skirtukas = "-"; }

    // Points the module, the window and the registration values at one kind's register and keeps
    // both list ids in step. It sets the supply flag only for supply contracts. reserve() reads
    // these, so it must be called first.
    frm_reg_Registras& for_kind(std::int32_t kind) {
        frm_reg_Registras& w = window();
        module_values().mRegistro_tipas = kind;
        w.Saraso_ID_l = register_id(kind);
        registration_values().mSaraso_ID = w.Saraso_ID_l;
        w.Tiekimo_registras_tf = kind == registration::kTiekimo_sutartys;
        return w;
    }
    // A new record with its reservation held, as "Naujas" leaves it.
    std::int32_t reserve(frm_reg_Registras& w, const std::string& number = "") {
        // Reserves an entry in the current register for the module's modifier and the demo
        // company, with the supply flag of the register. The id lands in mRezervuotas_ID, where a
        // new record's write looks for it.
        auto& r = registration_values();
        r.mRezervuotas_ID = Registro_rezervacija(0, r.mSaraso_ID, module_values().mModifikatorius,
                                                 store::kDemoCompanyId, number, w.Tiekimo_registras_tf);
        // The record is marked new, so the write fills the reservation instead of editing.
        record_values(w).Naujas_irasas_tf = true;
        return r.mRezervuotas_ID;
    }
    // The column name is pasted into the SQL and only the id is bound as $1, so callers pass names
    // from the fixed column lists.
    Variant column(std::int32_t id, const std::string& name) {
        return sql("SELECT " + name + " FROM entries WHERE id = $1", {id});  // names from the table above
    }
    // Counting entries shows whether a write added a record, released one or did neither.
    std::int32_t entries() { return sql("SELECT COUNT(*) FROM entries").to_long(); }
};

// Every kind's values written as a new record land in the entry reserved for it, not in a new one.
TEST_F(RecordWrite, EveryKindWritesItsSlotsIntoTheReservedEntry) {
    for (const KindWrite& k : kind_writes()) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        frm_reg_Registras& w = for_kind(k.kind);
        const std::int32_t reserved = reserve(w);
        ASSERT_GT(reserved, 0);
        // values_for gives the same slot layout the record-of-values test checks, here sent
        // through the window's write.
        record_values(w).Irasomos_reiksmes = values_for(k);

        // Irasoma(false) is an ordinary write, not an import, and returns the id it wrote into.
        EXPECT_EQ(w.Irasoma(false), reserved);
        // A successful write uses up the reservation.
        EXPECT_FALSE(registration_values().mRezervacija_galioja);
        EXPECT_EQ(column(reserved, "registration_date").to_string(), "2024-06-15");
        // State 1 marks a written record; a reservation left unwritten stays at 0.
        EXPECT_EQ(column(reserved, "state").to_long(), 1);
        for (const Column& c : k.columns) {
            const Variant stored = column(reserved, c.name);
            const Variant& sent = record_values(w).Irasomos_reiksmes[static_cast<std::size_t>(c.slot)];
            // Number columns are expected to be stored as 200 plus the slot; text columns are
            // stored as the slot's text.
            if (c.as == As::Number)
                EXPECT_EQ(stored.to_long(), 200 + c.slot) << c.name;
            else
                EXPECT_EQ(stored.to_string(), sent.to_string()) << c.name;
        }
        // A supply contract's running number is stored as 12 in rengejo_id, whatever its columns
        // hold.
        if (k.kind == registration::kTiekimo_sutartys) {
            EXPECT_EQ(column(reserved, "rengejo_id").to_long(), 12) << "the running number";
        }
        // The supply flag column is 1 only for the supply register and 0 for every other kind.
        EXPECT_EQ(column(reserved, "supply_flag").to_long(),
                  k.kind == registration::kTiekimo_sutartys ? 1 : 0);
    }
}

TEST_F(RecordWrite, OutgoingRecipientsFollowTheirType) {
    struct Case {
        const char* type;
        std::int32_t gavejo_id;
        std::int32_t darbuotojas;
        const char* laisvas2;
    };
    // Types "0" and "1" store their recipient and drop slot 14's list, leaving ":7, 8". Type "2"
    // stores no recipient and keeps the list: "41,42:7, 8".
    const Case cases[] = {{"0", 41, 0, ":7, 8"}, {"1", 52, 1, ":7, 8"}, {"2", 0, 0, "41,42:7, 8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type);
        // Each case reserves a fresh entry, since the previous case's write used up its
        // reservation.
        frm_reg_Registras& w = for_kind(registration::kSiunciami_dokumentai);
        const std::int32_t id = reserve(w);
        // The array is reset to all-empty each time, so a slot set by an earlier case cannot reach
        // this one.
        record_values(w).Irasomos_reiksmes = {};
        record_values(w).Irasomos_reiksmes[2] = std::string("2024-06-15");
        record_values(w).Irasomos_reiksmes[4] = std::string("41");
        record_values(w).Irasomos_reiksmes[5] = std::string("52");
        record_values(w).Irasomos_reiksmes[6] = std::string(c.type);
        record_values(w).Irasomos_reiksmes[7] = std::string(300, 'a');
        // Only type "2" is given a recipient list.
        if (std::string(c.type) == "2") record_values(w).Irasomos_reiksmes[14] = std::string("41,42");
        record_values(w).Irasomos_reiksmes[18] = std::string("7, 8");
        ASSERT_EQ(w.Irasoma(false), id);
        EXPECT_EQ(column(id, "gavejo_id").to_long(), c.gavejo_id);
        EXPECT_EQ(column(id, "gavejas_darbuotojas").to_long(), c.darbuotojas);
        EXPECT_EQ(column(id, "laisvas_irasas2").to_string(), c.laisvas2);
        // Stored whole, 300 characters, not cut short.
        EXPECT_EQ(column(id, "antraste").to_string(), std::string(300, 'a')) << "the whole title";
    }
}

// A write raises by one the popularity of each list item it picks: here an appendix from list 2 in
// slot 5 and a note from list 5 in slot 10.
TEST_F(RecordWrite, ChosenItemsGainPopularity) {
    frm_reg_Registras& w = for_kind(registration::kVeiklos_isakymai);
    // Looked up by list and text among the seeded items.
    const std::int32_t appendix =
        sql("SELECT id FROM aux_items WHERE list_no = 2 AND text = '1 lapas'").to_long();
    const std::int32_t notes = sql("SELECT id FROM aux_items WHERE list_no = 5 AND text = 'Skubu'").to_long();
    const auto popularity = [&](std::int32_t item) {
        return sql("SELECT popularity FROM aux_items WHERE id = $1", {item}).to_long();
    };
    // Read before the write, so only the write's increment is measured.
    const std::int32_t before_appendix = popularity(appendix), before_notes = popularity(notes);
    reserve(w);
    record_values(w).Irasomos_reiksmes = {};
    record_values(w).Irasomos_reiksmes[2] = std::string("2024-06-15");
    record_values(w).Irasomos_reiksmes[5] = appendix;
    record_values(w).Irasomos_reiksmes[10] = notes;
    ASSERT_GT(w.Irasoma(false), 0);
    EXPECT_EQ(popularity(appendix), before_appendix + 1);
    EXPECT_EQ(popularity(notes), before_notes + 1);
}

// An import, Irasoma(true), adds an entry of its own beside the reservation, which it leaves
// valid. It also turns a typed title that is in no list into an item of list 1 for this register,
// trimmed of blanks, and stores that item's id as the entry's title.
TEST_F(RecordWrite, ImportRegistersListTextsAndAddsAnEntryWithoutReleasing) {
    frm_reg_Registras& w = for_kind(registration::kIgaliojimai);
    const std::int32_t reserved = reserve(w);
    // Counted after the reservation, so the expected growth of one is the import's own entry.
    const std::int32_t before = entries();
    record_values(w).Irasomos_reiksmes = {};
    record_values(w).Irasomos_reiksmes[2] = std::string("2024-06-15");
    record_values(w).Irasomos_reiksmes[5] = std::string(" Atstovauti derybose ");
    const std::int32_t id = w.Irasoma(true);
    ASSERT_GT(id, 0);
    EXPECT_NE(id, reserved) << "an import adds an entry of its own";
    EXPECT_EQ(entries(), before + 1);
    const std::int32_t item =
        sql("SELECT id FROM aux_items WHERE list_no = 1 AND text = 'Atstovauti derybose'"
            " AND register_id = $1",
            {register_id(registration::kIgaliojimai)})
            .to_long();
    EXPECT_GT(item, 0);
    EXPECT_EQ(column(id, "antrastes_id").to_long(), item);
    EXPECT_TRUE(registration_values().mRezervacija_galioja) << "the import leaves the reservation alone";
}

// An edit goes into the record being edited even when the renumbering of an unnumbered record has
// left a reservation as the current record. The reservation is given back, the old number 001
// stays behind as a retired row, and the edited record takes the reservation's number 9.
TEST_F(RecordWrite, AnEditIsWrittenIntoTheEditedRecordEvenWhenRenumberingReservedAnother) {
    frm_reg_Registras& w = for_kind(registration::kVeiklos_isakymai);
    auto& r = registration_values();
    // The register's lowest entry id is used as the record being edited.
    const std::int32_t edited =
        sql("SELECT MIN(id) FROM entries WHERE register_id = $1", {r.mSaraso_ID}).to_long();
    // The renumbering of an unnumbered record left its reservation as the current record.
    record_values(w).Redagavimas_tf = true;
    record_values(w).Redaguojamo_ID_l = edited;
    // A reservation holding number "9" in the same register, made current both as the registered
    // and as the reserved record.
    r.mRegistro_ID = Registro_rezervacija(0, r.mSaraso_ID, 1, store::kDemoCompanyId, "9", false);
    r.mRezervuotas_ID = r.mRegistro_ID;
    // Counted with the reservation already in place, so an unchanged count means the reservation
    // row was removed.
    const std::int32_t before = entries();
    record_values(w).Irasomos_reiksmes = {};
    record_values(w).Irasomos_reiksmes[2] = std::string("2024-06-15");
    // The typed number matches the reserved one.
    record_values(w).Irasomos_reiksmes[3] = std::string("009");
    record_values(w).Irasomos_reiksmes[4] = std::string("Pakeista antraštė");

    EXPECT_EQ(w.Irasoma(false), edited);
    EXPECT_EQ(entries(), before) << "the reservation is given back, no second record is made";
    // Exactly one row refers back to the edited record with number 1 and state 0.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE retired_from = $1 AND number_main = 1 AND state = 0",
                  {edited})
                  .to_long(),
              1)
        << "001 stays retired in its place";
    EXPECT_EQ(column(edited, "antraste").to_string(), "Pakeista antraštė");
    EXPECT_EQ(column(edited, "number_main").to_long(), 9) << "the number the reservation held";
}

// A write that fails returns 0. It leaves the reservation valid and unwritten and adds no
// vacationer lines, whether the failure comes from a bad date or from the database refusing the
// call.
TEST_F(RecordWrite, AWriteThatFailsKeepsTheReservationAndWritesNoVacationers) {
    frm_reg_Registras& w = for_kind(registration::kAtostogu_isakymai);
    const std::int32_t reserved = reserve(w);
    record_values(w).Irasomos_reiksmes = {};
    record_values(w).Irasomos_reiksmes[2] = std::string("not a date");
    // One new vacationer row, with line id 0.
    entry_values(w).Atostogaujantys = {{Variant(0), Variant(3), Variant("2024-06-01"), Variant("2024-06-10"),
                                        Variant("2024-06-12"), Variant(3), Variant(3)}};
    // Index of the last vacationer row: 0 for this single row, as the two-row test below uses 1.
    entry_values(w).Atostogaujanciu_virsus_l = 0;
    const std::int32_t lines = sql("SELECT COUNT(*) FROM vacationers").to_long();

    // "not a date" in slot 2 makes the write fail before anything is stored.
    EXPECT_EQ(w.Irasoma(false), 0);
    EXPECT_TRUE(registration_values().mRezervacija_galioja);
    EXPECT_EQ(column(reserved, "state").to_long(), 0) << "still only reserved";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM vacationers").to_long(), lines);

    // A database that refuses the call.
    auto faults = std::make_shared<test_support::FaultyProvider>(std::make_shared<store::SqliteProvider>());
    test_support::RegisteredProvider registered(faults, "Data Source=\"" + path + "\"");
    // The module's connection is replaced by one through the failing provider, and the date is
    // made valid, so this time the failure can only come from the database.
    data_values().mJungtis = std::make_shared<ado::Connection>(registered.connection_string());
    data_values().mJungtis->open();
    record_values(w).Irasomos_reiksmes[2] = std::string("2024-06-15");
    faults->fail_all_calls(true);
    // Faults are switched on only around the write and switched off right after, so only the write
    // meets them.
    EXPECT_EQ(w.Irasoma(false), 0);
    faults->fail_all_calls(false);
    EXPECT_TRUE(registration_values().mRezervacija_galioja);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM vacationers").to_long(), lines);
    // The connection through the failing provider is dropped from the shared data values.
    data_values().mJungtis.reset();
}

// Writing an edited vacation order keeps only the rows still on it. A row whose employee is -1 is
// deleted, and a new row for another employee is added. With manual days checked, the typed day
// count is stored negated.
TEST_F(RecordWrite, AnEditedVacationOrderKeepsOnlyItsCurrentVacationers) {
    frm_reg_Registras& w = for_kind(registration::kAtostogu_isakymai);
    auto& r = registration_values();
    // The seeded order in this register and its one vacationer line.
    const std::int32_t order = sql("SELECT id FROM entries WHERE register_id = $1", {r.mSaraso_ID}).to_long();
    const std::int32_t line = sql("SELECT id FROM vacationers WHERE order_entry_id = $1", {order}).to_long();
    const std::int32_t ona = sql("SELECT employee_id FROM vacationers WHERE id = $1", {line}).to_long();
    ASSERT_GT(ona, 0);
    // Any employee other than the one already on the order.
    const std::int32_t other = sql("SELECT MIN(id) FROM employees WHERE id <> $1", {ona}).to_long();
    record_values(w).Redagavimas_tf = true;
    record_values(w).Redaguojamo_ID_l = order;
    // The registered id is the order itself, so the write edits it in place with no reservation.
    r.mRegistro_ID = order;
    // Ona taken off the order, another employee added, his days typed by
    // hand (the row's sign, which the box on view shows).
    entry_values(w).Atostogaujantys = {
        {Variant(line), Variant(-1), Variant("2024-01-05"), Variant("2024-02-02"), Variant("2024-02-15"),
         Variant(14), Variant(10)},
        {Variant(0), Variant(other), Variant("2024-06-01"), Variant("2024-06-10"), Variant("2024-06-14"),
         Variant(5), Variant(5), Variant(true)}};
    entry_values(w).Atostogaujanciu_virsus_l = 1;
    // Checked, so the second row's days count as typed by hand.
    w.v_Rankines_dienos.Value(ui::vbChecked);
    record_values(w).Irasomos_reiksmes = {};
    record_values(w).Irasomos_reiksmes[2] = std::string("2024-01-06");
    // Slot 4 carries the new vacationer's id as text.
    record_values(w).Irasomos_reiksmes[4] = std::to_string(other);

    ASSERT_EQ(w.Irasoma(false), order);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1", {order}).to_long(), 1)
        << "the vacationer taken off the order is gone";
    EXPECT_EQ(sql("SELECT employee_id FROM vacationers WHERE order_entry_id = $1", {order}).to_long(), other);
    // The 5 typed days are stored as -5.
    EXPECT_EQ(sql("SELECT calendar_days FROM vacationers WHERE order_entry_id = $1", {order}).to_long(), -5)
        << "days typed by hand are sent negated";
}

}  // namespace
}  // namespace velmora
