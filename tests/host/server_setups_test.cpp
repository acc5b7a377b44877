// velmora-host on the server setups organisations have: roles with fewer
// rights than a clerk's, databases in other encodings, the store in a schema
// of its own, and libpq's own connection keywords.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>

#include "host_fixture.h"
#include "store/provider/postgres_provider.h"
#include "store/sql/database.h"
#include "store/values.h"
#include "support/pg_cluster.h"

namespace velmora {
namespace {

struct ServerSetup : Host {
    store::ServerAddress server = testing::PgCluster::shared().create_demo_database(store::local_now().year);

    Variant sql(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database db = store::connect_server(server);
        return db.scalar(statement, values);
    }
    // A login role of this test's own (roles are the whole server's).
    store::ServerAddress role(const std::string& suffix, const std::string& grants) {
        store::ServerAddress as = server;
        as.user = server.database + "_" + suffix;
        store::Database db = store::connect_server(server);
        db.execute_script("CREATE ROLE " + as.user + " LOGIN");
        if (!grants.empty()) db.execute_script(grants + " TO " + as.user);
        return as;
    }
    shell::ProcessResult host(const store::ServerAddress& as, const std::string& text) {
        return run(
            {"--connection", store::postgres_connection_string(as), "--text", "--script", script(text)});
    }
    static std::size_t count(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

// An auditor's role reads every table and writes none: the window opens with
// its year listed, says once that it reads only, and offers no writing
// command; the clerk's click on "Naujas" is refused and the store gets nothing.
TEST_F(ServerSetup, AReadOnlyRoleOpensTheWindowWithTheWritingCommandsOff) {
    const long before = sql("SELECT COUNT(*) FROM entries").to_long();
    const auto auditor = role("auditor", "GRANT SELECT ON ALL TABLES IN SCHEMA public");
    const auto r =
        host(auditor,
             "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\nchoose frm_reg_Registras.lv_Sarasas 1\n"
             "click frm_reg_Registras.m_Redaguoti\nshow frm_reg_Registras lv_Sarasas\n");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(count(r.output, "BOX "), 1u) << r.output;
    EXPECT_NE(r.output.find("leidžia jūsų naudotojui tik skaityti"), std::string::npos) << r.output;
    EXPECT_EQ(count(r.output, "REFUSED"), 2u) << "Naujas and Redaguoti are off\n" << r.output;
    EXPECT_EQ(r.output.find("KLAIDA"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Dėl"), std::string::npos) << "the year is listed\n" << r.output;
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries").to_long(), before);
}

// The same auditor in the documentation plan: "Redaguoti" and "Naujas" are
// off for a case file and for a group, as in the registration window, and
// so is the year mode, whose commands all write; no save is offered that
// the server would refuse naming its own tables.
TEST_F(ServerSetup, AReadOnlyRoleFindsThePlansWritingCommandsOff) {
    const auto plan = [&] {
        return sql("SELECT (SELECT COUNT(*) || ':' || COALESCE(SUM(row_version), 0) FROM plan_nodes)"
                   " || '/' || (SELECT COUNT(*) || ':' || COALESCE(SUM(active), 0) FROM plan_years)")
            .to_string();
    };
    const std::string before = plan();
    const auto auditor = role("plan_auditor", "GRANT SELECT ON ALL TABLES IN SCHEMA public");
    const auto r = host(auditor,
                        "start 0\nchoose frm_reg_bylos.lv_Bylu_sarasas 2\nclick frm_reg_bylos.m_Redaguoti\n"
                        "click frm_reg_bylos.v_Nauja\ntick frm_reg_bylos.v_Darbas_su_grupem\n"
                        "click frm_reg_bylos.m_Redaguoti\ntick frm_reg_bylos.v_Darbas_su_grupem\n"
                        "tick frm_reg_bylos.v_Darbas_su_metais\nshow frm_reg_bylos\n");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(count(r.output, "REFUSED"), 4u)
        << "Redaguoti, Naujas, a group's Redaguoti and the year mode are off\n"
        << r.output;
    EXPECT_EQ(count(r.output, "BOX "), 0u) << r.output;
    EXPECT_EQ(r.output.find("row_versions"), std::string::npos) << r.output;
    EXPECT_EQ(plan(), before);
}

// The same auditor in the register list: "Naujas", "Redaguoti" and year
// work, whose commands all write, are off; it says once that it reads only,
// and nothing of the list is written.
TEST_F(ServerSetup, AReadOnlyRoleFindsTheRegisterListsWritingCommandsOff) {
    const auto lists = [&] {
        return sql("SELECT (SELECT COUNT(*) || ':' || COALESCE(SUM(row_version), 0) FROM registers)"
                   " || '/' || (SELECT COUNT(*) || ':' || COALESCE(SUM(active), 0) FROM register_years)")
            .to_string();
    };
    const std::string before = lists();
    const auto auditor = role("list_auditor", "GRANT SELECT ON ALL TABLES IN SCHEMA public");
    const auto r =
        host(auditor,
             "start 2\nclick frm_reg_Registru_sarasas.v_Nauja\n"
             "choose frm_reg_Registru_sarasas.lv_Sarasas 2\nclick frm_reg_Registru_sarasas.m_Redaguoti\n"
             "tick frm_reg_Registru_sarasas.v_Darbas_su_metais\nshow frm_reg_Registru_sarasas\n");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(count(r.output, "REFUSED"), 3u) << "Naujas, Redaguoti and year work are off\n" << r.output;
    EXPECT_EQ(count(r.output, "BOX "), 1u) << r.output;
    EXPECT_NE(r.output.find("tik skaityti: registrų sąrašo keisti negalima"), std::string::npos) << r.output;
    EXPECT_EQ(lists(), before);
}

// A clerk's role that may write the entries but not read the register
// list: each start tells which right is missing on which table, never that
// the list holds no registers, and never that the role may only read.
TEST_F(ServerSetup, ARegisterListTheRoleMayNotReadIsToldAsTheMissingRightAtEachStart) {
    const auto clerk = role("be_registru", "");
    store::connect_server(server).execute_script(
        "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO " + clerk.user +
        "; GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO " + clerk.user +
        "; REVOKE SELECT ON registers FROM " + clerk.user);
    const auto r = host(clerk, "start 1 NORQ\nstart 1 NORQ\n");
    EXPECT_EQ(count(r.output, "neleidžia jūsų naudotojui skaityti lentelės „registers“"), 2u) << r.output;
    EXPECT_EQ(r.output.find("Registrų sąraše nėra"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("tik skaityti"), std::string::npos) << r.output;
}

// A role with no right on the store's tables: one Lithuanian line naming the
// right and the table, no server's English.
TEST_F(ServerSetup, ARoleWithoutRightsIsToldWhichRightIsMissing) {
    const auto nobody = role("nobody", "");
    const auto r = host(nobody, "start 1 NORQ\n");
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("neleidžia jūsų naudotojui skaityti lentelės „store_migrations“"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("permission denied"), std::string::npos) << r.output;
    EXPECT_EQ(count(r.output, "\n"), 1u) << r.output;
}

// A database in an encoding other than UTF8 is refused at the start, before
// anything is written to it, with one Lithuanian line naming what is needed:
// the Baltic code pages cannot hold every text a clerk types, and in
// SQL_ASCII a search would not find Lithuanian letters in another case.
TEST_F(ServerSetup, ADatabaseNotInUtf8IsRefusedWithOneLineSayingWhatIsNeeded) {
    for (const std::string encoding : {"WIN1257", "LATIN7", "SQL_ASCII"}) {
        SCOPED_TRACE(encoding);
        std::string name = server.database + "_" + encoding;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        store::Database admin = store::connect_server(testing::PgCluster::shared().address("postgres"));
        admin.execute_script("CREATE DATABASE " + name + " ENCODING '" + encoding +
                             "' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0");
        const store::ServerAddress other = testing::PgCluster::shared().address(name);
        const auto r = run({"--connection", store::postgres_connection_string(other), "--demo-data", "--text",
                            "--script", script("start 1 NORQ\n")});
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find("yra koduotės " + encoding + ", o reikia UTF8"), std::string::npos)
            << r.output;
        EXPECT_EQ(count(r.output, "\n"), 1u) << r.output;
        store::Database there = store::connect_server(testing::PgCluster::shared().address("postgres"));
        EXPECT_EQ(there.scalar("SELECT COUNT(*) FROM pg_database WHERE datname = $1", {name}).to_long(), 1);
    }
}

// pg_trgm installed in `public` (as template1 often has it) and the store in a
// schema of its own, the only one on the database's search path: the host
// starts, the title index is made with the extension's operator class, and a
// record is saved into the store's schema.
TEST_F(ServerSetup, TheStoreInItsOwnSchemaBesideTrigramsInPublicStarts) {
    const store::ServerAddress own = testing::PgCluster::shared().create_database();
    {
        store::Database admin = store::connect_server(own);
        admin.execute_script(
            "CREATE EXTENSION pg_trgm SCHEMA public; CREATE SCHEMA registrai;"
            " ALTER DATABASE " +
            own.database + " SET search_path = registrai");
    }
    const auto r =
        run({"--connection", store::postgres_connection_string(own), "--demo-data", "--text", "--script",
             script("start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
                    "type frm_reg_Registras.t_Antraste \"Dėl schemos\"\n"
                    "click frm_reg_Registras.m_Issaugoti\n")});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Naujas įrašas užregistruotas"), std::string::npos) << r.output;
    store::Database db = store::connect_server(own);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM registrai.entries WHERE antraste = 'Dėl schemos' AND state = 1")
                  .to_long(),
              1);
    EXPECT_NE(db.scalar("SELECT indexdef FROM pg_indexes WHERE indexname = 'entries_title_trigram'")
                  .to_string()
                  .find("public.gin_trgm_ops"),
              std::string::npos);
}

// libpq's own keywords pass through: failover's target_session_attrs,
// sslmode, keepalives, and a service named in a service file, which gives
// the host, port and database. A passphrase in the string is still refused.
TEST_F(ServerSetup, LibpqsOwnKeywordsReachTheServer) {
    const std::string script_text =
        "start 1 NORQ\nclick frm_reg_Registras.v_Nauja\n"
        "type frm_reg_Registras.t_Antraste \"Per paslaugą\"\n"
        "click frm_reg_Registras.m_Issaugoti\n";
    std::ofstream(dir / "pg_service.conf") << "[registrai]\nhost=" << server.host << "\nport=" << server.port
                                           << "\ndbname=" << server.database << "\n";
    ScopedEnv services{"PGSERVICEFILE", dir.file("pg_service.conf")};
    const std::string through_service = "Provider=VelmoraPostgreSQL;service=registrai;User=" + server.user +
                                        ";target_session_attrs=read-write;sslmode=disable;keepalives=1";
    const auto r = run({"--connection", through_service, "--text", "--script", script(script_text)});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Naujas įrašas užregistruotas"), std::string::npos) << r.output;
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE antraste = 'Per paslaugą' AND state = 1").to_long(), 1);

    std::ofstream(dir / "connection.txt")
        << store::postgres_connection_string(server) << ";sslpassword=Sl4ptas\n";
    const auto passphrase = run({"--connection-file", dir.file("connection.txt"), "--text"});
    EXPECT_NE(passphrase.exit_code, 0);
    EXPECT_NE(passphrase.output.find("\"sslpassword\", which this provider does not know"), std::string::npos)
        << passphrase.output;
    EXPECT_EQ(passphrase.output.find("Sl4ptas"), std::string::npos) << passphrase.output;
}

}  // namespace
}  // namespace velmora
