#include "store/schema/new_store_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/ado/errors.h"
#include "platform/files/disk_full.h"
#include "store/schema/store_file_check.h"

namespace velmora::store {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporary = ".XXXXXX.part";

// What SQLite keeps beside a file: the rollback journal (a making's first
// pages are written before the file turns to WAL), the log and its index.
constexpr const char* kBeside[] = {"-journal", "-wal", "-shm"};

void remove_with_its_log(const std::string& file) {
    std::error_code ec;
    fs::remove(file, ec);
    for (const char* suffix : kBeside) fs::remove(file + suffix, ec);
}

// The temporary file a journal or log beside it belongs to; empty when it is
// none of those.
std::string owner_of_log(const std::string& name) {
    for (const std::string_view suffix : kBeside)
        if (name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
    return {};
}

// A making holds a lock on its temporary file for as long as it runs: one
// whose lock is free was left by a making that was killed. A journal or log
// whose temporary file is gone was left by one killed as it removed them.
void remove_abandoned(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".";
    const std::size_t length = prefix.size() + std::strlen(kTemporary) - 1;
    const auto temporary = [&](const std::string& name) {
        return name.size() == length && name.starts_with(prefix) && name.ends_with(".part");
    };
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (const std::string owner = owner_of_log(name); temporary(owner)) {
            if (!fs::exists(entry.path().parent_path() / owner, ec)) fs::remove(entry.path(), ec);
            continue;
        }
        if (!temporary(name)) continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) remove_with_its_log(entry.path().string());
        ::close(fd);
    }
}

[[noreturn]] void fail(const std::string& path, int error) {
    throw StoreFileFailure(files::disk_full(error) ? ado::kStoreFull : ado::kStoreRefused,
                           unmade_file_text(path, error));
}

[[noreturn]] void fail_by_errno(const std::string& path) {
    fail(path, errno);
}

// Gives the made file its name unless a file took it meanwhile: false then.
bool name_without_replacing(const std::string& made, const std::string& path) {
    if (::renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) fail_by_errno(path);
    // A file system without that rename: a second link cannot replace either.
    if (::link(made.c_str(), path.c_str()) != 0) {
        if (errno == EEXIST) return false;
        fail_by_errno(path);
    }
    ::unlink(made.c_str());
    return true;
}

void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Makes and locks the temporary file. Another making may find it in the
// moment before the lock and take it for a killed one's: the file is then
// made again.
int locked_temporary(const std::string& path, std::string& made) {
    for (;;) {
        made = path + kTemporary;
        // Made for its owner alone, as every store file is.
        const int fd = ::mkstemps(made.data(), 5);
        if (fd < 0) fail_by_errno(path);
        ::flock(fd, LOCK_EX);
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && ::stat(made.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
}

}  // namespace

bool make_store_file(const std::string& path, const std::function<void(Database&)>& fill) {
    std::error_code ec;
    if (fs::exists(path, ec)) return false;
    if (ec) fail(path, ec.value());
    remove_abandoned(fs::absolute(path, ec));
    std::string made;
    const int fd = locked_temporary(path, made);
    bool named = false;
    try {
        {
            Database db(made, Database::Open::Existing);
            fill(db);
            // The log emptied into the file here, where a disk that fills
            // is told; the closing's own emptying keeps its failure.
            db.execute_script("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        // A log left beside the file holds what the file lacks: its writing failed.
        if (fs::exists(made + "-wal", ec)) fail(path, EIO);
        if (::fsync(fd) != 0) fail_by_errno(path);
        named = name_without_replacing(made, path);
        if (named) sync_folder(fs::path(path).parent_path());
    } catch (const std::exception& e) {
        remove_with_its_log(made);
        ::close(fd);
        if (files::disk_full(e)) throw StoreFileFailure(ado::kStoreFull, no_room_to_make_text(path));
        throw;
    } catch (...) {
        remove_with_its_log(made);
        ::close(fd);
        throw;
    }
    if (!named) remove_with_its_log(made);
    ::close(fd);
    return named;
}

}  // namespace velmora::store
