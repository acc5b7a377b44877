// An impossible date typed into a date box is refused where it was typed:
// whichever way the clerk leaves the box (a click on a command, Tab, Enter,
// the close box's Taip) the clerk is told once, the focus stays in the box
// with the text as typed, and nothing is saved. Mended, the record saves.

#include <functional>
#include <string>
#include <vector>

#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct RefusedDate : RegistrationWindow {
    frm_reg_Registras& w = open();

    std::string focused() const { return w.ActiveControl() ? w.ActiveControl()->control_key() : "nothing"; }
    std::vector<std::string> boxes_since(std::size_t from) const {
        const auto all = box_texts();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    }
    long written() { return sql("SELECT COUNT(*) FROM entries WHERE state = 1").to_long(); }

    // A power of attorney ready but for its term: the action typed, the
    // holder ticked in the picker.
    void power_of_attorney() {
        switch_to(registration::kIgaliojimai);
        ASSERT_TRUE(user.click(w.v_Nauja));
        ASSERT_TRUE(user.type(w.b_Antraste, "Atstovauti teisme")) << user.refusal();
        ASSERT_TRUE(user.click(w.m_Igaliotas)) << user.refusal();
        ASSERT_TRUE(user.tick_row(w.lv_Isklotine, 1)) << user.refusal();
    }
    // An order ready but for its registration date.
    void order() {
        switch_to(registration::kVeiklos_isakymai);
        ASSERT_TRUE(user.click(w.v_Nauja));
        ASSERT_TRUE(user.type(w.t_Antraste, "Dėl blogos datos")) << user.refusal();
    }
};

struct Leaving {
    const char* name;
    std::function<bool()> leave;
    std::vector<std::string> boxes;
};

TEST_F(RefusedDate, AnImpossibleDateIsToldOnceAndKeepsTheFocus) {
    const std::string refused = "Klaidinga diena !!!";
    struct Field {
        const char* name;
        std::function<void()> prepare;
        ui::TextBox& box;
        const char* column;  // where the mended date is stored
        const char* mended;
    };
    const Field fields[] = {
        {"term of a power of attorney", [this] { power_of_attorney(); }, w.t_Data_iki(10), "prasymo_data",
         "2024-12-31"},
        {"registration date", [this] { order(); }, w.t_Data_nuo(0), "registration_date", "2024-06-15"},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        f.prepare();
        const std::int32_t held = registration_values().mRezervuotas_ID;
        const Leaving roads[] = {
            {"Išsaugoti", [&] { return user.click(w.m_Issaugoti); }, {refused}},
            {"Tab", [&] { return user.key(f.box, ui::vbKeyTab); }, {refused}},
            {"Enter", [&] { return user.key(f.box, ui::vbKeyReturn); }, {refused}},
            {"Baigti", [&] { return user.click(w.m_Atsaukti); }, {refused}},
            {"Naujas", [&] { return user.click(w.v_Nauja); }, {refused}},
            {"close box, Taip",
             [&] {
                 user.answer(ui::Answer::Yes);
                 return user.close(w);
             },
             {"Išsaugoti pakeitimus?", refused}},
        };
        for (const Leaving& road : roads) {
            SCOPED_TRACE(road.name);
            const long before = written();
            ASSERT_TRUE(user.type(f.box, "2024-02-30")) << user.refusal();
            const std::size_t shown = user.boxes().size();
            EXPECT_TRUE(road.leave()) << user.refusal();
            EXPECT_EQ(boxes_since(shown), road.boxes);
            EXPECT_EQ(w.ActiveControl(), &f.box) << focused();
            EXPECT_EQ(f.box.Text(), "2024-02-30");
            ASSERT_TRUE(w.Loaded());
            EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
            EXPECT_EQ(w.v_Nauja.Value(), ui::vbChecked);
            EXPECT_EQ(written(), before);
            EXPECT_EQ(registration_values().mRezervuotas_ID, held) << "the number held stays";
        }

        // Mended, the click on "Išsaugoti" goes through.
        const auto stored = [&] {
            return sql(std::string("SELECT COUNT(*) FROM entries WHERE state = 1 AND ") + f.column + " = $1",
                       {std::string(f.mended)})
                .to_long();
        };
        const long before = stored();
        ASSERT_TRUE(user.type(f.box, f.mended));
        const std::size_t shown = user.boxes().size();
        ASSERT_TRUE(user.click(w.m_Issaugoti));
        EXPECT_EQ(boxes_since(shown), std::vector<std::string>{"Naujas įrašas užregistruotas"});
        EXPECT_EQ(stored(), before + 1);
        ASSERT_TRUE(user.click(w.m_Atsaukti));
    }
}

// A date that reached the save without its box being left (set there by
// code, the box never focused) is still refused by the save, once.
TEST_F(RefusedDate, TheSaveRefusesAnImpossibleDateThatNoLeavingChecked) {
    power_of_attorney();
    const std::int32_t held = registration_values().mRezervuotas_ID;
    w.t_Data_iki(10).Text("2024-02-30");
    const long before = written();
    const std::size_t shown = user.boxes().size();
    ASSERT_TRUE(user.click(w.m_Issaugoti));
    EXPECT_EQ(boxes_since(shown), std::vector<std::string>{"Klaidinga diena !!!"});
    EXPECT_EQ(written(), before);
    EXPECT_EQ(sql("SELECT state FROM entries WHERE id = $1", {held}).to_long(), 0);
    EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
}

}  // namespace
}  // namespace velmora
