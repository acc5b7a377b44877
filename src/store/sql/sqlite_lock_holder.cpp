#include "store/sql/sqlite_lock_holder.h"

#include <pthread.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::store {

namespace {

// SQLite's write lock of a WAL store: a POSIX lock on byte 120 of the
// "-shm" file (the first of its locks, WAL_WRITE_LOCK).
constexpr const char* kWriteLockByte = "120";

// The process that holds a POSIX write lock on byte 120 of the file with
// inode `inode`, as /proc/locks lists it ("1: POSIX ADVISORY WRITE PID
// MAJ:MIN:INODE 120 120"; a waiting lock has "->" after its number); 0 when
// none. The table is read, not the file: a descriptor of it opened and
// closed here would drop every lock this process holds on it. The device is
// left out of the match, since a layered file system shows the lower one's.
pid_t write_lock_process(unsigned long long inode) {
    std::ifstream table("/proc/locks");
    const std::string wanted = ":" + std::to_string(inode);
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, pid, file, start;
        fields >> number >> kind >> advisory >> mode >> pid >> file >> start;
        if (kind != "POSIX" || mode != "WRITE" || start != kWriteLockByte || !file.ends_with(wanted))
            continue;
        try {
            return static_cast<pid_t>(std::stol(pid));
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// The name of the user a process runs as; its number when it has none.
std::string user_of(pid_t process) {
    struct stat st {};
    if (::stat(("/proc/" + std::to_string(process)).c_str(), &st) != 0) return "";
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(st.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    return std::to_string(st.st_uid);
}

// Whether a thread of the process goes by the name `work`.
bool thread_named(pid_t process, const std::string& work) {
    std::error_code ec;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", ec)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == work) return true;
    }
    return false;
}

}  // namespace

WriteLockHolder sqlite_write_lock_holder(const std::string& path) {
    struct stat st {};
    if (::stat((path + "-shm").c_str(), &st) != 0) return {};
    const pid_t process = write_lock_process(static_cast<unsigned long long>(st.st_ino));
    if (process <= 0) return {};
    return {user_of(process), thread_named(process, kImportWork)};
}

ThreadWorkName::ThreadWorkName(const std::string& work) {
    if (pthread_getname_np(pthread_self(), before_, sizeof before_) != 0) return;
    named_ = pthread_setname_np(pthread_self(), work.substr(0, sizeof before_ - 1).c_str()) == 0;
}

ThreadWorkName::~ThreadWorkName() {
    if (named_) pthread_setname_np(pthread_self(), before_);
}

}  // namespace velmora::store
