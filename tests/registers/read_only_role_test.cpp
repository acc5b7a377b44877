// The register list and the auxiliary-list editor on the test server, for
// roles with fewer rights than a clerk's: an auditor's, that may read every
// table and write none, and one that may write the documents but only read
// the register list.

#include <memory>
#include <string>
#include <vector>

#include "common/list_editor.h"
#include "data/data_values.h"
#include "data/registration_values.h"
#include "register_list_fixture.h"
#include "registers/aux_list_editor.h"
#include "store/sql/database.h"
#include "support/pg_cluster.h"
#include "support/server_roles.h"

namespace velmora {
namespace {

using W = frm_reg_Registru_sarasas;

constexpr const char* kTik_skaityti = "Duomenų bazė leidžia jūsų naudotojui tik skaityti: ";

struct RolesOnServer : RegisterList {
    store::ServerAddress admin = testing::PgCluster::shared().create_demo_database(kYear);

    void connect_as(const std::string& suffix, const std::vector<std::string>& grants) {
        testing::connect_windows_as(testing::login_role(admin, suffix, grants));
    }
    // The register list's rows, their years and the list items, as counts
    // and sums that any write changes.
    std::string stored_lists() {
        store::Database db = store::connect_server(admin);
        return db
            .scalar(
                "SELECT (SELECT COUNT(*) || ':' || COALESCE(SUM(row_version), 0) FROM registers) || '/' ||"
                " (SELECT COUNT(*) || ':' || COALESCE(SUM(active), 0) FROM register_years) || '/' ||"
                " (SELECT COUNT(*) || ':' || COALESCE(SUM(row_version), 0) FROM aux_items)")
            .to_string();
    }
    frm_reg_Pagalbines& list_editor(int list) {
        registration_values().mPogrupis = list;
        Pagalbiniu_formos_atidarymas(*window_instance("frm_reg_Registras"));
        return window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines");
    }
};

// An auditor's role: the register list says once that the store may only be
// read, and "Naujas", "Redaguoti" and year work are off; so are the list
// editor's "Nauja", "Redaguoti" and "Trinti", without a second word. On a
// connection of its own the list editor is the one that says so.
TEST_F(RolesOnServer, AnAuditorFindsTheListsWritingCommandsOffAndIsToldOnce) {
    connect_as("auditor", {"GRANT SELECT ON ALL TABLES IN SCHEMA public"});
    const std::string before = stored_lists();
    W& w = open();
    EXPECT_EQ(box_texts(),
              std::vector<std::string>{kTik_skaityti + std::string("registrų sąrašo keisti negalima.")});
    ASSERT_EQ(w.lv_Sarasas.ListItems().Count(), 13);
    EXPECT_FALSE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 2));
    EXPECT_FALSE(user.click(w.m_Redaguoti));
    EXPECT_FALSE(user.click(w.v_Darbas_su_metais));
    EXPECT_FALSE(w.Naujas_tf || w.Redagavimas_tf || w.Darbas_su_metais_tf);

    frm_reg_Pagalbines& e = list_editor(W::kLaikotarpiai);
    ASSERT_GT(e.lv_Sarasas.ListItems().Count(), 0);
    EXPECT_FALSE(user.click(e.m_Nauja));
    EXPECT_FALSE(user.click(e.m_Redaguoti));
    EXPECT_FALSE(user.click(e.m_Trinti));
    ASSERT_TRUE(user.click(e.m_Uzdaryti));
    ASSERT_TRUE(user.click(w.m_Uzdaryti));
    open();
    EXPECT_EQ(user.boxes().size(), 1u) << "told once for the connection";

    data_values().mJungtis = std::make_shared<ado::Connection>(data_values().mJungtis->connection_string());
    data_values().mJungtis->open();
    list_editor(W::kAtsakingi);
    EXPECT_EQ(last_box(), kTik_skaityti + std::string("sąrašų keisti negalima."));
    EXPECT_EQ(user.boxes().size(), 2u);
    EXPECT_EQ(stored_lists(), before);
}

// In January, before a clerk has opened the new year's list: the auditor's
// register list reads it as stored (empty), writes nothing and is told no
// refused right, and begins no entry it could never save.
TEST_F(RolesOnServer, AnAuditorOpensANewYearNobodyFormedAsItIsStored) {
    connect_as("auditor", {"GRANT SELECT ON ALL TABLES IN SCHEMA public"});
    settings::set_fixed_clock(DateTime{kYear + 1, 1, 10, 9, 0, 0});
    const std::string before = stored_lists();
    W& w = open();
    EXPECT_EQ(box_texts(),
              std::vector<std::string>{kTik_skaityti + std::string("registrų sąrašo keisti negalima.")});
    EXPECT_EQ(w.Metai_t, std::to_string(kYear + 1));
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 0);
    EXPECT_FALSE(w.Naujas_tf);
    EXPECT_EQ(stored_lists(), before);
}

// A role that may write the documents and only read the register list: a new
// register's save is refused, named as the missing right, and never told as
// registered; the typed register stays to be saved. An edit's refused save
// stays in edit mode, the listed row as stored (the same right is not told
// twice).
TEST_F(RolesOnServer, ARefusedSaveIsNeverToldAsDone) {
    connect_as("clerk",
               {"GRANT SELECT ON ALL TABLES IN SCHEMA public", "GRANT INSERT, UPDATE, DELETE ON entries"});
    const std::string before = stored_lists();
    W& w = open();
    ASSERT_TRUE(user.boxes().empty()) << last_box();
    ASSERT_TRUE(user.click(w.v_Nauja));
    user.type(w.t_Pavadinimas, "Skundai");
    user.type(w.t_Identifikatorius, "9.9");
    user.click(w.m_Issaugoti);
    ASSERT_EQ(user.boxes().size(), 1u) << ::testing::PrintToString(box_texts());
    EXPECT_NE(last_box().find("neleidžia jūsų naudotojui"), std::string::npos) << last_box();
    EXPECT_TRUE(w.Naujas_tf);
    EXPECT_EQ(w.t_Pavadinimas.Text(), "Skundai");
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 13) << "no row of what was not stored";

    user.click(w.m_Atsaukti);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 2));
    const std::string name = w.lv_Sarasas.ListItems().Item(2).SubItems(W::kPavadinimas);
    ASSERT_TRUE(user.click(w.m_Redaguoti));
    user.type(w.t_Pavadinimas, "Pakeistas");
    user.click(w.m_Issaugoti);
    EXPECT_EQ(user.boxes().size(), 1u) << "the same missing right is told once\n"
                                       << ::testing::PrintToString(box_texts());
    EXPECT_TRUE(w.Redagavimas_tf);
    EXPECT_EQ(w.t_Pavadinimas.Text(), "Pakeistas");
    EXPECT_EQ(w.lv_Sarasas.ListItems().Item(2).SubItems(W::kPavadinimas), name);
    EXPECT_EQ(stored_lists(), before);
}

}  // namespace
}  // namespace velmora
