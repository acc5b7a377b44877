// scripts/install-deps.sh as the other scripts call it, with apt-get, sudo and
// dpkg-query standing in for Debian's on a machine that has none of the
// project's packages: which packages each use asks for, and how it bears
// another apt that holds its lock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/shell/process.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

void write_program(const fs::path& file, const std::string& text) {
    testing::write_file(file, "#!/bin/sh\n" + text);
    fs::permissions(file, fs::perms::owner_all);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct InstallDeps : ::testing::Test {
    testing::TempDir dir;

    // apt-get fails `locked` times on a lock another process holds, then
    // does what it is asked (or fails as for a package it does not know).
    void apt_get(int locked, bool unknown_package = false) {
        testing::write_file(dir / "locked", std::to_string(locked));
        const std::string failure =
            unknown_package ? "echo 'E: Unable to locate package qt6-base-dev' >&2; exit 100\n" : "exit 0\n";
        write_program(dir / "bin" / "apt-get",
                      "echo \"$*\" >>'" + dir.file("apt-get.log") +
                          "'\n"
                          "n=$(cat '" +
                          dir.file("locked") +
                          "')\n"
                          "if [ \"$n\" -gt 0 ]; then\n"
                          "  echo $((n - 1)) >'" +
                          dir.file("locked") +
                          "'\n"
                          "  echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 "
                          "(apt-get)' >&2\n"
                          "  exit 100\n"
                          "fi\n" +
                          failure);
    }

    void SetUp() override {
        fs::create_directories(dir / "bin");
        write_program(dir / "bin" / "dpkg-query", "exit 1\n");  // nothing is installed
        write_program(dir / "bin" / "sudo", "exec \"$@\"\n");
        apt_get(0);
    }

    shell::ProcessResult install_deps(const std::vector<std::string>& args, const std::string& wait = "600") {
        std::vector<std::string> argv = {"env", "PATH=" + dir.file("bin") + ":" + std::getenv("PATH"),
                                         "VELMORA_APT_WAIT=" + wait, "bash",
                                         std::string(VELMORA_SOURCE_DIR) + "/scripts/install-deps.sh"};
        argv.insert(argv.end(), args.begin(), args.end());
        return shell::run(argv);
    }
    std::vector<std::string> apt_calls() { return lines_of(testing::read_file(dir / "apt-get.log")); }

    // The packages of apt-get's install: the words after "install" but its options.
    std::set<std::string> installed() {
        std::set<std::string> packages;
        for (const std::string& call : apt_calls()) {
            std::istringstream words(call);
            bool install = false;
            for (std::string word; words >> word;) {
                if (install && !word.starts_with("-")) packages.insert(word);
                install = install || word == "install";
            }
        }
        return packages;
    }
};

TEST_F(InstallDeps, EachUseAsksForWhatItNeedsAlone) {
    struct Case {
        std::string option;
        std::vector<std::string> asked, not_asked;
    };
    const std::vector<std::string> tests_tools = {"postgresql", "pgbouncer",          "libbenchmark-dev",
                                                  "llvm",       "libclang-rt-14-dev", "xvfb"};
    const std::vector<std::string> host = {"qt6-base-dev",     "clang",       "qt6-qpa-plugins",
                                           "xdg-utils",        "file",        "libreoffice-writer",
                                           "libreoffice-calc", "cups-client", "fonts-liberation2",
                                           "python3-pyftpdlib"};
    const Case cases[] = {
        {"--build", {"qt6-base-dev", "clang", "libgtest-dev"}, {"libreoffice-writer", "postgresql", "xvfb"}},
        // scripts/run.sh's first start: the host built and run, no test server.
        {"--host", host, tests_tools},
        {"", tests_tools, {"libreoffice-writer-nogui", "libreoffice-calc-nogui"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("install-deps.sh " + c.option);
        fs::remove(dir / "apt-get.log");
        const auto r = install_deps(c.option.empty() ? std::vector<std::string>{} : std::vector{c.option});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        ASSERT_THAT(apt_calls(), ::testing::SizeIs(2));
        EXPECT_THAT(apt_calls()[0], ::testing::EndsWith(" update"));
        const std::set<std::string> packages = installed();
        for (const std::string& p : c.asked) EXPECT_TRUE(packages.count(p)) << p;
        for (const std::string& p : c.not_asked) EXPECT_FALSE(packages.count(p)) << p;
    }
    const auto wrong = install_deps({"--tests"});
    EXPECT_EQ(wrong.exit_code, 2);
    EXPECT_THAT(wrong.output, ::testing::HasSubstr("usage:"));
}

TEST_F(InstallDeps, AnotherAptsLockIsWaitedForSayingSo) {
    apt_get(3);
    const auto r = install_deps({"--build"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    const std::string waiting = "install-deps.sh: another apt or dpkg holds its lock: waiting for it";
    EXPECT_THAT(r.output, ::testing::HasSubstr(waiting));
    EXPECT_EQ(r.output.find(waiting), r.output.rfind(waiting)) << "said once: " << r.output;
    const auto calls = apt_calls();
    ASSERT_THAT(calls, ::testing::SizeIs(5));
    for (int i = 0; i < 4; ++i) EXPECT_THAT(calls[i], ::testing::EndsWith(" update"));
    EXPECT_THAT(calls[4], ::testing::HasSubstr(" install "));
    // dpkg's own lock apt waits for itself, saying so in its progress.
    for (const std::string& call : calls)
        EXPECT_THAT(call, ::testing::StartsWith("-o DPkg::Lock::Timeout=600 "));
}

TEST_F(InstallDeps, ALockHeldPastTheWaitOrAnotherFailureStopsIt) {
    apt_get(1000);
    const auto held = install_deps({"--build"}, "4");
    EXPECT_NE(held.exit_code, 0);
    EXPECT_THAT(held.output, ::testing::HasSubstr("It is held by process 4242"));
    EXPECT_THAT(apt_calls(), ::testing::SizeIs(::testing::Le(4)));
    EXPECT_TRUE(installed().empty());

    fs::remove(dir / "apt-get.log");
    apt_get(0, true);
    const auto unknown = install_deps({"--build"});
    EXPECT_NE(unknown.exit_code, 0);
    EXPECT_THAT(unknown.output, ::testing::HasSubstr("Unable to locate package"));
    EXPECT_THAT(unknown.output, ::testing::Not(::testing::HasSubstr("waiting")));
    EXPECT_THAT(apt_calls(), ::testing::SizeIs(1)) << "no second try";
}

// A checkout holding scripts/run.sh, whose install-deps.sh notes what it is
// asked for and fails: run.sh stops there, with its status.
void run_script_in(const testing::TempDir& checkout) {
    fs::create_directories(checkout / "scripts");
    for (const char* script : {"run.sh", "build-env.sh"})
        fs::copy_file(std::string(VELMORA_SOURCE_DIR) + "/scripts/" + script, checkout / "scripts" / script);
    write_program(checkout / "scripts" / "install-deps.sh",
                  "echo \"$*\" >'" + checkout.file("asked") + "'\nexit 3\n");
    const auto r = shell::run(
        {"env", "XDG_CACHE_HOME=" + checkout.file("cache"), "bash", checkout.file("scripts/run.sh")});
    EXPECT_EQ(r.exit_code, 3) << r.output;
}

// scripts/run.sh's first start, in a checkout with nothing built, asks for
// the host's packages alone.
TEST(RunScript, TheFirstStartInstallsWhatTheHostNeeds) {
    testing::TempDir checkout;
    run_script_in(checkout);
    EXPECT_EQ(testing::read_file(checkout / "asked"), "--host\n");
}

// After scripts/package.sh, which builds the host without the packages it
// runs with (the demo's FTP server, the word processor...), run.sh asks for
// them all the same before it starts the host.
TEST(RunScript, AStartAfterThePackagesBuildInstallsWhatTheHostNeedsToo) {
    testing::TempDir checkout;
    for (const char* folder : {"lib", "bin"}) fs::create_directories(checkout / "build-release" / folder);
    testing::write_file(checkout / "build-release" / "lib" / "libvelmora.so", "");
    write_program(checkout / "build-release" / "bin" / "velmora-host",
                  "echo started >'" + checkout.file("host") + "'\n");
    run_script_in(checkout);
    EXPECT_EQ(testing::read_file(checkout / "asked"), "--host\n");
    EXPECT_FALSE(fs::exists(checkout / "host")) << "the host waits for what it needs";
}

}  // namespace
}  // namespace velmora
