// A settings file the clerk's program cannot read: the clerk is told which
// file and what is wrong with it, the component goes on with the default date
// format, and the record typed next is saved. So is a file a setting names
// that the clerk may not read: the FTP server's CA file.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/host_fixture.h"
#include "store/schema/migrations.h"
#include "store/sql/database.h"

namespace velmora {
namespace {

struct Fault {
    const char* name;
    const char* told;  // what the box says is wrong
};

struct UnreadableSettings : Host, ::testing::WithParamInterface<Fault> {};

TEST_P(UnreadableSettings, NamesTheFileAndWhatIsWrongAndGoesOnWithTheDefaults) {
    const Fault fault = GetParam();
    const std::filesystem::path file = dir / "config" / "velmora" / "settings" / "velmora.ini";
    std::filesystem::create_directories(file.parent_path());
    const bool byte = std::string(fault.name) == "byte";
    if (byte) {
        // 0xA1 is no UTF-8 sequence and has no letter in code page 1257.
        std::ofstream(file, std::ios::binary) << "[Intl]\nsShortDate=yyyy-MM-dd \xA1\n";
    } else {
        std::ofstream(file) << "[Intl]\nsShortDate=yyyy-MM-dd\n";
        std::filesystem::permissions(file, std::filesystem::perms::none);
    }
    std::vector<std::string> args{"--script",
                                  script("start 1\n"
                                         "click frm_reg_Registras.v_Nauja\n"
                                         "type frm_reg_Registras.t_Antraste \"Nepaisant nustatymų\"\n"
                                         "click frm_reg_Registras.m_Issaugoti\n"),
                                  "--text"};
    shell::ProcessResult r;
    if (!byte && ::geteuid() == 0) {
        // File modes do not stop root: the clerk is another user, who owns the folders.
        r = run_as_clerk(args);
    } else {
        r = run(args);
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);

    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Nustatymų failo „" + file.string() + "“ perskaityti nepavyko: " + fault.told),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("Kompiuterio datos formatas"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("NOTE"), std::string::npos) << "logged: " << r.output;
    EXPECT_NE(r.output.find("Naujas įrašas užregistruotas"), std::string::npos) << r.output;
    store::Database db = store::open_database((dir / "data" / "velmora" / "demo.db").string());
    EXPECT_EQ(
        db.scalar("SELECT COUNT(*) FROM entries WHERE antraste = $1 AND state = 1", {"Nepaisant nustatymų"})
            .to_long(),
        1);
}

// The organisation's CA file, root's alone: the box names it and says the
// clerk may not read it, not that the server's certificate is false; no
// server is asked and nothing is registered.
TEST_F(Host, ACaFileTheClerkMayNotReadIsNamedSo) {
    const std::filesystem::path settings = dir / "config" / "velmora" / "settings" / "velmora.ini";
    const std::filesystem::path ca = dir / "ca.pem";
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << "[PARAMETRAI]\nFTP_CA_failas=" << ca.string() << "\n";
    std::ofstream(ca) << "-----BEGIN CERTIFICATE-----\n";
    std::filesystem::permissions(ca,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::ofstream(dir / "Planas.pdf") << "planas";
    const std::vector<std::string> args{"--text", "--ftp-server", "ftps://127.0.0.1:1", "--script",
                                        script("start 1\n"
                                               "click frm_reg_Registras.v_Nauja\n"
                                               "file \"" +
                                               dir.file("Planas.pdf") +
                                               "\"\n"
                                               "click frm_reg_Registras.m_Prisegti_faila\n")};
    shell::ProcessResult r;
    if (::geteuid() == 0) {
        r = run_as_clerk(args, {ca});
    } else {
        std::filesystem::permissions(ca, std::filesystem::perms::none);
        r = run(args);
    }
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(
        r.output.find("FTP serverio sertifikavimo įstaigos failas „" + ca.string() +
                      "“ (nustatymas FTP_CA_failas) neperskaitomas: šiam naudotojui neleidžiama jo skaityti"),
        std::string::npos)
        << r.output;
    for (const char* wrong : {"tapatybė nepatvirtinta", "Prisijungti prie ftp serverio nepavyko"})
        EXPECT_EQ(r.output.find(wrong), std::string::npos) << r.output;
    store::Database db = store::open_database((dir / "data" / "velmora" / "demo.db").string());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM file_registrations").to_long(), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnreadableSettings,
                         ::testing::Values(Fault{"byte", "jame yra baitų, kurie nėra nei UTF-8"},
                                           Fault{"unreadable", "nėra teisės jo skaityti"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
