// A clerk presses "Naujas" or "Redaguoti", or saves a new record, and types
// the record at once: the letters go into the record's first field that keeps
// them, and the saved row holds them. Kind 4's vacationer picker keeps the focus: the person is
// picked first.

#include <functional>
#include <string>

#include "platform/text/text.h"
#include "registration/kind_numbers.h"
#include "registration/register_kinds.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct TypingAtOnce : RegistrationWindow {
    frm_reg_Registras& w = open();

    // Keys typed wherever the focus is, as a person types without aiming.
    bool type_at_focus(const std::string& text) {
        ui::Control* at = w.ActiveControl();
        if (!at) return false;
        return user.type(*at, text);
    }
    std::string focused() const { return w.ActiveControl() ? w.ActiveControl()->control_key() : "nothing"; }
    std::string stored_title(std::int32_t id) {
        return sql("SELECT antraste FROM entries WHERE id = $1 AND state = 1", {id}).to_string();
    }
};

// "Naujas" by the mouse and by Space on the focused button.
struct Press {
    const char* how;
    bool by_space;
};

TEST_F(TypingAtOnce, ANewRecordTypedRightAfterNaujasIsSavedWithItsTitle) {
    for (const Press& press : {Press{"click", false}, Press{"Space", true}}) {
        SCOPED_TRACE(press.how);
        switch_to(registration::kVeiklos_isakymai);
        if (press.by_space) {
            ASSERT_TRUE(user.focus(w.v_Nauja));
            ASSERT_TRUE(user.key(w.v_Nauja, ui::vbKeySpace));
        } else {
            ASSERT_TRUE(user.click(w.v_Nauja));
        }
        ASSERT_TRUE(record_values(w).Naujas_irasas_tf);
        const std::int32_t id = registration_values().mRezervuotas_ID;
        const std::string title = std::string("Dėl atostogų grafiko ") + press.how;
        ASSERT_TRUE(type_at_focus(title)) << focused() << ": " << user.refusal();
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf) << "a blank typed pressed the command again";
        save(w);
        ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
        EXPECT_EQ(stored_title(id), title);
        ASSERT_TRUE(user.click(w.m_Atsaukti));
    }
}

// Records registered one after another: each save leaves the window on the
// next number with the focus back in the title, so the next one is typed at
// once too.
TEST_F(TypingAtOnce, RecordsTypedOneAfterAnotherAreEachSavedWithTheirTitles) {
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    for (const std::string title : {"Dėl pirmojo", "Dėl antrojo", "Dėl trečiojo"}) {
        SCOPED_TRACE(title);
        const std::int32_t id = registration_values().mRezervuotas_ID;
        ASSERT_TRUE(type_at_focus(title)) << focused() << ": " << user.refusal();
        save(w);
        ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
        EXPECT_EQ(stored_title(id), title);
        ASSERT_TRUE(record_values(w).Naujas_irasas_tf);
    }
}

// Where the typing goes after "Naujas", per kind: the first field in tab order
// that keeps letters (the registration date, filled with today, keeps digits
// only).
struct FirstField {
    std::int32_t kind;
    const char* control;
};

TEST_F(TypingAtOnce, NaujasLeavesTheFocusInTheKindsFirstTextField) {
    const FirstField table[] = {
        {registration::kVeiklos_isakymai, "t_Antraste"},
        {registration::kAtsakingu_asmenu_isakymai, "t_Antraste"},
        {registration::kGaunami_dokumentai, "b_Imone(7)"},
        {registration::kSiunciami_dokumentai, "b_Imone(8)"},
        {registration::kIgaliojimai, "b_Antraste"},
        {registration::kAkcininku_protokolai, "t_Antraste"},
        {registration::kAutomobiliu_naudojimas, "b_Marke"},
        {registration::kNedarbingumo_isakymai, "t_Numeris(40)"},
        {registration::kDarbo_sutartys, "b_Darbuotojas(2)"},
    };
    for (const FirstField& f : table) {
        SCOPED_TRACE(f.kind);
        switch_to(f.kind);
        ASSERT_TRUE(user.click(w.v_Nauja));
        EXPECT_EQ(focused(), f.control);
        ASSERT_TRUE(user.click(w.m_Atsaukti));
    }
}

// A record of each of these kinds saved, the next is begun where a clerk
// begins it: the incapacity certificate's number, the contract's employee,
// the vacationer picked in the side list (never "Išsaugoti", where a blank
// would save again). What is typed at once goes there.
TEST_F(TypingAtOnce, AfterEachSaveTheNextRecordStartsInTheKindsFirstField) {
    struct Kind {
        std::int32_t kind;
        ui::Control* first;
        std::function<void()> fill;  // the rest of a record the save takes
    };
    const auto typed = [&](ui::Control& c, const char* text) {
        EXPECT_TRUE(user.type(c, text)) << c.control_key() << ": " << user.refusal();
    };
    const Kind kinds[] = {
        {registration::kNedarbingumo_isakymai, &w.t_Numeris(40),
         [&] {
             typed(w.b_Darbuotojas(0), "Jonas Jonaitis");
             typed(w.t_Data_nuo(40), "2024-06-10");
             typed(w.t_Data_iki(40), "2024-06-20");
         }},
        {registration::kDarbo_sutartys, &w.b_Darbuotojas(2),
         [&] {
             EXPECT_TRUE(user.choose(w.b_Darbuotojas(2), "Ona Onaitė"));
             EXPECT_TRUE(user.choose(w.b_Pastabos, "Neterminuota darbo sutartis"));
             typed(w.t_Data(60), "2024-06-17");
         }},
        {registration::kAtostogu_isakymai, &w.lv_Isklotine,
         [&] {
             EXPECT_TRUE(user.tick_row(w.lv_Isklotine, 1));
             // The type's list takes the side list from the picker.
             EXPECT_TRUE(user.choose(w.b_Atostogu_rusis, "Nemokamos atostogos"));
             typed(w.t_Data(4), "2024-06-10");
             typed(w.t_Data_nuo(4), "2024-07-01");
             typed(w.t_Data_iki(4), "2024-07-05");
             typed(w.t_Trukme(0), "5");
         }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        ASSERT_TRUE(pick_register(k.kind));
        ASSERT_TRUE(user.click(w.v_Nauja));
        for (int record = 1; record <= 2; ++record) {
            EXPECT_EQ(w.ActiveControl(), k.first) << focused();
            const std::int32_t id = registration_values().mRezervuotas_ID;
            if (k.kind == registration::kNedarbingumo_isakymai) {
                const std::string certificate = "NP00" + std::to_string(record);
                ASSERT_TRUE(type_at_focus(certificate)) << focused();
                k.fill();
                save(w);
                ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
                EXPECT_EQ(sql("SELECT nedarbingumo_numeris FROM entries WHERE id = $1", {id}).to_string(),
                          certificate);
            } else {
                k.fill();
                save(w);
                ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
                EXPECT_EQ(sql("SELECT state FROM entries WHERE id = $1", {id}).to_long(), 1);
            }
        }
        EXPECT_EQ(w.ActiveControl(), k.first) << focused();
        if (k.kind == registration::kAtostogu_isakymai) EXPECT_TRUE(w.lv_Isklotine.Checkboxes());
        ASSERT_TRUE(user.click(w.m_Atsaukti));
    }
}

TEST_F(TypingAtOnce, AnEditTypedRightAfterRedaguotiIsSaved) {
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_GT(w.lv_Sarasas.ListItems().Count(), 0);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    const std::int32_t id = registration_values().mRegistro_ID;
    ASSERT_GT(id, 0);
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    ASSERT_TRUE(record_values(w).Redagavimas_tf);
    const std::string title = "Dėl pataisyto įsakymo";
    ASSERT_TRUE(type_at_focus(title)) << focused() << ": " << user.refusal();
    EXPECT_TRUE(record_values(w).Redagavimas_tf) << "a blank typed pressed a command";
    save(w);
    EXPECT_EQ(stored_title(id), title);
}

// The vacationer is picked before anything is typed: "Naujas" opens the
// picker in the side list and leaves the focus there.
TEST_F(TypingAtOnce, AVacationOrdersNaujasLeavesTheFocusInTheVacationerPicker) {
    switch_to(registration::kAtostogu_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    EXPECT_EQ(w.ActiveControl(), &w.lv_Isklotine) << focused();
    EXPECT_TRUE(w.lv_Isklotine.Enabled());
}

// A vacation order saved with nobody ticked is refused, and the clerk is left
// in the picker to tick the vacationer, not on the vacationer's captionless box.
TEST_F(TypingAtOnce, AVacationOrderRefusedForItsVacationerLeavesTheFocusInThePicker) {
    switch_to(registration::kAtostogu_isakymai);
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.click(w.m_Issaugoti));
    ASSERT_EQ(last_box(), "Nenurodyta kas atostogaus !!!");
    EXPECT_EQ(w.ActiveControl(), &w.lv_Isklotine) << focused();
    // Down to the first person, Space to tick her.
    ASSERT_TRUE(user.key(w.lv_Isklotine, ui::vbKeyDown)) << user.refusal();
    ASSERT_TRUE(user.key(w.lv_Isklotine, ui::vbKeySpace)) << user.refusal();
    EXPECT_FALSE(text::trim(w.v_Atostogaujantis.Caption()).empty()) << "Space ticked nobody";
}

}  // namespace
}  // namespace velmora
