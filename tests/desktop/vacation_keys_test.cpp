// A vacation order typed by keys alone on a real X display, as a personnel
// clerk types it: field after field with Tab, each value typed as the focus
// arrives or typed ahead of the window, whatever the field just left wrote
// there.

#include "on_x.h"
#include "registration/kind_numbers.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// The demo's clock stands at 2024-06-15: the order is dated that day, the
// vacation is a week later.
// A new order of the vacation register with its vacationer ticked in the
// picker by keys, the focus in the order's date; the order's ID.
struct VacationByKeys : OnX {
    std::int32_t new_order(frm_reg_Registras& w) {
        EXPECT_NE(shown(w), nullptr);
        EXPECT_TRUE(click_row_showing(w.lv_Isklotine, "04. Įsakymai dėl atostogų"));
        EXPECT_TRUE(
            wait_until([&] { return module_values().mRegistro_tipas == registration::kAtostogu_isakymai; }));
        click(w.v_Nauja);
        EXPECT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
        // "Naujas" leaves the focus in the picker.
        EXPECT_TRUE(wait_until([&] { return w.ActiveControl() == &w.lv_Isklotine; }));
        key("Down");
        key("space");
        EXPECT_TRUE(wait_until([&] { return !w.z_Atostogaujantis.Caption().empty(); }))
            << picture("no-vacationer");
        click(w.t_Data(4));
        EXPECT_TRUE(wait_until([&] { return w.ActiveControl() == &w.t_Data(4); }));
        return registration_values().mRezervuotas_ID;
    }

    void saved_as(frm_reg_Registras& w, std::int32_t order, const std::string& stored) {
        click(w.m_Issaugoti);
        ASSERT_TRUE(wait_until([&] {
            return sql("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1", {order}).to_long() == 1;
        })) << ::testing::PrintToString(boxes);
        EXPECT_EQ(sql("SELECT date_from || ' ' || date_to || ' ' || calendar_days || ' ' || working_days"
                      " FROM vacationers WHERE order_entry_id = $1",
                      {order})
                      .to_string(),
                  stored);
    }
};

TEST_F(VacationByKeys, AVacationTypedByTabReplacesTheDaysTheFieldsFilledIn) {
    frm_reg_Registras& w = open();
    const std::int32_t order = new_order(w);
    ASSERT_FALSE(HasFailure());
    // Each date typed once the field shows the focus, as the clerk reads it.
    const auto tab_to = [&](ui::Control& next) {
        key("Tab");
        return wait_until([&] { return w.ActiveControl() == &next; });
    };
    type("2024-06-15");
    ASSERT_TRUE(tab_to(w.t_Data_nuo(4))) << w.ActiveControl()->control_key();
    type("2024-06-22");
    ASSERT_TRUE(wait_until([&] { return w.t_Data_nuo(4).Text() == "2024-06-22"; })) << w.t_Data_nuo(4).Text();
    ASSERT_TRUE(tab_to(w.t_Data_iki(4))) << w.ActiveControl()->control_key();
    type("2024-06-28");
    ASSERT_TRUE(wait_until([&] { return w.t_Data_iki(4).Text() == "2024-06-28"; })) << w.t_Data_iki(4).Text();
    key("Tab");
    // Leaving "iki" counted the days into "kalendorinėmis": the clerk's own
    // count replaces them rather than joining them.
    ASSERT_TRUE(wait_until([&] { return w.ActiveControl() == &w.t_Trukme(4); }))
        << w.ActiveControl()->control_key() << " " << w.t_Data(4).Text() << " " << w.t_Data_nuo(4).Text()
        << " " << w.t_Data_iki(4).Text() << " " << ::testing::PrintToString(boxes) << " "
        << picture("vacation-dates");
    type("7");
    key("Tab");
    // Tab goes on to the working days, the next field of the vacation.
    EXPECT_TRUE(wait_until([&] { return w.ActiveControl() == &w.t_Trukme(0); }))
        << w.ActiveControl()->control_key() << " " << picture("tab-after-calendar-days");
    EXPECT_EQ(w.t_Trukme(4).Text(), "7");
    EXPECT_EQ(w.t_Data_iki(4).Text(), "2024-06-28") << "the end the days were typed for stays";
    type("5");
    key("Tab");
    ASSERT_TRUE(wait_until([&] { return w.t_Trukme(0).Text() == "5"; })) << w.t_Trukme(0).Text();

    saved_as(w, order, "2024-06-22 2024-06-28 7 5");
}

// A clerk who knows the form types the whole line without looking: every key
// lands in the field the Tabs before it reached, however far the window is
// behind.
TEST_F(VacationByKeys, AVacationTypedAheadOfTheWindowLandsFieldByField) {
    frm_reg_Registras& w = open();
    const std::int32_t order = new_order(w);
    ASSERT_FALSE(HasFailure());
    type("2024-06-15\t2024-06-22\t2024-06-28\t7\t5\t");
    ASSERT_TRUE(wait_until([&] { return w.t_Trukme(0).Text() == "5"; }))
        << w.ActiveControl()->control_key() << " " << w.t_Data(4).Text() << " " << w.t_Data_nuo(4).Text()
        << " " << w.t_Data_iki(4).Text() << " " << w.t_Trukme(4).Text() << " " << picture("typed-ahead");
    EXPECT_EQ(w.t_Data(4).Text(), "2024-06-15");
    EXPECT_EQ(w.t_Data_nuo(4).Text(), "2024-06-22");
    EXPECT_EQ(w.t_Data_iki(4).Text(), "2024-06-28");
    EXPECT_EQ(w.t_Trukme(4).Text(), "7");
    saved_as(w, order, "2024-06-22 2024-06-28 7 5");
}

}  // namespace
}  // namespace velmora
