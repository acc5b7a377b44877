#include "platform/log/log.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>

#include "platform/files/private_files.h"
#include "platform/text/message.h"

namespace velmora::log {

namespace {
std::mutex mutex;
Sink& sink() {
    static Sink s;
    return s;
}
struct File {
    std::filesystem::path path;
    std::uintmax_t max_bytes = 0;
    int keep = 0;
};
File& log_file() {
    static File f;
    return f;
}
const char* name(Level l) {
    switch (l) {
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "?";
}

std::string now_text() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

// The account the process runs as: twenty clerks' logs gathered in one place
// still say whose each line is.
std::string user_name() {
    passwd entry{};
    passwd* found = nullptr;
    char buf[1024];
    if (getpwuid_r(geteuid(), &entry, buf, sizeof buf, &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return "uid " + std::to_string(geteuid());
}

// What a line starts with after its time: the process, the program's version
// and the user, so that lines of several hosts and versions can be told apart.
std::string origin() {
    static const std::string user = user_name();
    return "[" + std::to_string(getpid()) + "] velmora " VELMORA_VERSION " " + user + " ";
}

// An engine's text may run over several lines; in the file every entry is
// one line, its line breaks written as " | ".
std::string one_line(std::string_view message) {
    while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back())))
        message.remove_suffix(1);
    std::string out;
    bool broken = false;
    for (const char c : message) {
        if (c == '\n' || c == '\r') {
            broken = true;
            continue;
        }
        if (broken) out += " | ";
        broken = false;
        out += c;
    }
    return out;
}

// FILE.keep goes, FILE.n becomes FILE.n+1, FILE becomes FILE.1.
void rotate(const File& f) {
    std::error_code ec;
    const auto numbered = [&](int n) {
        return std::filesystem::path(f.path.string() + "." + std::to_string(n));
    };
    std::filesystem::remove(numbered(f.keep), ec);
    for (int n = f.keep - 1; n >= 1; --n) std::filesystem::rename(numbered(n), numbered(n + 1), ec);
    if (f.keep > 0)
        std::filesystem::rename(f.path, numbered(1), ec);
    else
        std::filesystem::remove(f.path, ec);
}

// Called with the mutex held. A log that cannot be written is not an error
// of the caller's: the line is dropped, and false says so.
bool append(const File& f, Level level, std::string_view message) {
    if (f.path.empty() || level < Level::Info) return true;
    const std::string line = now_text() + " " + origin() + name(level) + ": " + one_line(message) + "\n";
    std::error_code ec;
    const auto size = std::filesystem::file_size(f.path, ec);
    if (!ec && size + line.size() > f.max_bytes) rotate(f);
    // What went wrong names the user's records: the owner's alone.
    files::create_private_folders(f.path.parent_path(), ec);
    const int fd = files::open_private(f.path, O_WRONLY | O_APPEND);
    if (fd < 0) return false;
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(fd);
    return rest.empty();
}

// The last word before '=' names the value: "Password", "PWD", "PGPASSWORD"...
bool secret_key(std::string_view key) {
    while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.remove_suffix(1);
    if (const std::size_t blank = key.find_last_of(" \t"); blank != std::string_view::npos)
        key.remove_prefix(blank + 1);
    std::string k;
    for (char c : key) k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k.ends_with("password") || k.ends_with("pwd") || k == "pass" || k == "passwd";
}
}  // namespace

std::string without_secrets(std::string_view message) {
    std::string out;
    std::size_t i = 0;
    while (i < message.size()) {
        const std::size_t eq = message.find('=', i);
        if (eq == std::string_view::npos) break;
        // The key: the word just before '='.
        std::size_t start = eq;
        while (start > i &&
               (std::isalnum(static_cast<unsigned char>(message[start - 1])) || message[start - 1] == '_' ||
                message[start - 1] == '.' || message[start - 1] == ' '))
            --start;
        out.append(message.substr(i, eq + 1 - i));
        std::size_t end = eq + 1;
        if (secret_key(message.substr(start, eq - start))) {
            while (end < message.size() && message[end] == ' ') out += message[end++];
            const bool quoted = end < message.size() && message[end] == '"';
            if (quoted) {
                const std::size_t close = message.find('"', end + 1);
                end = close == std::string_view::npos ? message.size() : close + 1;
            } else {
                while (end < message.size() && message[end] != ';' &&
                       !std::isspace(static_cast<unsigned char>(message[end])))
                    ++end;
            }
            out += "***";
        }
        i = end;
    }
    out.append(message.substr(std::min(i, message.size())));
    return out;
}

bool write(Level level, std::string_view raw) {
    // Secrets out first: a cut could leave a password without its key.
    const std::string message = text::for_message(without_secrets(raw));
    Sink current;
    bool written = false;
    {
        std::lock_guard lock(mutex);
        current = sink();
        written = append(log_file(), level, message);
    }
    if (current) {
        current(level, message);
        return written;
    }
    if (level >= Level::Warning) std::cerr << "velmora " << name(level) << ": " << message << '\n';
    return written;
}

Sink set_sink(Sink s) {
    std::lock_guard lock(mutex);
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void set_file(std::filesystem::path path, std::uintmax_t max_bytes, int keep) {
    std::lock_guard lock(mutex);
    log_file() = File{std::move(path), max_bytes, keep};
}

std::filesystem::path file() {
    std::lock_guard lock(mutex);
    return log_file().path;
}

std::filesystem::path default_file() {
    // The base directory specification ignores relative paths.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return std::filesystem::path(state) / "velmora" / "velmora.log";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / ".local" / "state" / "velmora" /
           "velmora.log";
}

}  // namespace velmora::log
