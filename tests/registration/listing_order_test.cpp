// The order of a year listing read from a real store of the run's engine
// (pg.ListingOrderOnStore on the server): every column that sorts, in both
// directions, against a plain stable sort of the same rows by the same keys
// in the Lithuanian alphabet; the first page change after the load in the
// order the load left; a page after a sort showing that order.

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "data/procedure_call.h"
#include "platform/text/collation.h"
#include "registration/kind_numbers.h"
#include "registration/listing/sort_keys.h"
#include "registration_fixture.h"
#include "support/test_store.h"
#include "support/window_values.h"

namespace velmora {
namespace {

constexpr int kDocuments = 3000;

struct ListingOrderOnStore : RegistrationWindow {
    testing::TestStore engine{kYear};

    ListingOrderOnStore() {
        data_values().mJungtis = std::make_shared<ado::Connection>(engine.connection_string());
        data_values().mJungtis->open();
        fill_register_of_kind_1();
    }

    // Rows with ties in every column, titles in either case and with
    // Lithuanian letters, people lists, appendix and notes items; the days
    // follow the numbers through the year, several on a day.
    void fill_register_of_kind_1() {
        store::Database db = engine.open();
        const Variant reg = db.scalar("SELECT id FROM registers WHERE kind = 1");
        const Variant appendix = db.scalar("SELECT MIN(id) FROM aux_items WHERE list_no = 2");
        const Variant notes = db.scalar("SELECT MAX(id) FROM aux_items WHERE list_no = 5");
        const char* words[] = {"Dėl atostogų", "dėl Atostogų", "Ąžuolų", "azartas", "Čekis",
                               "cukrus",       "Žiema",        "zuikis", "Ėglė",    "10 dienų"};
        store::Transaction tx(db, store::Transaction::Kind::Write);
        store::Statement insert = db.prepare(
            "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, "
            "number_year,"
            " number_main, antraste, priedo_id, pastabos_id, laisvas_irasas, laisvas_irasas2, tik_vardas)"
            " VALUES ($1, $2, 1, $3, $4, $5, $6, $7, $8, $9, $10, $11, '$$')");
        for (int i = 0; i < kDocuments; ++i) {
            const int day = i * 360 / kDocuments;
            const std::string date =
                std::to_string(kYear) + "-" + two(day / 30 + 1) + "-" + two(day % 30 + 1);
            const int number = i + 10;
            insert.bind_all({store::kDemoCompanyId, reg, date, std::to_string(number), kYear, number,
                             std::string(words[i * 7 % 10]) + " " + std::to_string(i % 13),
                             i % 4 ? appendix : Variant(0), i % 3 ? notes : Variant(0),
                             std::to_string(i % 3 + 1) + ", " + std::to_string(i % 5 + 1),
                             std::to_string(i % 4 + 1)});
            insert.step();
            insert.reset();
        }
        tx.commit();
    }
    static std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

    // The record IDs in the order a plain stable sort of the buffer's rows by
    // their keys for list column `column` gives.
    static std::vector<std::int32_t> plain_order(frm_reg_Registras& w, std::int32_t column, bool descending) {
        std::vector<std::pair<std::string, std::int32_t>> rows;
        for (std::int32_t r = 1; r <= listing_values(w).Eiluciu_kiekis_l; ++r)
            rows.emplace_back(w.Rusiavimo_raktas(column, r),
                              value_to_long(listing_values(w).Saraso_eilutes[r][1]));
        std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
            const int c = text::collate(a.first, b.first);
            return descending ? c > 0 : c < 0;
        });
        std::vector<std::int32_t> ids;
        for (const auto& row : rows) ids.push_back(row.second);
        return ids;
    }
    static std::vector<std::int32_t> order(const frm_reg_Registras& w) {
        return {listing_values(w).Eiliu_tvarka.begin() + 1,
                listing_values(w).Eiliu_tvarka.begin() + 1 + listing_values(w).Eiluciu_kiekis_l};
    }
    // The record IDs of the page on view, top down.
    static std::vector<std::int32_t> page(frm_reg_Registras& w) {
        std::vector<std::int32_t> ids;
        auto& items = w.lv_Sarasas.ListItems();
        for (int i = 1; i <= items.Count(); ++i)
            ids.push_back(leading_number(items(i).SubItems(w.Rakto_stulpelis_l - 1)));
        return ids;
    }
};

TEST_F(ListingOrderOnStore, EveryColumnInBothDirectionsIsAPlainSortOfTheSameRows) {
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_GE(listing_values(w).Eiluciu_kiekis_l, kDocuments);

    // The first page change orders by the date, descending: the load's order.
    const auto loaded = order(w);
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    EXPECT_EQ(order(w), plain_order(w, 1, true));
    EXPECT_EQ(order(w), loaded);

    int sorted_columns = 0;
    for (std::int32_t column = 1; column < w.Rakto_stulpelis_l; ++column) {
        for (const bool descending : {false, true}) {
            SCOPED_TRACE("column " + std::to_string(column) + (descending ? " descending" : " ascending"));
            const auto before = order(w);
            ASSERT_TRUE(user.click_column(w.lv_Sarasas, column));
            if (registration::sort_key_of(registration::kVeiklos_isakymai, column).key ==
                registration::SortKey::None) {
                EXPECT_EQ(order(w), before) << "a column without a key changes nothing";
                continue;
            }
            ++sorted_columns;
            // The number column sorts by the sort-number column.
            const auto expected = plain_order(w, listing_values(w).Rusiuotas_stulpelis_l, descending);
            EXPECT_EQ(order(w), expected);
            EXPECT_EQ(page(w), std::vector<std::int32_t>(expected.begin() + 40, expected.begin() + 80))
                << "the page on view (page 2) in the new order";
        }
    }
    EXPECT_EQ(sorted_columns, 14) << "seven columns of kind 1 sort";
}

// A record saved with a date among the year's, a new one back-dated or an
// edited one re-dated, is listed where the order on view puts it, as the
// window opened again lists it, on the page shown and selected there.
struct SavedInOrder : ListingOrderOnStore {
    frm_reg_Registras& w = open();

    std::int32_t entries() { return sql_count("SELECT COUNT(*) FROM entries WHERE state = 1"); }
    std::int32_t sql_count(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database db = engine.open();
        return db.scalar(statement, values).to_long();
    }
    // The order of the window closed and opened again, after the clicks given.
    std::vector<std::int32_t> reopened(const std::vector<std::int32_t>& clicks) {
        EXPECT_TRUE(user.click(w.m_Uzdaryti));
        open();
        switch_to(registration::kVeiklos_isakymai);
        for (const std::int32_t column : clicks) EXPECT_TRUE(user.click_column(w.lv_Sarasas, column));
        return order(w);
    }
    // The record is on the page on view, selected.
    void shown_selected(std::int32_t id) {
        const auto on_page = page(w);
        const auto at = std::find(on_page.begin(), on_page.end(), id);
        ASSERT_NE(at, on_page.end()) << "on the page shown";
        const ui::ListItem* selected = w.lv_Sarasas.SelectedItem();
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->Index(), at - on_page.begin() + 1);
    }
};

TEST_F(SavedInOrder, ANewRecordBackDatedInTheLoadsOrder) {
    switch_to(registration::kVeiklos_isakymai);
    const std::int32_t before = entries();
    const auto rows = static_cast<std::size_t>(listing_values(w).Eiluciu_kiekis_l);
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.type(w.t_Data_nuo(0), "2024-03-15\t")) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl grąžinimo")) << user.refusal();
    save(w);
    ASSERT_EQ(entries(), before + 1) << last_box();
    const std::int32_t id =
        sql_count("SELECT id FROM entries WHERE antraste = 'Dėl grąžinimo' AND state = 1");
    EXPECT_EQ(
        sql_count("SELECT COUNT(*) FROM entries WHERE id = $1 AND registration_date = '2024-03-15'", {id}),
        1);
    const auto listed = order(w);
    ASSERT_EQ(listed.size(), rows + 1);
    shown_selected(id);
    EXPECT_GT(w.lv_Sarasas.ListItems().Count(), 1) << "the page holds its neighbours";

    ASSERT_TRUE(user.click(w.m_Atsaukti));
    EXPECT_EQ(listed, reopened({}));
}

// New records saved one after another each take their place in the order
// the order holds after the one before: the listing is the one a window
// opened again sorts by the same column.
TEST_F(SavedInOrder, NewRecordsOneAfterAnotherInAColumnsOrder) {
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click_column(w.lv_Sarasas, 3));  // the title, ascending
    const std::int32_t before = entries();
    const auto rows = static_cast<std::size_t>(listing_values(w).Eiluciu_kiekis_l);
    ASSERT_TRUE(user.click(w.v_Nauja));
    for (const char* title : {"Žiemos darbai", "Ąžuolų sodinimas", "dėl atostogų 7"}) {
        ASSERT_TRUE(user.type(w.t_Data_nuo(0), "2024-05-20\t")) << user.refusal();
        ASSERT_TRUE(user.type(w.t_Antraste, title)) << user.refusal();
        save(w);
    }
    ASSERT_EQ(entries(), before + 3) << last_box();
    const auto listed = order(w);
    ASSERT_EQ(listed.size(), rows + 3);
    ASSERT_TRUE(user.click(w.m_Atsaukti));
    EXPECT_EQ(listed, reopened({3}));
}

TEST_F(SavedInOrder, AnEditedRecordReDatedInAColumnsOrder) {
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click_column(w.lv_Sarasas, 1));  // the date, ascending
    ASSERT_TRUE(user.click(w.m_Pirmyn));
    // The first record of the page on view, moved from early in the year to
    // the autumn (it takes a new number there) and off the page.
    const std::int32_t id = page(w).front();
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Data_nuo(0), "2024-10-07\t")) << user.refusal();
    const std::int32_t before = entries();
    save(w);
    ASSERT_FALSE(record_values(w).Redagavimas_tf) << last_box();
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(
        sql_count("SELECT COUNT(*) FROM entries WHERE id = $1 AND registration_date = '2024-10-07'", {id}),
        1);
    // The page turns to the record, chosen: the page on view lost it.
    const auto listed = order(w);
    const auto at = static_cast<std::size_t>(std::find(listed.begin(), listed.end(), id) - listed.begin());
    ASSERT_LT(at, listed.size());
    const std::size_t first = at / 40 * 40;
    EXPECT_EQ(registration_values().mPuslapis, static_cast<std::int32_t>(at / 40) + 1);
    EXPECT_EQ(page(w), std::vector<std::int32_t>(listed.begin() + static_cast<std::ptrdiff_t>(first),
                                                 listed.begin() + static_cast<std::ptrdiff_t>(
                                                                      std::min(first + 40, listed.size()))));
    ASSERT_NE(w.lv_Sarasas.SelectedItem(), nullptr);
    EXPECT_EQ(w.lv_Sarasas.SelectedItem()->Index(), static_cast<int>(at - first) + 1);

    EXPECT_EQ(listed, reopened({1}));
}

}  // namespace
}  // namespace velmora
