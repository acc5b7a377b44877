// A register's number across the years of the list, on a store of the run's
// engine (pg.RegisterNumbersOnStore on the server): a number belongs to one
// register in every year it is in, and every save writes the register the
// clerk edited.

#include <string>
#include <vector>

#include "data/data_values.h"
#include "register_list_fixture.h"
#include "support/test_store.h"

namespace velmora {
namespace {

using W = frm_reg_Registru_sarasas;

struct RegisterNumbersOnStore : RegisterList {
    testing::TestStore engine{kYear};

    RegisterNumbersOnStore() {
        data_values().mJungtis = std::make_shared<ado::Connection>(engine.connection_string());
        data_values().mJungtis->open();
    }

    Variant stored(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database db = engine.open();
        return db.scalar(statement, values);
    }
    // Each live register of that name: its number, notes and years ("2024:1,2025:1").
    std::string register_row(const std::string& name) {
        store::Database db = engine.open();
        const ado::Rowset rows = db.query(
            "SELECT r.id, r.number, r.identifier, r.notes FROM registers r"
            " WHERE r.name = $1 AND r.deleted_at = '' ORDER BY r.id",
            {name});
        std::string out;
        for (const auto& row : rows.rows) {
            out += (out.empty() ? "" : " | ") + row[1].to_string() + " " + row[2].to_string() + " „" +
                   row[3].to_string() + "“";
            for (const auto& y :
                 db.query("SELECT year, active FROM register_years WHERE register_id = $1 ORDER BY year",
                          {row[0]})
                     .rows)
                out += " " + y[0].to_string() + ":" + y[1].to_string();
        }
        return out;
    }
    int id_of(const std::string& name) {
        return stored("SELECT id FROM registers WHERE name = $1 AND deleted_at = ''", {name}).to_long();
    }

    // December: next year's list is formed, and two plain registers are added
    // to this year's list, which join next year's.
    W& december_with_two_new_registers() {
        settings::set_fixed_clock(DateTime{kYear, 12, 10, 10, 0, 0});
        W& w = open();
        user.click(w.v_Darbas_su_metais);
        user.answer(ui::Answer::Yes);
        EXPECT_TRUE(user.click(w.v_Nauji_metai)) << user.refusal();
        user.click(w.v_Darbas_su_metais);
        user.click(w.v_Nauja);
        for (const auto& [name, identifier] : {std::pair{"Prašymai", "9.1"}, std::pair{"Skundai", "9.2"}}) {
            user.type(w.t_Pavadinimas, name);
            user.type(w.t_Identifikatorius, identifier);
            user.click(w.m_Issaugoti);
        }
        user.click(w.m_Atsaukti);
        return w;
    }
    bool edit_row(W& w, const std::string& number) {
        return user.choose_row(w.lv_Sarasas, w.Numerio_eilute(number)) && user.click(w.m_Redaguoti);
    }
};

// "Skundai" is switched off this year, so this year's list does not show its
// number 15; next year's does. "Prašymai" renumbered to 15 is refused, naming
// "Skundai" and the years it bears 15 in; renumbered to 16 it is saved, the
// same register in both years.
TEST_F(RegisterNumbersOnStore, ANumberBelongsToOneRegisterInEveryYearItIsIn) {
    W& w = december_with_two_new_registers();
    ASSERT_EQ(register_row("Prašymai"), "14 9.1 „“ 2024:1 2025:1");
    ASSERT_EQ(register_row("Skundai"), "15 9.2 „“ 2024:1 2025:1");
    const int prasymai = id_of("Prašymai");

    user.click(w.v_Darbas_su_metais);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, w.Numerio_eilute("15")));
    ASSERT_TRUE(user.click(w.m_Pasalinti));
    user.click(w.v_Darbas_su_metais);
    ASSERT_EQ(w.Numerio_eilute("15"), 0) << "this year's list no longer shows it";

    ASSERT_TRUE(edit_row(w, "14"));
    user.type(w.t_Eilutes_numeris, "15");
    const auto boxes = user.boxes().size();
    user.click(w.m_Issaugoti);
    ASSERT_EQ(user.boxes().size(), boxes + 1);
    EXPECT_EQ(last_box(),
              "Numeris 15 jau skirtas registrui „Skundai“ (2024, 2025 m.). Nurodykite kitą numerį !!!");
    EXPECT_TRUE(w.Redagavimas_tf) << "the number can be corrected";
    EXPECT_EQ(register_row("Prašymai"), "14 9.1 „“ 2024:1 2025:1");
    EXPECT_EQ(register_row("Skundai"), "15 9.2 „“ 2024:0 2025:1");

    user.type(w.t_Eilutes_numeris, "16");
    user.click(w.m_Issaugoti);
    EXPECT_FALSE(w.Redagavimas_tf);
    EXPECT_EQ(register_row("Prašymai"), "16 9.1 „“ 2024:1 2025:1");
    EXPECT_EQ(id_of("Prašymai"), prasymai) << "the register keeps its ID under its new number";
    EXPECT_EQ(register_row("Skundai"), "15 9.2 „“ 2024:0 2025:1");
}

// A store written before numbers were kept apart holds "Prašymai" and
// "Skundai" both under 15 in next year's list. In January a note typed for
// "Skundai" is saved in "Skundai"; "Prašymai" keeps its name, identifier and
// note. Each register's own edit then writes its own row.
TEST_F(RegisterNumbersOnStore, AnEditWritesTheRegisterItShowsWhereAnOlderStoreHoldsItsNumberTwice) {
    W& w = december_with_two_new_registers();
    user.click(w.v_Darbas_su_metais);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, w.Numerio_eilute("15")));
    ASSERT_TRUE(user.click(w.m_Pasalinti));
    user.click(w.v_Darbas_su_metais);
    user.click(w.m_Uzdaryti);
    {
        store::Database db = engine.open();
        db.execute("UPDATE registers SET number = 15, notes = 'Gyventojų prašymai' WHERE name = 'Prašymai'");
    }

    settings::set_fixed_clock(DateTime{kYear + 1, 1, 10, 10, 0, 0});
    w.Show();
    ASSERT_EQ(w.Metai_t, "2025");
    const auto& items = w.lv_Sarasas.ListItems();
    int skundai = 0;
    for (int i = 1; i <= items.Count(); ++i)
        if (items.Item(i).SubItems(W::kPavadinimas) == "Skundai") skundai = i;
    ASSERT_GT(skundai, 0);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, skundai));
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    user.type(w.t_Pastabos, "Skundų registras");
    user.click(w.m_Issaugoti);
    EXPECT_FALSE(w.Redagavimas_tf);
    EXPECT_EQ(register_row("Skundai"), "15 9.2 „Skundų registras“ 2024:0 2025:1");
    EXPECT_EQ(register_row("Prašymai"), "15 9.1 „Gyventojų prašymai“ 2024:1 2025:1");
}

// Both registers are on this year: the overwrite asked and confirmed leaves
// the edited register, under its ID, with the number, and removes the other.
TEST_F(RegisterNumbersOnStore, AConfirmedOverwriteKeepsTheEditedRegisterAndRemovesTheOther) {
    W& w = december_with_two_new_registers();
    const int prasymai = id_of("Prašymai");
    ASSERT_TRUE(edit_row(w, "14"));
    user.type(w.t_Eilutes_numeris, "15");
    user.answer(ui::Answer::Yes);
    user.click(w.m_Issaugoti);
    EXPECT_EQ(last_box(), "Registras su tokiu numeriu jau yra. PERRAŠYTI?");
    EXPECT_FALSE(w.Redagavimas_tf);
    EXPECT_EQ(register_row("Prašymai"), "15 9.1 „“ 2024:1 2025:1");
    EXPECT_EQ(id_of("Prašymai"), prasymai);
    EXPECT_EQ(register_row("Skundai"), "");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM registers WHERE number = 15 AND deleted_at = ''").to_long(), 1);
}

}  // namespace
}  // namespace velmora
