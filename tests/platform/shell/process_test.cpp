/*
 * Tests shell::run and shell::start. Arguments reach the program as separate words with no shell
 * in between, output is captured together with standard error, the exit code is reported, and an
 * unknown program or an empty argument list throws. Children get an environment without LD_PRELOAD
 * and without the named secret variables. A timeout ends the child and whatever the child started.
 */
#include "platform/shell/process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "support/patience.h"
#include "support/temp_dir.h"

namespace velmora::shell {
namespace {

TEST(Process, ArgumentsReachTheProgramWholeAndNeverThroughAShell) {
    ProcessResult r = run({"printf", "[%s]", "a b", "$(echo no); rm -rf x", "'\""});
    EXPECT_EQ(r.exit_code, 0);
    // printf prints each argument inside its own brackets, so the space, the "$( )" and the quotes
    // arrive literally, one argument each.
    EXPECT_EQ(r.output, "[a b][$(echo no); rm -rf x]['\"]");
    EXPECT_EQ(run({"sh", "-c", "echo oops >&2; exit 3"}).exit_code, 3);
    // Text written to standard error comes back in output.
    EXPECT_EQ(run({"sh", "-c", "echo oops >&2; exit 3"}).output, "oops\n");
    EXPECT_THROW(run({"velmora-no-such-program"}), Error);
    EXPECT_THROW(run({}), Error);
}

TEST(Process, ChildrenGetNoPreloadedLibraries) {
    const char* saved = std::getenv("LD_PRELOAD");
    std::string previous = saved ? saved : "";
    setenv("LD_PRELOAD", "", 1);
    // ${LD_PRELOAD-unset} prints "unset" only when the variable is absent, not when it is empty,
    // so setting it to empty shows that the child gets no such variable at all.
    ProcessResult r = run({"sh", "-c", "echo ${LD_PRELOAD-unset}"});
    if (saved)
        setenv("LD_PRELOAD", previous.c_str(), 1);
    else
        unsetenv("LD_PRELOAD");
    EXPECT_EQ(r.output, "unset\n");
}

// The secrets a program may be handed in its environment reach no child,
// whether it is waited for or left running; the rest of the environment does.
TEST(Process, ChildrenGetNoSecretFromTheEnvironment) {
    const std::vector<std::string> secrets = {"PGPASSWORD", "VELMORA_CONNECTION", "VELMORA_FTP_PASSWORD"};
    for (const auto& name : secrets) ::setenv(name.c_str(), "Sl4ptas", 1);
    ::setenv("VELMORA_NOT_SECRET", "matomas", 1);
    const std::string shown = "env | grep -e Sl4ptas -e matomas";
    const std::string waited = run({"sh", "-c", shown}).output;
    std::promise<void> ended;
    const testing::TempDir dir;
    // The started child writes its environment to a file, which is read once the exit callback has
    // fired.
    start({"sh", "-c", shown + " > " + dir.file("env.txt")}, [&](int) { ended.set_value(); });
    ASSERT_EQ(ended.get_future().wait_for(testing::patience(std::chrono::seconds(30))),
              std::future_status::ready);
    for (const auto& name : secrets) ::unsetenv(name.c_str());
    ::unsetenv("VELMORA_NOT_SECRET");
    // The waited-for child and the started child must both see the ordinary variable and none of
    // the secrets.
    for (const std::string& env : {waited, testing::read_file(dir.path() / "env.txt")})
        EXPECT_EQ(env, "VELMORA_NOT_SECRET=matomas\n");
}

TEST(Process, ATimeoutEndsTheChildAndWhatItStarted) {
    ProcessOptions options;
    options.timeout = std::chrono::seconds(1);
    auto started = std::chrono::steady_clock::now();
    // Because the background sleep would outlive the shell, finishing in under 10 s shows that the
    // whole tree was ended; a timed-out run reports exit code -1.
    ProcessResult r = run({"sh", "-c", "sleep 30 & sleep 30"}, options);
    EXPECT_TRUE(r.timed_out);
    EXPECT_EQ(r.exit_code, -1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

}  // namespace
}  // namespace velmora::shell
