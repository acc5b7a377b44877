// Working days, period ends and lengths, and the period presets, on fixed
// dates with both date separators.

#include <string>

#include "common/date_arithmetic.h"
#include "platform/settings/regional.h"
#include "registration/registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// One case for Darbo_dienu_skaicius: both ends as text, counted inclusively, and the expected
// count. Every unpadded, reversed or impossible pair here expects 0, and so does the widest span,
// 0001 to 9999.
struct WorkingDays {
    const char* from;
    const char* to;
    std::int32_t days;
};

// 23 to 27 December 2024 runs Monday to Friday yet counts 2, so three of those weekdays are
// holidays. 1 April 2024, a Monday, counts 1. The whole of 2024 gives 252 with either separator.
TEST_F(RegistrationWindow, WorkingDaysCountTheFixedHolidaysOnly) {
    frm_reg_Registras& w = open();
    for (const WorkingDays& c :
         {WorkingDays{"2024-12-23", "2024-12-27", 2}, WorkingDays{"2024-02-12", "2024-02-18", 4},
          WorkingDays{"2024-04-01", "2024-04-01", 1}, WorkingDays{"2023-11-02", "2023-11-02", 1},
          WorkingDays{"2024-01-01", "2024-12-31", 252}, WorkingDays{"2024.01.01", "2024.12.31", 252},
          WorkingDays{"2024-1-5", "2024-01-10", 0}, WorkingDays{"2024-01-10", "2024-01-01", 0},
          WorkingDays{"2024-13-45", "2024-12-31", 0}, WorkingDays{"abcdefghij", "2024-12-31", 0},
          WorkingDays{"0001-01-01", "9999-12-31", 0}}) {
        // The streamed ends name the failing case in the test output.
        EXPECT_EQ(entry_values(w).Darbo_dienu_skaicius(c.from, c.to), c.days) << c.from << " " << c.to;
    }
}

// Checks working_days_between against a sum of is_working_day over each day from start to end
// inclusive, so length 0 checks a single day. Starting on 2023-12-20, the walks cross the year-end
// holidays, week boundaries, a leap year and ten years.
TEST_F(RegistrationWindow, WorkingDaysAgreeWithADayByDayWalk) {
    const DateTime from{2023, 12, 20};
    for (int length : {0, 1, 2, 5, 6, 7, 8, 13, 14, 15, 30, 59, 366, 3652}) {
        const DateTime to = add_days(from, length);
        std::int64_t walked = 0;
        for (int d = 0; d <= length; ++d) walked += is_working_day(add_days(from, d));
        EXPECT_EQ(working_days_between(from, to), walked) << length;
    }
}

// Each format is set before open(), so the window's separator follows it. Every returned date uses
// that separator, whatever the input used.
TEST_F(RegistrationWindow, PeriodEndsAndLengths) {
    for (const char* format : {"yyyy-MM-dd", "yyyy.MM.dd"}) {
        settings::set_short_date_format(format);
        frm_reg_Registras& w = open();
        const std::string s = module_values().mDatos_skirtukas;
        SCOPED_TRACE(format);
        // The end is the start plus the count minus one: 02-28 with 2 gives 02-29, 03-01 with 0
        // gives 02-29, and 03-01 with -1 gives 02-28.
        EXPECT_EQ(entry_values(w).Pabaigos_data("2024-02-28", 2), "2024" + s + "02" + s + "29");
        EXPECT_EQ(entry_values(w).Pabaigos_data("2024.03.01", 0), "2024" + s + "02" + s + "29");
        EXPECT_EQ(entry_values(w).Pabaigos_data("2024-03-01", -1), "2024" + s + "02" + s + "28");
        EXPECT_EQ(entry_values(w).Pabaigos_data("", 5), "");
        EXPECT_EQ(entry_values(w).Pabaigos_data("2024-02-30", 1), "") << "not a date";
        // The day count includes both ends: 10 January to 1 January gives 1 − 10 + 1 = -8, and all
        // of leap 2024 gives 366.
        EXPECT_EQ(entry_values(w).Dienu_tarp_datu("2024-01-10", "2024-01-10"), "1");
        EXPECT_EQ(entry_values(w).Dienu_tarp_datu("2024-01-10", "2024-01-01"), "-8");
        EXPECT_EQ(entry_values(w).Dienu_tarp_datu("2024.01.01", "2024-12-31"), "366");
        EXPECT_EQ(entry_values(w).Dienu_tarp_datu("", "2024-01-01"), "");
        EXPECT_EQ(entry_values(w).Dienu_tarp_datu("2024-01-01", ""), "");
        // Only a positive number becomes text; zero and negatives give an empty string.
        EXPECT_EQ(entry_values(w).Teigiamas_skaicius_tekstu(5), "5");
        EXPECT_EQ(entry_values(w).Teigiamas_skaicius_tekstu(0), "");
        EXPECT_EQ(entry_values(w).Teigiamas_skaicius_tekstu(-3), "");
        EXPECT_EQ(entry_values(w).Datos_normalizavimas("2024/3/5", false), "2024" + s + "3" + s + "5");
        // Releasing the windows lets the next open() pick up the next format.
        release_windows();
    }
}

// A preset pick at a fixed date. The expected box texts are written with '-' and rewritten to the
// window's separator before comparing.
struct Preset {
    DateTime today;
    std::int32_t period;
    const char* from;
    const char* to;
};

// As the cases show, 1 is today and 2 is yesterday to today. 3 is yesterday, 4 this week's Monday
// to today, and 5 the month's first day to today. 6 is last week, Monday to Sunday, 7 all of last
// month, 8 last week's Monday to today, and 9 last month's first day to today.
TEST_F(RegistrationWindow, PeriodPresetsAroundToday) {
    // 2024-06-17 is a Monday, 2024-06-23 a Sunday.
    const Preset presets[] = {
        {{2024, 6, 19}, 1, "2024-06-19", "2024-06-19"}, {{2024, 6, 19}, 2, "2024-06-18", "2024-06-19"},
        {{2024, 3, 1}, 3, "2024-02-29", "2024-02-29"},  {{2024, 6, 17}, 4, "2024-06-17", "2024-06-17"},
        {{2024, 6, 23}, 4, "2024-06-17", "2024-06-23"}, {{2024, 6, 19}, 5, "2024-06-01", "2024-06-19"},
        {{2024, 6, 17}, 6, "2024-06-10", "2024-06-16"}, {{2024, 6, 23}, 6, "2024-06-10", "2024-06-16"},
        {{2024, 3, 31}, 7, "2024-02-01", "2024-02-29"}, {{2023, 3, 31}, 7, "2023-02-01", "2023-02-28"},
        {{2024, 1, 1}, 7, "2023-12-01", "2023-12-31"},  {{2024, 6, 19}, 8, "2024-06-10", "2024-06-19"},
        {{2024, 1, 15}, 9, "2023-12-01", "2024-01-15"},
    };
    for (const char* format : {"yyyy-MM-dd", "yyyy.MM.dd"}) {
        settings::set_short_date_format(format);
        frm_reg_Registras& w = open();
        const char sep = module_values().mDatos_skirtukas[0];
        for (const Preset& p : presets) {
            // The fixed clock makes "today" the preset's date.
            settings::set_fixed_clock(p.today);
            SCOPED_TRACE(std::string(format) + " period " + std::to_string(p.period));
            // Going through the empty item first makes each pick a fresh choice, since consecutive
            // presets repeat indices 4, 6 and 7.
            w.b_Registro_periodas.ListIndex(0);
            w.b_Registro_periodas.ListIndex(p.period);
            std::string from = p.from, to = p.to;
            for (std::string* t : {&from, &to})
                for (char& c : *t)
                    if (c == '-') c = sep;
            EXPECT_EQ(w.t_Data_nuo(0).Text(), from);
            EXPECT_EQ(w.t_Data_iki(0).Text(), to);
            // Each pick leaves the event block released.
            EXPECT_FALSE(module_values().mBlokuoti_ivykius);
        }
        // The empty item changes neither box; "Iki" is ticked all the same.
        w.v_Iki.Value(ui::vbUnchecked);
        const std::string before = w.t_Data_nuo(0).Text();
        w.Periodo_datos(0);
        EXPECT_EQ(w.t_Data_nuo(0).Text(), before);
        w.b_Registro_periodas.ListIndex(0);
        w.b_Registro_periodas_Click();
        EXPECT_EQ(w.t_Data_nuo(0).Text(), before);
        EXPECT_EQ(w.v_Iki.Value(), ui::vbChecked);
        // The period is picked, never typed: the keys that pick pass (Down,
        // F4, Tab), a letter is dropped.
        for (int pass : {ui::vbKeyDown, ui::vbKeyF4, ui::vbKeyTab}) {
            int code = pass;
            w.b_Registro_periodas_KeyDown(code, 0);
            // An unchanged code means the key passed through.
            EXPECT_EQ(code, pass);
        }
        int code = 'A', ascii = 'a';
        w.b_Registro_periodas_KeyDown(code, 0);
        w.b_Registro_periodas_KeyPress(ascii);
        // Both the key code and the character are zeroed, so a letter neither moves the selection
        // nor types.
        EXPECT_EQ(code, 0);
        EXPECT_EQ(ascii, 0);
        release_windows();
    }
}

}  // namespace
}  // namespace velmora
