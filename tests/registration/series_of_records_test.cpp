// A clerk's series of new records, one saved after another in new mode: each
// record starts from what the clerk enters for it, never from the record
// saved before it or from a row the clerk did not click.

#include <string>

#include "platform/settings/clock.h"
#include "registration/kind_numbers.h"
#include "registration/values/number_text.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct SeriesOfRecords : RegistrationWindow {
    // The side list's row that shows `text`; 0 when none.
    static int side_row(frm_reg_Registras& w, const std::string& text) {
        auto& rows = w.lv_Isklotine.ListItems();
        for (int i = 1; i <= rows.Count(); ++i)
            if (rows(i).Text() == text) return i;
        return 0;
    }
    // The side list's ticked rows, by their texts.
    static std::vector<std::string> ticked(frm_reg_Registras& w) {
        std::vector<std::string> out;
        auto& rows = w.lv_Isklotine.ListItems();
        for (int i = 1; i <= rows.Count(); ++i)
            if (w.lv_Isklotine.Checkboxes() && rows(i).Checked()) out.push_back(rows(i).Text());
        return out;
    }
    Variant entry(const std::string& title, const std::string& column) {
        return sql("SELECT " + column + " FROM entries WHERE antraste = $1 AND state = 1", {title});
    }
    std::int32_t entries(std::int32_t kind) {
        return sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND state = 1", {register_id(kind)})
            .to_long();
    }
};

// A document dated ahead: leaving its date opens the number box, and the
// number typed there is the one saved; a number another record holds is
// refused, as in edit mode.
TEST_F(SeriesOfRecords, TheNumberTypedForADocumentDatedAheadIsSavedOrRefusedWhenTaken) {
    frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
    const std::int32_t taken =
        sql("SELECT MIN(number_main) FROM entries WHERE register_id = $1 AND number_year = $2 AND state = 1",
            {register_id(registration::kVeiklos_isakymai), kYear})
            .to_long();
    ASSERT_GT(taken, 0);

    ASSERT_TRUE(user.type(w.t_Data_nuo(0), "2024-07-01"));
    ASSERT_TRUE(user.key(w.t_Data_nuo(0), ui::vbKeyTab));
    ASSERT_TRUE(w.t_Iraso_numeris.Enabled()) << "the number box opens for a date ahead";
    ASSERT_TRUE(user.type(w.t_Iraso_numeris, registration::three_digits(taken))) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "Užimtas numeris"));
    const std::int32_t before = entries(registration::kVeiklos_isakymai);
    save(w);
    EXPECT_THAT(last_box(), ::testing::HasSubstr("jau užimtas"));
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), before)
        << "nothing saved under another record's number";

    ASSERT_TRUE(user.type(w.t_Iraso_numeris, "010")) << user.refusal();
    ASSERT_TRUE(user.type(w.t_Antraste, "Ateities įsakymas"));
    save(w);
    EXPECT_EQ(last_box(), "Naujas įrašas užregistruotas");
    EXPECT_EQ(entry("Ateities įsakymas", "number_main").to_long(), 10);
    EXPECT_EQ(entry("Ateities įsakymas", "registration_date").to_string(), "2024-07-01");
    EXPECT_EQ(entry("Ateities įsakymas", "number_text").to_string().substr(0, 3), "010");

    // The next record, dated today, takes the next number as usual.
    EXPECT_FALSE(w.t_Iraso_numeris.Enabled());
    ASSERT_TRUE(user.type(w.t_Antraste, "Šiandienos įsakymas"));
    const std::string shown = w.t_Iraso_numeris.Text();
    save(w);
    EXPECT_EQ(entry("Šiandienos įsakymas", "number_main").to_long(), leading_number(shown));
    EXPECT_NE(leading_number(shown), 10);
}

// Two vacation orders in a row: the second starts with nobody ticked and
// holds only its own vacationer, with the dates typed for her.
TEST_F(SeriesOfRecords, TheSecondVacationOrderHoldsOnlyItsOwnVacationer) {
    frm_reg_Registras& w = new_record(registration::kAtostogu_isakymai);
    const auto order = [&](const std::string& who, const char* from, const char* to) -> std::int32_t {
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        EXPECT_THAT(ticked(w), ::testing::IsEmpty()) << "a new order starts with nobody ticked";
        const int row = side_row(w, who);
        EXPECT_GT(row, 0) << who;
        EXPECT_TRUE(user.tick_row(w.lv_Isklotine, row)) << user.refusal();
        for (auto [box, date] :
             {std::pair{&w.t_Data(4), "2024-06-10"}, {&w.t_Data_nuo(4), from}, {&w.t_Data_iki(4), to}}) {
            EXPECT_TRUE(user.type(*box, date)) << user.refusal();
            EXPECT_TRUE(user.key(*box, ui::vbKeyTab));
        }
        save(w);
        EXPECT_EQ(last_box(), "Naujas įrašas užregistruotas");
        return reserved;
    };
    const std::int32_t first = order("Jonas Jonaitis", "2024-07-01", "2024-07-05");
    const std::int32_t second = order("Ona Onaitė", "2024-08-01", "2024-08-05");

    store::Database db = store::open_database(path);
    const auto lines = [&](std::int32_t id) {
        std::vector<std::string> out;
        for (const auto& row : db.query("SELECT employee_id, date_from, date_to FROM vacationers"
                                        " WHERE order_entry_id = $1 ORDER BY id",
                                        {id})
                                   .rows)
            out.push_back(row[0].to_string() + " " + row[1].to_string() + " " + row[2].to_string());
        return out;
    };
    const std::string jonas = std::to_string(employee("Jonas")), ona = std::to_string(employee("Ona"));
    EXPECT_THAT(lines(first), ::testing::ElementsAre(jonas + " 2024-07-01 2024-07-05"));
    EXPECT_THAT(lines(second), ::testing::ElementsAre(ona + " 2024-08-01 2024-08-05"));
}

// After a save the recipient picker shows nobody ticked, as the emptied
// recipient field does: the clerk's tick picks the next record's recipient.
TEST_F(SeriesOfRecords, TheRecipientPickerStartsTheNextRecordWithNobodyTicked) {
    frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click(w.m_Gavejas)) << user.refusal();
    ASSERT_GT(side_row(w, "Jonas Jonaitis"), 0);
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, side_row(w, "Jonas Jonaitis")));
    ASSERT_TRUE(user.type(w.t_Antraste, "Pirmas"));
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    const std::string jonas = std::to_string(employee("Jonas"));
    EXPECT_EQ(entry("Pirmas", "laisvas_irasas").to_string(), jonas);

    EXPECT_EQ(w.m_Gavejas.Caption(), "");
    EXPECT_THAT(ticked(w), ::testing::IsEmpty());
    ASSERT_TRUE(user.tick_row(w.lv_Isklotine, side_row(w, "Jonas Jonaitis")));
    EXPECT_THAT(ticked(w), ::testing::ElementsAre("Jonas Jonaitis"));
    ASSERT_TRUE(user.type(w.t_Antraste, "Antras"));
    save(w);
    EXPECT_EQ(entry("Antras", "laisvas_irasas").to_string(), jonas);
}

// In new mode only a click on a listed row copies that row into the new
// record; a click on the empty area below the rows leaves what was typed.
TEST_F(SeriesOfRecords, AClickBelowTheListedRowsCopiesNothingIntoTheNewRecord) {
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    const std::string listed = w.t_Antraste.Text();
    ASSERT_FALSE(listed.empty());
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.type(w.t_Antraste, "Mano įvestas"));
    ASSERT_TRUE(user.click(w.lv_Sarasas)) << user.refusal();
    EXPECT_EQ(w.t_Antraste.Text(), "Mano įvestas");
    save(w);
    EXPECT_EQ(entry("Mano įvestas", "COUNT(*)").to_long(), 1);

    ASSERT_TRUE(user.type(w.t_Antraste, "Kitas"));
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    EXPECT_NE(w.t_Antraste.Text(), "Kitas") << "a click on a row copies it";
}

// A series over midnight: the record of 31 December is saved in the old
// year, and the next one, dated on New Year's Day, is saved into the new
// year, which the year box then offers and lists.
TEST_F(SeriesOfRecords, ASeriesOverMidnightGoesOnIntoTheNewYear) {
    settings::set_fixed_clock(DateTime{kYear, 12, 31, 23, 50, 0});
    frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
    ASSERT_EQ(w.b_Metai.Text(), std::to_string(kYear));
    ASSERT_TRUE(user.type(w.t_Antraste, "Gruodžio paskutinis"));
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    EXPECT_EQ(entry("Gruodžio paskutinis", "number_year").to_long(), kYear);

    settings::set_fixed_clock(DateTime{kYear + 1, 1, 1, 0, 10, 0});
    const std::string new_year = std::to_string(kYear + 1) + "-01-01";
    ASSERT_TRUE(user.type(w.t_Data_nuo(0), new_year));
    ASSERT_TRUE(user.key(w.t_Data_nuo(0), ui::vbKeyTab));
    ASSERT_TRUE(user.type(w.t_Antraste, "Sausio pirmas"));
    save(w);
    EXPECT_EQ(last_box(), "Naujas įrašas užregistruotas");
    EXPECT_EQ(entry("Sausio pirmas", "registration_date").to_string(), new_year);
    EXPECT_EQ(entry("Sausio pirmas", "number_year").to_long(), kYear + 1);
    EXPECT_EQ(entry("Sausio pirmas", "number_main").to_long(), 1) << "the new year numbers from 1";
    EXPECT_EQ(w.b_Metai.Text(), std::to_string(kYear + 1)) << "the year box lists the new year";
    EXPECT_TRUE(record_values(w).Naujas_irasas_tf) << "the series goes on";
    EXPECT_EQ(w.t_Data_nuo(0).Text(), new_year);
    EXPECT_EQ(w.t_Antraste.Text(), "");

    ASSERT_TRUE(user.type(w.t_Antraste, "Sausio antras"));
    save(w);
    EXPECT_EQ(entry("Sausio antras", "number_main").to_long(), 2);
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 2) << "the new year's records are listed";
}

}  // namespace
}  // namespace velmora
