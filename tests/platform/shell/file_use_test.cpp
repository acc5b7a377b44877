/*
 * Tests shell::file_use, which reports a file as Missing, Free or InUse, and
 * shell::modification_text, a fixed-length text of a file's last write time. A forked Holder
 * process keeps the file open to show that another process's open handle counts as use. An office
 * lock file next to the document counts as use too.
 */
#include "platform/shell/file_use.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/temp_dir.h"

namespace velmora {
namespace {

// A child process that keeps `file` open until it is ended.
struct Holder {
    pid_t pid = -1;
    explicit Holder(const std::filesystem::path& file) {
        int ready[2];
        // The pipe is a handshake: the parent blocks on the read until the child has opened the
        // file, so the test never checks before the file is held.
        if (pipe(ready) != 0) return;
        pid = fork();
        if (pid == 0) {
            const int fd = open(file.c_str(), O_RDONLY);
            (void)!write(ready[1], "x", 1);
            // The child sleeps holding the file until the destructor kills it.
            pause();
            close(fd);
            _exit(0);
        }
        char c;
        (void)!read(ready[0], &c, 1);
        close(ready[0]);
        close(ready[1]);
    }
    ~Holder() {
        if (pid > 0) {
            // The child is killed with SIGKILL and then reaped, so its handle is closed before the
            // next check and no zombie is left.
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

TEST(FileUse, FreeHeldOrMissing) {
    testing::TempDir dir;
    const auto file = dir / "Ataskaita.docx";
    EXPECT_EQ(shell::file_use(file), shell::FileUse::Missing);
    // A folder counts as Missing, not as Free.
    EXPECT_EQ(shell::file_use(dir.path()), shell::FileUse::Missing);  // a folder is no file
    std::ofstream(file) << "x";
    EXPECT_EQ(shell::file_use(file), shell::FileUse::Free);
    {
        Holder holder(file);
        EXPECT_EQ(shell::file_use(file), shell::FileUse::InUse);
    }
    EXPECT_EQ(shell::file_use(file), shell::FileUse::Free);
    // A lock file named ".~lock.<name>#" in the same folder marks the document as in use even
    // though no process holds it open.
    std::ofstream(dir / ".~lock.Ataskaita.docx#") << "lock";
    EXPECT_EQ(shell::file_use(file), shell::FileUse::InUse);
}

TEST(FileUse, ModificationTextChangesWithEveryWrite) {
    testing::TempDir dir;
    const auto file = dir / "a.txt";
    EXPECT_EQ(shell::modification_text(file), "");
    std::ofstream(file) << "1";
    const std::string first = shell::modification_text(file);
    // The text always has 29 characters.
    EXPECT_EQ(first.size(), 29u);
    EXPECT_EQ(shell::modification_text(file), first);  // stable while unchanged
    // A step of only 3 ms must change the text, so it resolves times finer than whole seconds.
    std::filesystem::last_write_time(file,
                                     std::filesystem::last_write_time(file) + std::chrono::milliseconds(3));
    EXPECT_NE(shell::modification_text(file), first);
}

}  // namespace
}  // namespace velmora
