// A new record's number proposed by the window and reserved a moment later,
// or held while the clerk types, while another user writes records dated
// earlier under higher numbers: the record is saved, and shown, under a
// number that files it in date order among them. On both engines
// (pg.NumberInDateOrder).

#include <string>
#include <vector>

#include "registration/kind_numbers.h"
#include "registration/window_helpers.h"
#include "registration_fixture.h"
#include "store/numbering.h"
#include "support/test_providers.h"
#include "support/test_store.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ::testing::HasSubstr;

struct NumberInDateOrder : RegistrationWindow {
    testing::TestStore engine{kYear};
    std::shared_ptr<test_support::FaultyProvider> provider =
        std::make_shared<test_support::FaultyProvider>(engine.provider());
    test_support::RegisteredProvider registered{provider, engine.settings()};

    NumberInDateOrder() {
        data_values().mJungtis = std::make_shared<ado::Connection>(registered.connection_string());
        data_values().mJungtis->open();
    }

    // Another user's import: written records of the register numbered from
    // `first` on, one a day from `first_day` of June.
    void import_records(int first, int count, int first_day) {
        store::Database db = engine.open();
        store::Transaction tx(db, store::Transaction::Kind::Write);
        const Variant reg = orders();
        for (int i = 0; i < count; ++i)
            db.execute(
                "INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
                " number_year, number_main, antraste) VALUES ($1, $2, 1, $3, $4, $5, $6, 'Importuotas')",
                {store::kDemoCompanyId, reg,
                 "2024-06-" + std::string(first_day + i < 10 ? "0" : "") + std::to_string(first_day + i),
                 std::to_string(first + i), kYear, first + i});
        tx.commit();
    }
    // A record of the register written under `main`/`sub`, dated `date`.
    void write_record(int main, int sub, const std::string& date) {
        engine.open().execute(
            "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, "
            "number_year,"
            " number_main, number_sub, antraste) VALUES ($1, $2, 1, $3, $4, $5, $6, $7, 'Ankstesnis')",
            {store::kDemoCompanyId, orders(), date,
             std::to_string(main) + (sub ? "/" + std::to_string(sub) : ""), kYear, main, sub});
    }
    // Pairs of the register's written records whose numbers and dates keep
    // opposite orders.
    long pairs_out_of_date_order() {
        return stored(
                   "SELECT COUNT(*) FROM entries a, entries b WHERE a.register_id = $1 AND b.register_id = $1"
                   " AND a.state = 1 AND b.state = 1 AND a.number_year = $2 AND b.number_year = $2"
                   " AND (a.number_main < b.number_main OR (a.number_main = b.number_main AND"
                   " a.number_sub < b.number_sub)) AND a.registration_date > b.registration_date",
                   {orders(), kYear})
            .to_long();
    }
    // A new record dated `date`, as the clerk types it, saved with `title`;
    // the boxes shown meanwhile.
    std::vector<std::string> saved_dated(frm_reg_Registras& w, const std::string& date,
                                         const std::string& title) {
        const std::size_t before = box_texts().size();
        EXPECT_TRUE(user.type(w.t_Data_nuo(0), date)) << user.refusal();
        EXPECT_TRUE(user.key(w.t_Data_nuo(0), ui::vbKeyTab)) << user.refusal();
        EXPECT_TRUE(user.type(w.t_Antraste, title)) << user.refusal();
        save(w);
        const std::vector<std::string> boxes = box_texts();
        return {boxes.begin() + static_cast<std::ptrdiff_t>(before), boxes.end()};
    }
    // The main number and sub-number a record is stored under, as "1/2".
    std::string stored_number(const std::string& title) {
        const std::vector<Variant> by_title{title};
        return std::to_string(
                   stored("SELECT number_main FROM entries WHERE antraste = $1 AND state = 1", by_title)
                       .to_long()) +
               "/" +
               std::to_string(
                   stored("SELECT number_sub FROM entries WHERE antraste = $1 AND state = 1", by_title)
                       .to_long());
    }
    Variant stored(const std::string& statement, const std::vector<Variant>& values = {}) {
        return engine.open().scalar(statement, values);
    }
    // The register of kind 1 on the engine's store.
    Variant orders() { return stored("SELECT id FROM registers WHERE kind = 1"); }
    // The texts of the listed row of record `id`, joined by "|"; "" when it is not listed.
    std::string listed_row(frm_reg_Registras& w, const Variant& id) {
        auto& items = w.lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i) {
            if (items(i).SubItems(w.Rakto_stulpelis_l - 1) != std::to_string(id.to_long())) continue;
            std::string listed = items(i).Text();
            for (int c = 1; c < w.lv_Sarasas.ColumnHeaders().Count(); ++c)
                listed += "|" + items(i).SubItems(c);
            return listed;
        }
        return "";
    }
    // Written records of the register dated after one of them numbered below it,
    // or before one numbered above it, beside the record numbered `main` dated
    // 15 June.
    long out_of_order(int main) {
        return stored(
                   "SELECT COUNT(*) FROM entries WHERE register_id = $1 AND state = 1 AND number_year = $2"
                   " AND ((number_main < $3 AND registration_date > '2024-06-15')"
                   " OR (number_main > $3 AND registration_date < '2024-06-15'))",
                   {orders(), kYear, main})
            .to_long();
    }
};

TEST_F(NumberInDateOrder, AnImportBetweenTheProposalAndTheReservationMovesTheNumberPastIt) {
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    // The window proposes 004 for today, 15 June (the demo's 001..003 are
    // dated in January); before its reservation reaches the store, 100..109
    // dated 1 to 10 June are written.
    provider->before_next_call("prdok_Registro_rezervacija", [&] { import_records(100, 10, 1); });
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "110") << "the window shows the number held";

    ASSERT_TRUE(user.type(w.t_Antraste, "Po importo"));
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    const std::vector<Variant> title{std::string("Po importo")};
    const int main = stored("SELECT number_main FROM entries WHERE antraste = $1", title).to_long();
    EXPECT_EQ(main, 110);
    EXPECT_EQ(stored("SELECT registration_date FROM entries WHERE antraste = $1", title).to_string(),
              "2024-06-15");
    EXPECT_EQ(out_of_order(main), 0) << "filed in date order";

    // Listed under the number stored.
    const std::string listed = listed_row(w, stored("SELECT id FROM entries WHERE antraste = $1", title));
    EXPECT_THAT(listed, HasSubstr("110")) << listed;
}

// The number shown at "Naujas" is held while the clerk types; another clerk
// meanwhile saves a record under the next number. Dated earlier than the
// held record (1 June), it leaves the held number out of date order: the save
// files the record under the number its date takes now, keeps the
// reservation's ID and tells the clerk. Dated later (20 June), it leaves the
// held number where it was.
struct HeldNumberCase {
    int other_day;
    long saved_as;
    const char* told;  // the part of the box naming the new number; null for none
};
struct HeldNumber : NumberInDateOrder, ::testing::WithParamInterface<HeldNumberCase> {};

TEST_P(HeldNumber, IsCheckedAgainstTheDatesAtTheSave) {
    const HeldNumberCase c = GetParam();
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    ASSERT_EQ(w.t_Iraso_numeris.Text(), "004");
    const std::int32_t held_id = registration_values().mRezervuotas_ID;
    ASSERT_TRUE(user.type(w.t_Antraste, "Laikytas numeris"));
    import_records(5, 1, c.other_day);

    const std::size_t boxes_before = box_texts().size();
    save(w);
    const std::vector<std::string> boxes = box_texts();
    ASSERT_EQ(boxes.back(), "Naujas įrašas užregistruotas");
    const std::vector<Variant> title{std::string("Laikytas numeris")};
    EXPECT_EQ(stored("SELECT number_main FROM entries WHERE antraste = $1", title).to_long(), c.saved_as);
    EXPECT_EQ(stored("SELECT id FROM entries WHERE antraste = $1", title).to_long(), held_id)
        << "saved under the reservation's own ID";
    EXPECT_EQ(out_of_order(static_cast<int>(c.saved_as)), 0) << "filed in date order";
    EXPECT_THAT(listed_row(w, held_id), HasSubstr(c.saved_as == 6 ? "1-006" : "1-004"));
    if (c.told) {
        ASSERT_EQ(boxes.size(), boxes_before + 2);
        EXPECT_THAT(boxes[boxes_before], HasSubstr(c.told));
        // Told that other records were written, the clerk sees them listed.
        const Variant other = stored("SELECT id FROM entries WHERE antraste = 'Importuotas'");
        EXPECT_THAT(listed_row(w, other), HasSubstr("Importuotas"));
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf) << "the next record is typed at once";
        EXPECT_EQ(w.t_Antraste.Text(), "");
    } else {
        EXPECT_EQ(boxes.size(), boxes_before + 1) << boxes[boxes_before];
    }
}

INSTANTIATE_TEST_SUITE_P(OtherClerksRecord, HeldNumber,
                         ::testing::Values(HeldNumberCase{1, 6,
                                                          "nebetelpa tarp gretimų įrašų pagal datą, todėl "
                                                          "įrašas gaus numerį 1-006"},
                                           HeldNumberCase{20, 4, nullptr}),
                         [](const auto& info) { return info.param.told ? "DatedEarlier" : "DatedLater"; });

// Register 01 holds 1-002 of 5 January and 1-002/1 of 6 January (the demo's
// 1-001 of 2 January and 1-003 of 9 January around them): two records dated
// 5 January take the free sub-numbers that keep the date order, 1-001/1 and
// 1-001/2 (before 1-002 of the same day), not 1-002/2 and 1-002/3 after the
// one of 6 January; the clerk is told nothing.
TEST_F(NumberInDateOrder, ARecordDatedBeforeOthersTakesTheFreeSubNumberInDateOrder) {
    write_record(2, 1, std::to_string(kYear) + "-01-06");
    ASSERT_EQ(pairs_out_of_date_order(), 0);
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    const std::string day = std::to_string(kYear) + "-01-05";
    EXPECT_THAT(saved_dated(w, day, "Pirmas sausio 5"),
                ::testing::ElementsAre("Naujas įrašas užregistruotas"));
    EXPECT_THAT(saved_dated(w, day, "Antras sausio 5"),
                ::testing::ElementsAre("Naujas įrašas užregistruotas"));
    EXPECT_EQ(stored_number("Pirmas sausio 5"), "1/1");
    EXPECT_EQ(stored_number("Antras sausio 5"), "1/2");
    EXPECT_EQ(pairs_out_of_date_order(), 0);
}

// Where no free number keeps the date order (1-001 of 3 January, 1-001/1 of
// 6 January, 1-002 retired from a record renumbered), a record dated 3
// January is told, as soon as its date is left, which number it gets out of
// that order, and is saved under it.
TEST_F(NumberInDateOrder, ARecordWithNoNumberInDateOrderIsTold) {
    store::Database db = engine.open();
    db.execute("DELETE FROM entries WHERE register_id = $1", {orders()});
    write_record(1, 0, std::to_string(kYear) + "-01-03");
    write_record(1, 1, std::to_string(kYear) + "-01-06");
    const Variant renumbered =
        stored("SELECT id FROM entries WHERE number_sub = 1 AND register_id = $1", {orders()});
    db.execute(
        "INSERT INTO entries (company_id, register_id, state, number_text, number_year, number_main, "
        "reserved_at,"
        " retired_from) VALUES ($1, $2, 0, '002', $3, 2, $4, $5)",
        {store::kDemoCompanyId, orders(), kYear, std::string(store::kRetiredAt), renumbered});
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    const std::vector<std::string> boxes = saved_dated(w, std::to_string(kYear) + "-01-03", "Sausio 3");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_THAT(boxes[0], HasSubstr("Tarp gretimų įrašų pagal datą laisvo numerio nėra, todėl įrašas gaus "
                                    "numerį 1-001/2"));
    EXPECT_EQ(boxes[1], "Naujas įrašas užregistruotas");
    EXPECT_EQ(stored_number("Sausio 3"), "1/2");
}

}  // namespace
}  // namespace velmora
