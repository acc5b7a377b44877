#include "platform/settings/ini_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/files/private_files.h"
#include "platform/settings/error.h"
#include "platform/text/text.h"

namespace velmora::settings {

namespace {

// The length of the UTF-8 letter that starts at `i`, 0 when none does.
std::size_t utf8_letter(std::string_view s, std::size_t i) {
    for (std::size_t n = 2; n <= 4 && i + n <= s.size(); ++n)
        if (text::is_valid_utf8(s.substr(i, n))) return n;
    return 0;
}

// Names lose their meaning with "=", brackets or a leading ";"; both names and
// values lose control characters and blanks at either end to the INI form, and
// values a pair of enclosing quotes. A byte that is no UTF-8 letter is escaped
// too: the file stays UTF-8, and is not read back in the old code page.
std::string escape(std::string_view s, bool name) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            if (const std::size_t n = utf8_letter(s, i)) {
                out += s.substr(i, n);
                i += n - 1;
                continue;
            }
        }
        const bool at_end = i == 0 || i + 1 == s.size();
        const bool special = c < 0x20 || c >= 0x7F || c == '\\' || (c == ' ' && at_end) ||
                             (!name && at_end && (c == '"' || c == '\'')) ||
                             (name && (c == '=' || c == '[' || c == ']' || c == ';'));
        if (!special) {
            out += static_cast<char>(c);
            continue;
        }
        char buf[5];
        std::snprintf(buf, sizeof buf, "\\x%02X", c);
        out += buf;
    }
    return out;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x' && hex_digit(s[i + 2]) >= 0 &&
            hex_digit(s[i + 3]) >= 0) {
            out += static_cast<char>(hex_digit(s[i + 2]) * 16 + hex_digit(s[i + 3]));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

// A value written by hand in quotes ("Šiauliai", 'yyyy-MM-dd') means the text
// between them, as the profile-string reader takes it; the program's own
// writes escape a quote at either end, so they come back as they were saved.
std::string unquoted(const std::string& v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::string serialise(const IniDocument& doc) {
    std::string out;
    for (const auto& s : doc.sections) {
        if (!out.empty()) out += '\n';
        out += '[' + escape(s.name, true) + "]\n";
        for (const auto& e : s.entries) out += escape(e.key, true) + '=' + escape(e.value, false) + '\n';
    }
    return out;
}

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path) {
    throw SettingsError(what + " " + path.string() + ": " + std::strerror(errno));
}

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

void write_all(int fd, std::string_view data, const std::filesystem::path& path) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot write", path);
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Writes `content` to a temporary file in the same folder and renames it over
// `file`; on any failure the temporary file is removed and `file` is untouched.
void replace_file(const std::filesystem::path& file, std::string_view content) {
    std::string tmp = file.string() + ".tmp.XXXXXX";
    Fd fd(::mkostemp(tmp.data(), O_CLOEXEC));
    if (fd.get() < 0) fail("cannot create a temporary file for", file);
    try {
        write_all(fd.get(), content, tmp);
        if (::fsync(fd.get()) != 0) fail("cannot flush", tmp);
        if (::close(fd.release()) != 0) fail("cannot close", tmp);
        if (::rename(tmp.c_str(), file.c_str()) != 0) fail("cannot replace", file);
    } catch (...) {
        ::unlink(tmp.c_str());
        throw;
    }
    // The rename itself reaches the disk with the folder.
    Fd dir(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

IniDocument IniStore::load() const {
    const auto content = read_text_file(file_);
    if (!content) return {};
    IniDocument doc = parse_ini(*content);
    for (auto& s : doc.sections) {
        s.name = unescape(s.name);
        for (auto& e : s.entries) {
            e.key = unescape(e.key);
            e.value = unescape(unquoted(e.value));
        }
    }
    return doc;
}

namespace {

// A file as stat(2) tells it: a write in place changes its times, a rewrite
// (each of ours is a rename over it) its inode.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<FileIdentity> identity_of(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// Each file's content as last read, kept while the file stays the same: a
// lookup reads and parses a large file once, not once per setting.
struct ReadFile {
    FileIdentity identity;
    std::shared_ptr<const IniDocument> doc;
};
std::mutex read_files_mutex;
std::map<std::filesystem::path, ReadFile>& read_files() {
    static std::map<std::filesystem::path, ReadFile> files;
    return files;
}

}  // namespace

std::optional<std::string> IniStore::get(std::string_view section, std::string_view key) const {
    std::shared_ptr<const IniDocument> doc;
    const auto before = identity_of(file_);
    if (before) {
        const std::lock_guard lock(read_files_mutex);
        const auto found = read_files().find(file_);
        if (found != read_files().end() && found->second.identity == *before) doc = found->second.doc;
    }
    if (!doc) {
        doc = std::make_shared<const IniDocument>(load());
        // Kept only when the file did not change while it was read.
        if (before && identity_of(file_) == before) {
            const std::lock_guard lock(read_files_mutex);
            read_files()[file_] = ReadFile{*before, doc};
        }
    }
    const std::string* v = doc->value(section, key);
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

void IniStore::update(const std::function<void(IniDocument&)>& change) const {
    const std::filesystem::path folder = file_.parent_path();
    std::error_code ec;
    // The file is made by mkostemp, the owner's alone; so is its folder.
    files::create_private_folders(folder, ec);
    if (ec) throw SettingsError("cannot create " + folder.string() + ": " + ec.message());
    // The folder's lock makes read-change-write one step for every process.
    Fd lock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock.get() < 0) fail("cannot open", folder);
    while (::flock(lock.get(), LOCK_EX) != 0)
        if (errno != EINTR) fail("cannot lock", folder);
    IniDocument doc = load();
    change(doc);
    replace_file(file_, serialise(doc));
}

void IniStore::set(std::string_view section, std::string_view key, std::string value) const {
    update([&](IniDocument& doc) { doc.set(section, key, std::move(value)); });
}

}  // namespace velmora::settings
