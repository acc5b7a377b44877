// A settings file the clerk's program cannot read: the clerk is told which
// file and what is wrong with it, the component goes on with the default date
// format, and the record typed next is saved.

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

constexpr uid_t kNobody = 65534;

struct Fault {
    const char* name;
    const char* told;  // what the box says is wrong
};

struct UnreadableSettings : Host, ::testing::WithParamInterface<Fault> {};

// The clerk may not enter the folder the checkout lives in (root's home is
// 700): the host and its libraries are linked (else copied) into a folder of
// the test's, laid out as installed, so that another user can run them.
std::filesystem::path reachable_program(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path host = VELMORA_HOST_PATH;
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "lib");
    const auto place = [](const fs::path& from, const fs::path& to) {
        std::error_code linked;
        fs::create_hard_link(from, to, linked);
        if (linked) fs::copy_file(from, to);
    };
    place(host, folder / "bin" / host.filename());
    for (const auto& library : fs::directory_iterator(host.parent_path().parent_path() / "lib"))
        if (library.path().extension() == ".so")
            place(library.path(), folder / "lib" / library.path().filename());
    return folder / "bin" / host.filename();
}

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
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
            ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
        ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
        const std::filesystem::path program = reachable_program(dir / "program");
        args.insert(args.begin(),
                    {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/env",
                     "LD_LIBRARY_PATH=" + (dir / "program" / "lib").string(), program.string()});
        const std::string output = dir.file("host-run.out");
        const pid_t pid = velmora::testing::spawn_program(args, output, true);
        if (pid > 0) r.exit_code = velmora::testing::wait_host(pid);
        r.output = velmora::testing::file_text(output);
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

INSTANTIATE_TEST_SUITE_P(Faults, UnreadableSettings,
                         ::testing::Values(Fault{"byte", "jame yra baitų, kurie nėra nei UTF-8"},
                                           Fault{"unreadable", "nėra teisės jo skaityti"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
