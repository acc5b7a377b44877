// The record number in the window: splitting it into the number controls and
// composing it back (the text's own rules: number_text_test.cpp).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "registration/kind_numbers.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// Splitting back into the window's number controls.
struct SplitInto : RegistrationWindow {
    frm_reg_Registras& w = open();
};

TEST_F(SplitInto, ASequentialNumberFillsItsParts) {
    EXPECT_EQ(w.Numerio_isskaidymas("7-015/2-01.02", false, 0), "");
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "015");
    EXPECT_EQ(record_values(w).Iraso_numeris_l, 15);
    EXPECT_TRUE(w.Yra_indeksiukas_tf);
    EXPECT_EQ(record_values(w).Indeksiukas_l, 2);
    EXPECT_EQ(w.v_Indeksiukas.Value(), ui::vbChecked);
    EXPECT_EQ(w.t_Indeksiukas.Text(), "2");
    EXPECT_EQ(w.b_Bylos_numeris.Text(), "01.02");
    EXPECT_EQ(w.v_Bylos_numeris.Value(), ui::vbChecked);
    EXPECT_FALSE(record_values(w).Laisvas_numeris_tf);

    // And composes back to the same text.
    EXPECT_EQ(w.Numerio_formavimas(true), "1-015/2-01.02");
    EXPECT_EQ(record_values(w).Numerio_pozymiai_l, 0);
}

TEST_F(SplitInto, EdgeCasesOfTheSplit) {
    w.Numerio_isskaidymas("7-015", false, 0);
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "015");
    EXPECT_FALSE(w.Yra_indeksiukas_tf);
    EXPECT_EQ(w.v_Bylos_numeris.Value(), ui::vbUnchecked);
    EXPECT_FALSE(w.b_Bylos_numeris.Visible()) << "no case index takes part";

    w.Numerio_isskaidymas("7-015/", false, 0);
    EXPECT_TRUE(w.Yra_indeksiukas_tf);
    EXPECT_EQ(record_values(w).Indeksiukas_l, 0);

    w.Numerio_isskaidymas("7-AB", false, registration::kLaisva_forma);
    EXPECT_EQ(w.t_Laisvas_indeksas.Text(), "AB");
    EXPECT_TRUE(record_values(w).Laisvas_numeris_tf);
    EXPECT_EQ(w.v_Laisva_forma.Value(), ui::vbChecked);
}

TEST_F(SplitInto, TheCaseIndexAloneLeavesTheControls) {
    w.t_Iraso_numeris.Text("042");
    EXPECT_EQ(w.Numerio_isskaidymas("7-015-01.02.", true, 0), "01.02");
    EXPECT_EQ(w.Numerio_isskaidymas("7-015", true, 0), "");
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "042");
}

TEST_F(SplitInto, ShowingANumber) {
    w.t_Iraso_numeris.Text("042");
    w.Numerio_rodymas(0, 0);
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "042") << "0 leaves the box";
    EXPECT_EQ(w.t_Indeksiukas.Text(), "0");
    EXPECT_EQ(w.v_Indeksiukas.Value(), ui::vbUnchecked);
    w.Numerio_rodymas(9, 0);
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "009");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// "Redaguoti" and "Išsaugoti" on a demo record without case index, nothing
// changed: the record keeps its number flags, and its number reads as before.
TEST_F(SplitInto, AnUnchangedEditKeepsHowTheNumberReads) {
    for (const std::int32_t kind : {registration::kGaunami_dokumentai, registration::kSiunciami_dokumentai,
                                    registration::kDarbo_sutartys}) {
        SCOPED_TRACE(kind);
        switch_to(kind);
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
        w.Iraso_rodymas(false);
        const std::int32_t id = registration_values().mRegistro_ID;
        ASSERT_GT(id, 0);
        const Variant flags = sql("SELECT number_flags FROM entries WHERE id = $1", {id});
        const std::string listed = w.lv_Sarasas.ListItems().Item(1).SubItems(2);
        user.click(w.m_Redaguoti);
        ASSERT_TRUE(record_values(w).Redagavimas_tf);
        user.click(w.m_Issaugoti);
        EXPECT_FALSE(record_values(w).Redagavimas_tf)
            << (user.boxes().empty() ? "" : user.boxes().back().request.text);
        EXPECT_EQ(sql("SELECT number_flags FROM entries WHERE id = $1", {id}).to_long(), flags.to_long());
        EXPECT_EQ(w.lv_Sarasas.ListItems().Item(1).SubItems(2), listed);
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A record's number through an edit, as a clerk meets it: the number stays
// unless the clerk changes it or the date no longer fits it, and a number
// that has to change is announced before the save.
struct EditedNumber : RegistrationWindow {
    frm_reg_Registras& w = open();

    // Every entry's stored values, the save's own stamp aside, by ID.
    using Rows = std::map<std::int32_t, std::map<std::string, std::string>>;
    Rows entries() {
        store::Database db = store::open_database(path);
        const auto rows = db.query("SELECT * FROM entries ORDER BY id");
        Rows out;
        for (const auto& row : rows.rows) {
            auto& entry = out[row[0].to_long()];
            for (std::size_t c = 0; c < rows.columns.size(); ++c) {
                const std::string& name = rows.columns[c];
                if (name == "modified_by" || name == "modified_at" || name == "row_version") continue;
                entry[name] = row[c].is_null() ? "NULL" : row[c].to_string();
            }
        }
        return out;
    }
    // What changed from `before`, as "ID column: old -> new".
    std::vector<std::string> changes(const Rows& before) {
        std::vector<std::string> out;
        const Rows after = entries();
        for (const auto& [id, entry] : after) {
            const auto was = before.find(id);
            if (was == before.end()) {
                out.push_back(std::to_string(id) + " added");
                continue;
            }
            for (const auto& [column, value] : entry)
                if (was->second.at(column) != value)
                    out.push_back(std::to_string(id) + " " + column + ": " + was->second.at(column) + " -> " +
                                  value);
        }
        for (const auto& [id, entry] : before)
            if (!after.count(id)) out.push_back(std::to_string(id) + " removed");
        return out;
    }
    std::string change(std::int32_t id, const std::string& column, const std::string& from,
                       const std::string& to) {
        return std::to_string(id) + " " + column + ": " + from + " -> " + to;
    }

    std::int32_t entry_numbered(std::int32_t kind, int main, int sub = 0) {
        return sql("SELECT id FROM entries WHERE register_id = $1 AND number_main = $2 AND number_sub = $3"
                   " AND state = 1",
                   {register_id(kind), main, sub})
            .to_long();
    }
    // The listed record of that number (a case index may follow it), chosen
    // as the clerk clicks it, and "Redaguoti".
    void edit(const std::string& listed) {
        const auto numbered = [&](const std::string& cell) {
            return cell == listed || cell.rfind(listed + "-", 0) == 0;
        };
        const int count = w.lv_Sarasas.ListItems().Count();
        for (int row = 1; row <= count; ++row) {
            const ui::ListItem& item = w.lv_Sarasas.ListItems().Item(row);
            if (!numbered(item.Text()) && !numbered(item.SubItems(1))) continue;
            ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row)) << user.refusal();
            ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
            ASSERT_TRUE(record_values(w).Redagavimas_tf);
            return;
        }
        FAIL() << listed << " is not listed";
    }
    // The registration date typed over and left with Tab.
    void redate(const std::string& date) {
        ASSERT_TRUE(user.type(w.t_Data_nuo(0), date + "\t")) << user.refusal();
    }
    void saved() {
        save(w);
        EXPECT_FALSE(record_values(w).Redagavimas_tf) << last_box();
    }
    // The number the record number frame shows.
    std::string shown() {
        std::string n = w.t_Iraso_numeris.Text();
        if (w.v_Indeksiukas.Value() == ui::vbChecked && w.t_Indeksiukas.Visible())
            n += "/" + w.t_Indeksiukas.Text();
        return n;
    }
};

constexpr const char* kNaujas_numeris = "Nauja data netelpa tarp gretimų įrašų, todėl įrašas gaus numerį ";

// Edited without touching the number, passing through the date and, where
// it is offered, ticking "Laisva forma" and unticking it: every record of
// every register keeps its number and everything else.
TEST_F(EditedNumber, AnEditLeavingNumberAndDateAloneChangesNoRow) {
    for (const std::int32_t kind : store::kRegisterKinds) {
        switch_to(kind);
        const int count = w.lv_Sarasas.ListItems().Count();
        for (int row = 1; row <= count; ++row) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", row " + std::to_string(row));
            const Rows before = entries();
            const std::size_t boxes = user.boxes().size();
            ASSERT_TRUE(user.choose_row(w.lv_Sarasas, row));
            ASSERT_TRUE(user.click(w.m_Redaguoti));
            ASSERT_TRUE(record_values(w).Redagavimas_tf);
            ASSERT_TRUE(user.focus(w.t_Data_nuo(0))) << user.refusal();
            ASSERT_TRUE(user.key(w.t_Data_nuo(0), ui::vbKeyTab));
            if (w.v_Laisva_forma.Visible()) {
                ASSERT_TRUE(user.click(w.v_Laisva_forma)) << user.refusal();
                ASSERT_TRUE(user.click(w.v_Laisva_forma)) << user.refusal();
            }
            saved();
            EXPECT_EQ(user.boxes().size(), boxes) << last_box();
            EXPECT_THAT(changes(before), ::testing::IsEmpty());
        }
    }
}

// 001, 002 and 003 of the orders' register are dated 2, 5 and 9 January.
TEST_F(EditedNumber, AReDatedRecordKeepsItsNumberWhileTheDateLiesBetweenItsNeighbours) {
    switch_to(registration::kVeiklos_isakymai);
    const std::int32_t second = entry_numbered(registration::kVeiklos_isakymai, 2);
    Rows before = entries();
    edit("1-002");
    redate("2024-01-07");
    EXPECT_EQ(shown(), "002");
    saved();
    EXPECT_THAT(box_texts(), ::testing::IsEmpty());
    EXPECT_THAT(changes(before),
                ::testing::ElementsAre(change(second, "registration_date", "2024-01-05", "2024-01-07")));

    // A sub-numbered record moved by a day within its neighbours.
    user.click(w.v_Nauja);
    redate("2024-01-08");
    user.type(w.t_Antraste, "Dėl priedo");
    save(w);
    user.click(w.m_Atsaukti);
    const std::int32_t sub = entry_numbered(registration::kVeiklos_isakymai, 2, 1);
    ASSERT_GT(sub, 0) << "a back-dated record files in after 002";
    before = entries();
    edit("1-002/1");
    redate("2024-01-07");
    EXPECT_EQ(shown(), "002/1");
    saved();
    EXPECT_THAT(changes(before),
                ::testing::ElementsAre(change(sub, "registration_date", "2024-01-08", "2024-01-07")));
}

TEST_F(EditedNumber, ADateThatNoLongerFitsTakesANewNumberAndTheClerkIsToldBeforeTheSave) {
    switch_to(registration::kVeiklos_isakymai);
    const std::int32_t second = entry_numbered(registration::kVeiklos_isakymai, 2);
    const Rows before = entries();
    edit("1-002");
    redate("2024-01-10");
    EXPECT_EQ(shown(), "004");
    ASSERT_EQ(box_texts(), std::vector<std::string>{std::string(kNaujas_numeris) + "1-004"});
    EXPECT_THAT(changes(before), ::testing::IsEmpty()) << "nothing is saved yet";

    // Back within its neighbours: its own number again, without a word.
    redate("2024-01-06");
    EXPECT_EQ(shown(), "002");
    redate("2024-01-10");
    saved();
    EXPECT_EQ(box_texts().size(), 2u);
    EXPECT_THAT(changes(before), ::testing::UnorderedElementsAre(
                                     change(second, "registration_date", "2024-01-05", "2024-01-10"),
                                     change(second, "number_text", "002", "004"),
                                     change(second, "number_main", "2", "4"), ::testing::EndsWith(" added")))
        << "002 stays retired";
}

// The number typed over with zeros is refused in every register that numbers
// its records, the loan-for-use contracts too (a new one, an order edited):
// nothing is stored, and the record keeps its number.
TEST_F(EditedNumber, ANumberOfZerosIsRefused) {
    // A loan-for-use contract registered as a clerk registers one.
    switch_to(registration::kAutomobiliu_naudojimas);
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    ASSERT_TRUE(user.type(w.b_Marke, "Toyota")) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Registracijos_numeris, "ABC 123")) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Darbuotojas(39))) << user.refusal();
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 1)) << user.refusal();
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    user.click(w.m_Atsaukti);

    for (const std::int32_t kind : {registration::kAutomobiliu_naudojimas, registration::kVeiklos_isakymai}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        switch_to(kind);
        const Rows before = entries();
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
        ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
        ASSERT_TRUE(user.type(w.t_Iraso_numeris, "000")) << user.refusal();
        box_texts();
        user.click(w.m_Issaugoti);
        EXPECT_EQ(last_box(), "Tuščias numerio laukelis ar jis klaidingas !!!");
        EXPECT_TRUE(record_values(w).Redagavimas_tf) << "the edit goes on";
        user.answer(ui::Answer::No);  // "Išsaugoti pakeitimus?"
        ASSERT_TRUE(user.click(w.m_Atsaukti)) << user.refusal();
        EXPECT_FALSE(record_values(w).Redagavimas_tf) << last_box();
        EXPECT_THAT(changes(before), ::testing::IsEmpty());
    }
}

// "Laisva forma" ticked on a new record and nothing typed in its place: the
// save is refused as a record without a number, and the focus waits in the
// free number's box until the clerk types one.
TEST_F(EditedNumber, AFreeFormNumberLeftEmptyIsRefused) {
    switch_to(registration::kSiunciami_dokumentai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    const std::int32_t id = registration_values().mRezervuotas_ID;
    ASSERT_TRUE(user.click(w.v_Laisva_forma)) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "Be numerio"));
    user.click(w.m_Issaugoti);
    EXPECT_EQ(last_box(), "Tuščias numerio laukelis ar jis klaidingas !!!");
    EXPECT_EQ(sql("SELECT state FROM entries WHERE id = $1", {id}).to_long(), 0) << "nothing written";

    // The box closed, the clerk types the number at once: the focus is there.
    ASSERT_EQ(w.ActiveControl(), &w.t_Laisvas_indeksas);
    ASSERT_TRUE(user.type(*w.ActiveControl(), "S-1"));
    user.click(w.m_Issaugoti);
    EXPECT_EQ(last_box(), "Naujas įrašas užregistruotas");
    EXPECT_EQ(sql("SELECT number_text FROM entries WHERE antraste = 'Be numerio' AND state = 1").to_string(),
              "S-1");
}

// "Laisva forma" ticked and unticked on an edited record: the record keeps its
// number and how it reads, and the next new record takes the number after the
// register's last.
TEST_F(EditedNumber, FreeFormTickedAndUntickedKeepsTheNumber) {
    for (const std::int32_t kind : {registration::kGaunami_dokumentai, registration::kSiunciami_dokumentai}) {
        SCOPED_TRACE(kind);
        switch_to(kind);
        const std::string prefix = std::to_string(row_of(kind) + 1) + "-";
        const std::int32_t last =
            sql("SELECT MAX(number_main) FROM entries WHERE register_id = $1", {register_id(kind)}).to_long();
        const Rows before = entries();
        edit(prefix + "001");
        ASSERT_EQ(w.v_Laisva_forma.Value(), ui::vbUnchecked);
        ASSERT_TRUE(user.click(w.v_Laisva_forma));
        ASSERT_TRUE(user.click(w.v_Laisva_forma));
        EXPECT_EQ(shown(), "001");
        saved();
        EXPECT_THAT(changes(before), ::testing::IsEmpty());
        EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), static_cast<int>(listing_values(w).Eiluciu_kiekis_l));

        user.click(w.v_Nauja);
        EXPECT_EQ(leading_number(w.t_Iraso_numeris.Text()), last + 1);
        user.click(w.m_Atsaukti);

        // A sub-number comes back with the number it belongs to.
        const std::int32_t first = entry_numbered(kind, 1);
        const Rows unsubbed = entries();
        edit(prefix + "001");
        ASSERT_TRUE(user.click(w.v_Indeksiukas));
        ASSERT_TRUE(user.click(w.v_Laisva_forma));
        ASSERT_TRUE(user.click(w.v_Laisva_forma));
        EXPECT_EQ(shown(), "001/1");
        saved();
        // (How the changed number's flags read is not this test's business.)
        EXPECT_THAT(changes(unsubbed), ::testing::IsSupersetOf({change(first, "number_text", "001", "001/1"),
                                                                change(first, "number_sub", "0", "1")}));
    }
}

// A free-form number is stored and listed as typed, dashes and leading zeros
// included; unticked again, the record gets back its ordinary number.
TEST_F(EditedNumber, AFreeFormNumberIsKeptAsTyped) {
    switch_to(registration::kGaunami_dokumentai);
    const std::string prefix = std::to_string(row_of(registration::kGaunami_dokumentai) + 1) + "-";
    const std::int32_t first = entry_numbered(registration::kGaunami_dokumentai, 1);
    Rows before = entries();
    edit(prefix + "001");
    ASSERT_TRUE(user.click(w.v_Laisva_forma));
    ASSERT_TRUE(user.type(w.t_Laisvas_indeksas, "LF-9\t")) << user.refusal();
    saved();
    EXPECT_THAT(changes(before), ::testing::IsSupersetOf({change(first, "number_text", "001", "LF-9")}));
    EXPECT_EQ(sql("SELECT number_flags FROM entries WHERE id = $1", {first}).to_long() &
                  registration::kLaisva_forma,
              registration::kLaisva_forma);
    EXPECT_EQ(w.lv_Sarasas.ListItems().Item(1).Text(), "LF-9");

    before = entries();
    edit("LF-9");
    EXPECT_EQ(w.t_Laisvas_indeksas.Text(), "LF-9");
    ASSERT_TRUE(user.click(w.v_Laisva_forma));
    EXPECT_EQ(shown(), "001");
    saved();
    EXPECT_EQ(sql("SELECT number_text FROM entries WHERE id = $1", {first}).to_string(), "001");
    EXPECT_EQ(sql("SELECT number_flags FROM entries WHERE id = $1", {first}).to_long(), 0);
    EXPECT_EQ(w.lv_Sarasas.ListItems().Item(1).Text(), prefix + "001");

    std::int32_t written = sql("SELECT COUNT(*) FROM entries WHERE state = 1", {}).to_long();
    for (const char* typed : {"A-15"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
        ASSERT_TRUE(user.click(w.v_Laisva_forma));
        ASSERT_TRUE(user.type(w.t_Laisvas_indeksas, typed)) << user.refusal();
        ASSERT_TRUE(user.type(w.t_Antraste, "Laisvas numeris")) << user.refusal();
        ASSERT_TRUE(user.choose(w.b_Imone(7), 1)) << user.refusal();
        ASSERT_TRUE(user.type(w.t_Numeris(7), "X-1")) << user.refusal();
        save(w);
        // The window goes on to a next new record, whose reservation is not saved.
        EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 1", {}).to_long(), written + 1)
            << last_box();
        ++written;
        EXPECT_EQ(
            sql("SELECT number_text FROM entries WHERE id = (SELECT MAX(id) FROM entries WHERE state = 1)",
                {})
                .to_string(),
            typed);
        EXPECT_EQ(w.lv_Sarasas.ListItems().Item(1).Text(), typed);
    }
}

// "/" ticked on an edited number: the next free sub-number under it, never 0;
// none left refuses the tick with a word and leaves the number as it was.
TEST_F(EditedNumber, SlashOnAnEditedNumberTakesTheNextFreeSubNumber) {
    switch_to(registration::kVeiklos_isakymai);
    const std::int32_t third = entry_numbered(registration::kVeiklos_isakymai, 3);
    Rows before = entries();
    edit("1-003");
    ASSERT_TRUE(user.click(w.v_Indeksiukas));
    EXPECT_EQ(shown(), "003/1");
    saved();
    EXPECT_THAT(changes(before), ::testing::UnorderedElementsAre(change(third, "number_text", "003", "003/1"),
                                                                 change(third, "number_sub", "0", "1"),
                                                                 ::testing::EndsWith(" added")))
        << "003 stays retired";

    // Under 002, sub-numbers 1 to 9 are given out (dated before it, so that it
    // stays on the first page): the tenth fits the box.
    const auto given_out = [&](int from, int to) {
        for (int s = from; s <= to; ++s)
            execute(
                "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, "
                "number_year,"
                " number_main, number_sub) VALUES ($1, $2, 1, '2024-01-04', $3, 2024, 2, $4)",
                {store::kDemoCompanyId, register_id(registration::kVeiklos_isakymai),
                 "002/" + std::to_string(s), s});
        switch_to(registration::kAtsakingu_asmenu_isakymai);
        switch_to(registration::kVeiklos_isakymai);
    };
    given_out(1, 9);
    edit("1-002");
    ASSERT_TRUE(user.click(w.v_Indeksiukas));
    EXPECT_EQ(shown(), "002/10");
    user.answer(ui::Answer::No);  // "Išsaugoti pakeitimus?"
    ASSERT_TRUE(user.click(w.m_Atsaukti));

    // With all two-digit ones given out, none is left.
    given_out(10, 99);
    before = entries();
    edit("1-002");
    ASSERT_TRUE(user.click(w.v_Indeksiukas));
    EXPECT_EQ(w.v_Indeksiukas.Value(), ui::vbUnchecked);
    EXPECT_EQ(last_box(), "Po šiuo numeriu nebėra laisvo numerio po „/“");
    EXPECT_EQ(shown(), "002");
    saved();
    EXPECT_THAT(changes(before), ::testing::IsEmpty());
}

// "/" ticked on a new record: the next free sub-number under the number its
// reservation shows, saved under that reservation's ID (files registered
// against it stay the record's); the next new record and a new mode entered
// from a sub-numbered record take one plain number each.
TEST_F(EditedNumber, SlashOnANewRecordSavesTheSubNumberItShows) {
    switch_to(registration::kVeiklos_isakymai);
    const auto reserved = [&] { return sql("SELECT COUNT(*) FROM entries WHERE state = 0", {}).to_long(); };
    const Rows before = entries();
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    ASSERT_EQ(shown(), "004");
    const std::int32_t held = registration_values().mRezervuotas_ID;
    ASSERT_GT(held, 0);
    ASSERT_TRUE(user.click(w.v_Indeksiukas)) << user.refusal();
    EXPECT_EQ(shown(), "004/1");
    EXPECT_EQ(registration_values().mRezervuotas_ID, held);
    EXPECT_EQ(reserved(), 1);
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl priedo")) << user.refusal();
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    EXPECT_EQ(
        sql("SELECT number_main || ' ' || number_sub || ' ' || state FROM entries WHERE id = $1", {held})
            .to_string(),
        "4 1 1");
    EXPECT_THAT(sql("SELECT number_text FROM entries WHERE id = $1", {held}).to_string(),
                ::testing::StartsWith("004/1-"));
    EXPECT_THAT(w.lv_Sarasas.ListItems().Item(1).SubItems(1), ::testing::StartsWith("1-004/1-"));

    // The next new record: the number after it, plain, one reservation.
    EXPECT_EQ(shown(), "005");
    EXPECT_EQ(reserved(), 1);
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();  // leaves new mode
    EXPECT_EQ(reserved(), 0);

    // New mode entered while a sub-numbered record is shown.
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
    ASSERT_EQ(shown(), "004/1");
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    EXPECT_EQ(shown(), "005");
    EXPECT_EQ(reserved(), 1);
    // Ticked and unticked again: the plain number.
    ASSERT_TRUE(user.click(w.v_Indeksiukas)) << user.refusal();
    EXPECT_EQ(shown(), "005/1");
    ASSERT_TRUE(user.click(w.v_Indeksiukas)) << user.refusal();
    EXPECT_EQ(shown(), "005");
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl kito")) << user.refusal();
    save(w);
    EXPECT_THAT(sql("SELECT number_text FROM entries WHERE state = 1 AND id = (SELECT MAX(id) FROM entries"
                    " WHERE state = 1)",
                    {})
                    .to_string(),
                ::testing::StartsWith("005-"));
    EXPECT_THAT(changes(before), ::testing::SizeIs(3)) << "two records added and the next one's reservation";
}

constexpr const char* kNumeris_uzimtas = "Šis numeris registre jau užimtas, įrašas neišsaugotas: ";

// 1-002/1, filed after 1-002 by its date: "/" unticked shows 002, which 1-002
// holds; the save refuses it and no row changes, and "/" ticked again gives
// the record its own sub-number back.
TEST_F(EditedNumber, ANumberAnotherRecordHoldsIsRefusedAtTheSave) {
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    redate("2024-01-06");
    ASSERT_EQ(shown(), "002/1");
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl budėjimo")) << user.refusal();
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();  // leaves new mode

    const Rows before = entries();
    edit("1-002/1");
    ASSERT_TRUE(user.click(w.v_Indeksiukas));
    EXPECT_EQ(shown(), "002");
    save(w);
    EXPECT_THAT(last_box(), ::testing::StartsWith(std::string(kNumeris_uzimtas) + "002"));
    EXPECT_TRUE(record_values(w).Redagavimas_tf) << "the record stays in edit";
    EXPECT_THAT(changes(before), ::testing::IsEmpty());

    ASSERT_TRUE(user.click(w.v_Indeksiukas));
    EXPECT_EQ(shown(), "002/1");
    saved();
    EXPECT_THAT(changes(before), ::testing::IsEmpty());
}

// A free-form number that a record holds is refused for the next one, whose
// reservation stays as it was; another text is saved. Its "-" is part of the
// number, not a case index.
TEST_F(EditedNumber, TwoRecordsDoNotShareAFreeFormNumber) {
    switch_to(registration::kGaunami_dokumentai);
    const auto enter = [&](const char* number) {
        if (w.v_Laisva_forma.Value() != ui::vbChecked) ASSERT_TRUE(user.click(w.v_Laisva_forma));
        ASSERT_TRUE(user.type(w.t_Laisvas_indeksas, number)) << user.refusal();
        ASSERT_TRUE(user.type(w.t_Antraste, "Laisvas numeris")) << user.refusal();
        save(w);
    };
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    enter("A-15");
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    const ui::ListItem& listed = w.lv_Sarasas.ListItems().Item(1);
    EXPECT_EQ(listed.Text(), "A-15");
    EXPECT_EQ(listed.SubItems(7), "") << "a free-form number names no case index";
    const Rows before = entries();
    enter("A-15");
    EXPECT_EQ(last_box(), std::string(kNumeris_uzimtas) + "A-15");
    EXPECT_THAT(changes(before), ::testing::IsEmpty());
    ASSERT_TRUE(user.type(w.t_Laisvas_indeksas, "A-16")) << user.refusal();
    save(w);
    EXPECT_EQ(last_box(), "Naujas įrašas užregistruotas");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 1 AND number_text = 'A-15'", {}).to_long(), 1);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 1 AND number_text = 'A-16'", {}).to_long(), 1);
}

// The number a re-dated record bore stays retired (the document may bear it
// on paper): the next new record takes the number after it, and the record
// alone gets it back.
TEST_F(EditedNumber, AReDatedRecordsFormerNumberIsNeverGivenAgain) {
    ASSERT_TRUE(pick_register(registration::kVeiklos_isakymai));
    const std::int32_t third = entry_numbered(registration::kVeiklos_isakymai, 3);
    edit("1-003");
    redate("2024-01-03");
    ASSERT_EQ(last_box(), std::string(kNaujas_numeris) + "1-001/1");
    saved();
    EXPECT_EQ(entry_numbered(registration::kVeiklos_isakymai, 1, 1), third);
    ASSERT_TRUE(user.click(w.v_Nauja));
    EXPECT_EQ(shown(), "004");
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl naujo")) << user.refusal();
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    EXPECT_GT(entry_numbered(registration::kVeiklos_isakymai, 4), 0);
    EXPECT_EQ(entry_numbered(registration::kVeiklos_isakymai, 3), 0) << "no other document bears 003";

    // Dated back to 9 January, the record takes its own 003 back.
    ASSERT_TRUE(user.click(w.v_Nauja));  // leaves new mode
    edit("1-001/1");
    redate("2024-01-09");
    EXPECT_EQ(shown(), "003");
    saved();
    EXPECT_EQ(entry_numbered(registration::kVeiklos_isakymai, 3), third);
    EXPECT_EQ(entry_numbered(registration::kVeiklos_isakymai, 1, 1), 0);
}

// One document dated ahead under a typed number (020 on 22 December):
// today's documents take 004, 005, 006, which keep the date order, never
// sub-numbers of the last of today's.
TEST_F(EditedNumber, TodaysDocumentsAfterOneDatedAheadTakeTheFreeNumbersBeforeIt) {
    ASSERT_TRUE(pick_register(registration::kVeiklos_isakymai));
    ASSERT_TRUE(user.click(w.v_Nauja));
    redate("2024-12-22");
    ASSERT_TRUE(w.t_Iraso_numeris.Enabled()) << "the number box opens for a date ahead";
    ASSERT_TRUE(user.type(w.t_Iraso_numeris, "020")) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl metų pabaigos")) << user.refusal();
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    ASSERT_GT(entry_numbered(registration::kVeiklos_isakymai, 20), 0);
    for (const int n : {4, 5, 6}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(shown(), registration::three_digits(n));
        ASSERT_TRUE(user.type(w.t_Antraste, "Šiandienos " + std::to_string(n))) << user.refusal();
        save(w);
        ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
        EXPECT_EQ(sql("SELECT number_main || '/' || number_sub || ' ' || registration_date FROM entries"
                      " WHERE antraste = $1 AND state = 1",
                      {"Šiandienos " + std::to_string(n)})
                      .to_string(),
                  std::to_string(n) + "/0 2024-06-15");
    }
}

// Ten documents dated between 001 and 002 are 001/1 to 001/10: the box
// shows the tenth's two digits, and the number column sorts them as numbers.
TEST_F(EditedNumber, SubNumbersPastNineAreShownAndSortedAsNumbers) {
    ASSERT_TRUE(pick_register(registration::kVeiklos_isakymai));
    ASSERT_TRUE(user.click(w.v_Nauja));
    for (int sub = 1; sub <= 10; ++sub) {
        SCOPED_TRACE(sub);
        redate("2024-01-03");
        ASSERT_EQ(shown(), "001/" + std::to_string(sub));
        ASSERT_TRUE(user.type(w.t_Antraste, "Priedas " + std::to_string(sub))) << user.refusal();
        save(w);
        ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    }
    EXPECT_EQ(
        sql("SELECT number_main || '/' || number_sub FROM entries WHERE antraste = 'Priedas 10'").to_string(),
        "1/10");
    ASSERT_TRUE(user.click(w.m_Atsaukti));

    for (const int click : {1, 2}) {
        SCOPED_TRACE(click);
        ASSERT_TRUE(user.click_column(w.lv_Sarasas, 2)) << user.refusal();
        std::vector<int> subs;
        for (int row = 1; row <= w.lv_Sarasas.ListItems().Count(); ++row) {
            const std::string number = w.lv_Sarasas.ListItems().Item(row).SubItems(1);
            if (number.rfind("1-001", 0) == 0)
                subs.push_back(registration::main_and_sub(number.substr(2)).sub);
        }
        ASSERT_EQ(subs.size(), 11u);
        std::vector<int> ascending = subs;
        std::sort(ascending.begin(), ascending.end());
        if (subs.front() > subs.back()) std::reverse(ascending.begin(), ascending.end());
        EXPECT_EQ(subs, ascending);
    }
}

// Re-dated into another year, a record announces no number: it keeps the one
// it shows, and the save refuses the date with its own word.
TEST_F(EditedNumber, ADateOfAnotherYearAnnouncesNoNumber) {
    switch_to(registration::kVeiklos_isakymai);
    const Rows before = entries();
    edit("1-002");
    const std::size_t boxes = user.boxes().size();
    redate("2023-12-30");
    EXPECT_EQ(user.boxes().size(), boxes) << last_box();
    EXPECT_EQ(shown(), "002");
    save(w);
    EXPECT_EQ(last_box(), "Dokumento registracijos data neatitinka pasirinktų metų !!!");
    EXPECT_THAT(changes(before), ::testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
