#include "platform/ftp/ftp_client.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <system_error>
#include <vector>

#include "platform/files/disk_full.h"
#include "platform/files/private_files.h"

namespace velmora::ftp {

namespace {

void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The non-empty components of a remote path, "/" and "\" both separating.
std::vector<std::string> components(const std::string& path) {
    std::vector<std::string> out;
    std::string part;
    for (char c : path + "/") {
        if (c == '/' || c == '\\') {
            if (!part.empty()) out.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
    return out;
}

// A file name the server can take as one component.
void check_name(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\\r\n") != std::string::npos)
        throw Error(ErrorKind::Usage, "not a remote file name: \"" + name + "\"");
}

bool reached_nothing(CURLcode rc) {
    return rc == CURLE_COULDNT_RESOLVE_HOST || rc == CURLE_COULDNT_CONNECT ||
           rc == CURLE_OPERATION_TIMEDOUT || rc == CURLE_WEIRD_SERVER_REPLY || rc == CURLE_GOT_NOTHING ||
           rc == CURLE_URL_MALFORMAT;
}

// Header lines that a look-up answers with are not wanted anywhere.
size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}
size_t append_to_text(char* data, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (char c : text + "\n") {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) out.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return out;
}
size_t read_from_file(char* data, size_t size, size_t count, void* file) {
    return std::fread(data, size, count, static_cast<std::FILE*>(file));
}

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

using Clock = std::chrono::steady_clock;
constexpr int kTick_ms = 100;  // how long a request waits before the hook runs again

// What stopped a request before libcurl ended it.
struct Stop {
    bool stopped = false;
    ErrorKind kind = ErrorKind::Transfer;
    std::string why;
    void set(ErrorKind k, std::string text) {
        if (stopped) return;
        stopped = true;
        kind = k;
        why = std::move(text);
    }
};

// The limits of a transfer as it runs: null limits for the other requests.
struct Watch {
    const Limits* limits = nullptr;
    bool upload = false;
    Clock::time_point start = Clock::now(), last_move = start;
    std::uint64_t moved = 0;
    Stop stop;
};

std::string bytes_text(std::uint64_t bytes) {
    return std::to_string(bytes) + " bytes";
}

std::string duration_text(std::chrono::milliseconds ms) {
    return std::to_string(ms.count()) + " ms";
}

// A request the watch stopped fails as what stopped it.
void throw_if_stopped(const Watch& watch, const std::string& what) {
    if (watch.stop.stopped) throw Error(watch.stop.kind, what + ": " + watch.stop.why);
}

// A download's file, with the size limit checked before a byte lands beyond it.
struct Sink {
    CURL* curl;
    std::FILE* file;
    std::uint64_t max_bytes;
    Stop* stop;
    std::uint64_t written = 0;
    int error = 0;  // errno of a write the system refused
};

size_t write_to_sink(char* data, size_t size, size_t count, void* target) {
    Sink& sink = *static_cast<Sink*>(target);
    const std::uint64_t n = static_cast<std::uint64_t>(size) * count;
    if (sink.max_bytes > 0) {
        curl_off_t announced = -1;
        curl_easy_getinfo(sink.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0 && static_cast<std::uint64_t>(announced) > sink.max_bytes)
            sink.stop->set(ErrorKind::TooLarge, "the server announces " +
                                                    bytes_text(static_cast<std::uint64_t>(announced)) +
                                                    ", above the limit of " + bytes_text(sink.max_bytes));
        else if (sink.written + n > sink.max_bytes)
            sink.stop->set(ErrorKind::TooLarge, "more than the limit of " + bytes_text(sink.max_bytes));
        if (sink.stop->stopped) return 0;
    }
    const size_t written = std::fwrite(data, 1, n, sink.file);
    if (written < n) sink.error = errno;
    sink.written += written;
    return written;
}

// A partial file of `local`: "<name>.<digits>.part".
bool is_partial_of(const std::filesystem::path& file, const std::string& name) {
    const std::string f = file.filename().string();
    const std::string tail = ".part";
    if (f.size() <= name.size() + 1 + tail.size() || f.compare(0, name.size() + 1, name + ".") != 0 ||
        f.compare(f.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string digits = f.substr(name.size() + 1, f.size() - name.size() - 1 - tail.size());
    return digits.find_first_not_of("0123456789") == std::string::npos;
}

// A download that runs holds its partial file locked; one that nobody holds
// was left by a process that ended mid-transfer.
void remove_abandoned_parts(const std::filesystem::path& local) {
    std::error_code ec;
    const std::string name = local.filename().string();
    std::vector<std::filesystem::path> abandoned;
    for (const auto& entry : std::filesystem::directory_iterator(local.parent_path(), ec)) {
        if (!is_partial_of(entry.path(), name)) continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) abandoned.push_back(entry.path());
        ::close(fd);
    }
    for (const auto& path : abandoned) std::filesystem::remove(path, ec);
}

// A local disk without room for the download's copy.
Error no_room(const std::filesystem::path& local, int error) {
    const std::error_code cause(error, std::generic_category());
    return Error(ErrorKind::NoRoom, "no room for " + local.string() + ": " + cause.message(), cause);
}

// A fresh partial file beside `local`, made by this call alone and locked.
File open_partial(const std::filesystem::path& local, std::filesystem::path& part) {
    std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 10; ++attempt) {
        part = local;
        part += "." + std::to_string(100000 + random() % 900000) + ".part";
        const int fd = files::open_private(part, O_WRONLY | O_EXCL | O_NOFOLLOW);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            if (files::disk_full(errno)) throw no_room(local, errno);
            break;
        }
        ::flock(fd, LOCK_EX | LOCK_NB);
        if (std::FILE* f = ::fdopen(fd, "wb")) return File(f);
        ::close(fd);
        std::error_code ec;
        std::filesystem::remove(part, ec);
        break;
    }
    throw Error(ErrorKind::Local, "cannot write " + local.string() + ".part");
}

}  // namespace

// One libcurl handle, driven by a multi handle of its own so that a request
// waits in short steps; the connection stays open between requests.
struct Client::Session {
    CURL* curl = nullptr;
    CURLM* multi = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    Session() : curl(curl_easy_init()), multi(curl_multi_init()) {
        if (!curl || !multi) {
            if (multi) curl_multi_cleanup(multi);
            if (curl) curl_easy_cleanup(curl);
            throw Error(ErrorKind::Connect, "the FTP library could not start");
        }
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_easy_cleanup(curl);
    }

    // What libcurl's own progress calls see of a request.
    struct Waiting {
        Session& session;
        Watch& watch;
        const Progress& progress;
        Clock::time_point last_check = Clock::now();
    };

    // libcurl waits for some answers inside one call (the server's word that an
    // upload arrived, in steps of a second), calling only its progress
    // function meanwhile: there the watch and the hook go on, so that the
    // limits hold and the window answers while the server is silent.
    static int while_waiting(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        Waiting& w = *static_cast<Waiting*>(data);
        if (Clock::now() - w.last_check < std::chrono::milliseconds(kTick_ms)) return 0;
        w.last_check = Clock::now();
        return w.session.still_going(w.watch, w.progress) ? 0 : 1;
    }

    // Runs the prepared request to its end, or until the watch stops it.
    CURLcode perform(Watch& watch, const Progress& progress) {
        Waiting waiting{*this, watch, progress};
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, while_waiting);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &waiting);
        if (curl_multi_add_handle(multi, curl) != CURLM_OK) return CURLE_FAILED_INIT;
        struct Detach {
            Session& s;
            ~Detach() { curl_multi_remove_handle(s.multi, s.curl); }
        } detach{*this};
        watch.start = watch.last_move = Clock::now();
        for (;;) {
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK) return CURLE_FAILED_INIT;
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE) return ended(message->data.result);
            waiting.last_check = Clock::now();
            if (running == 0 || !still_going(watch, progress)) return CURLE_ABORTED_BY_CALLBACK;
            curl_multi_poll(multi, nullptr, 0, kTick_ms, nullptr);
        }
    }

    // A request stopped while it waited for the server's answer leaves
    // libcurl holding the connection as sound: cut, so that no later request
    // nor the goodbye waits for that stale answer.
    CURLcode ended(CURLcode result) {
        if (result != CURLE_ABORTED_BY_CALLBACK && result != CURLE_OPERATION_TIMEDOUT) return result;
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK && socket != CURL_SOCKET_BAD)
            ::shutdown(socket, SHUT_RDWR);
        return result;
    }

    bool still_going(Watch& watch, const Progress& progress) {
        curl_off_t bytes = 0;
        curl_easy_getinfo(curl, watch.upload ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &bytes);
        const auto now = Clock::now();
        if (static_cast<std::uint64_t>(bytes) > watch.moved) {
            watch.moved = static_cast<std::uint64_t>(bytes);
            watch.last_move = now;
        }
        if (const Limits* l = watch.limits) {
            if (l->stall.count() > 0 && now - watch.last_move > l->stall)
                watch.stop.set(ErrorKind::Stalled, "no byte moved for " + duration_text(l->stall));
            else if (l->total.count() > 0 && now - watch.start > l->total)
                watch.stop.set(ErrorKind::TimedOut, "not done within " + duration_text(l->total) + ", " +
                                                        std::to_string(watch.moved) + " bytes moved");
        }
        if (!watch.stop.stopped && progress && !progress(watch.moved))
            watch.stop.set(ErrorKind::Cancelled, "stopped by the user");
        return !watch.stop.stopped;
    }
};

Client::Client() {
    global_init();
}
Client::~Client() = default;

void Client::host(std::string host_name) {
    static constexpr std::string_view kPlain = "ftp://", kTls = "ftps://";
    tls_ = host_name.starts_with(kTls);
    if (tls_)
        host_name.erase(0, kTls.size());
    else if (host_name.starts_with(kPlain))
        host_name.erase(0, kPlain.size());
    while (!host_name.empty() && host_name.back() == '/') host_name.pop_back();
    host_ = std::move(host_name);
}
void Client::ca_file(std::filesystem::path file) {
    ca_file_ = std::move(file);
}
void Client::user(std::string user_name) {
    user_ = std::move(user_name);
}
void Client::password(std::string secret) {
    password_ = std::move(secret);
}
void Client::timeout(std::chrono::seconds seconds) {
    timeout_ = seconds;
}
void Client::limits(const Limits& limits) {
    limits_ = limits;
}
void Client::progress(Progress hook) {
    progress_ = std::move(hook);
}
bool Client::connected() const {
    return session_ != nullptr;
}

std::string Client::url(const std::string& folder, const std::string& name) const {
    std::string out = "ftp://" + host_ + "/";
    for (const auto& part : components(folder)) {
        char* escaped = curl_easy_escape(session_->curl, part.c_str(), static_cast<int>(part.size()));
        out += std::string(escaped ? escaped : "") + "/";
        curl_free(escaped);
    }
    if (!name.empty()) {
        char* escaped = curl_easy_escape(session_->curl, name.c_str(), static_cast<int>(name.size()));
        out += escaped ? escaped : "";
        curl_free(escaped);
    }
    return out;
}

namespace {

// The CA file as the TLS library would take it: there, readable, and holding
// a PEM certificate; else CaFile, with the system's answer where it gave one.
void check_ca_file(const std::filesystem::path& file) {
    const auto refuse = [&](std::error_code cause, const std::string& why) {
        throw Error(ErrorKind::CaFile, "the CA file " + file.string() + ": " + why, cause);
    };
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        refuse(std::make_error_code(std::errc::is_a_directory), "a folder");
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const std::error_code cause(errno, std::generic_category());
        refuse(cause, cause.message());
    }
    // A bundle of authorities is small; the first certificate is near its top.
    std::string text(1 << 20, '\0');
    const ssize_t n = ::read(fd, text.data(), text.size());
    const int read_error = errno;
    ::close(fd);
    if (n < 0) refuse(std::error_code(read_error, std::generic_category()), std::strerror(read_error));
    text.resize(static_cast<std::size_t>(n));
    if (text.find("CERTIFICATE-----") == std::string::npos) refuse({}, "no PEM certificate in it");
}

// libcurl's answers when the TLS server did not prove itself, or offered no TLS.
bool untrusted(CURLcode rc) {
    return rc == CURLE_PEER_FAILED_VERIFICATION || rc == CURLE_SSL_CACERT_BADFILE ||
           rc == CURLE_SSL_ISSUER_ERROR || rc == CURLE_SSL_INVALIDCERTSTATUS || rc == CURLE_USE_SSL_FAILED;
}

// What a failed request was, where it is more than `otherwise`.
ErrorKind kind_of(CURLcode rc, ErrorKind otherwise) {
    if (untrusted(rc)) return ErrorKind::Certificate;
    return reached_nothing(rc) ? ErrorKind::Connect : otherwise;
}

std::string describe(CURLcode rc, const char* error) {
    return error[0] ? std::string(error) : std::string(curl_easy_strerror(rc));
}

// A transfer with a stall limit watches its own stalls; libcurl's speed check
// and its wait for an answer stay for the other requests. The wait for the
// server's word that an upload arrived, while it still takes what was sent,
// ends by the limits, not by libcurl's shorter wait for an answer.
void watch_stalls(CURL* curl, const Limits& limits) {
    if (limits.stall.count() <= 0) return;
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 0L);
    const auto longest = std::max(limits.stall, limits.total) + std::chrono::seconds(1);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>(std::chrono::ceil<std::chrono::seconds>(longest).count()));
}

// A transfer that the server stopped answering stalled.
ErrorKind transfer_failure(CURLcode rc) {
    if (rc == CURLE_OPERATION_TIMEDOUT) return ErrorKind::Stalled;
    return kind_of(rc, ErrorKind::Transfer);
}

// An upload the server refused for want of room: "452 Insufficient storage
// space" (its disk), or "552" (the user's allotment exceeded).
bool server_without_room(CURL* curl) {
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    return code == 452 || code == 552;
}

}  // namespace

// The options every request of a session starts from. Over TLS the URL stays
// ftp://, which with the TLS demanded is explicit FTPS (AUTH TLS, then PROT P
// for the data); libcurl's ftps:// would be the implicit kind on port 990.
void Client::prepare(const std::string& url) const {
    CURL* curl = session_->curl;
    curl_easy_reset(curl);
    session_->error[0] = '\0';
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, session_->error);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password_.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const long seconds = static_cast<long>(timeout_.count());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, seconds);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, discard);
    if (!tls_) return;
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (ca_file_.empty()) return;
    // The organisation's authority alone: the system's folder of them is not asked.
    curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file_.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
}

void Client::connect() {
    if (host_.empty()) throw Error(ErrorKind::Usage, "no FTP host given");
    if (tls_ && !ca_file_.empty()) check_ca_file(ca_file_);
    disconnect();
    session_ = std::make_unique<Session>();
    folder_.clear();
    prepare(url("", ""));
    curl_easy_setopt(session_->curl, CURLOPT_NOBODY, 1L);
    Watch watch;
    const CURLcode rc = session_->perform(watch, progress_);
    if (rc == CURLE_OK) return;
    const std::string what = "FTP connect to " + host_;
    const std::string why = describe(rc, session_->error);
    session_.reset();
    throw_if_stopped(watch, what);
    if (rc == CURLE_SSL_CACERT_BADFILE && !ca_file_.empty())
        throw Error(ErrorKind::CaFile, what + ": the CA file " + ca_file_.string() + ": " + why);
    throw Error(rc == CURLE_LOGIN_DENIED ? ErrorKind::Login : kind_of(rc, ErrorKind::Connect),
                what + ": " + why);
}

void Client::change_folder(const std::string& folder) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    const std::string target = joined(components(folder));
    prepare(url(target, ""));
    curl_easy_setopt(session_->curl, CURLOPT_NOBODY, 1L);
    Watch watch;
    const CURLcode rc = session_->perform(watch, progress_);
    throw_if_stopped(watch, "FTP folder \"" + target + "\"");
    if (rc != CURLE_OK)
        throw Error(kind_of(rc, ErrorKind::Folder),
                    "FTP folder \"" + target + "\": " + describe(rc, session_->error));
    folder_ = target;
}

void Client::create_folder(const std::string& folder) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    const std::string target = joined(components(folder));
    prepare(url(target, ""));
    curl_easy_setopt(session_->curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(session_->curl, CURLOPT_FTP_CREATE_MISSING_DIRS,
                     static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    Watch watch;
    const CURLcode rc = session_->perform(watch, progress_);
    throw_if_stopped(watch, "FTP folder \"" + target + "\" not made");
    if (rc != CURLE_OK)
        throw Error(kind_of(rc, ErrorKind::Folder),
                    "FTP folder \"" + target + "\" not made: " + describe(rc, session_->error));
}

void Client::upload(const std::filesystem::path& local, const std::string& remote_name) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    check_name(remote_name);
    std::error_code ec;
    const auto size = std::filesystem::file_size(local, ec);
    File file(ec ? nullptr : std::fopen(local.c_str(), "rb"));
    if (!file) throw Error(ErrorKind::Local, "cannot read " + local.string());
    const std::string what = "FTP upload of " + remote_name;
    if (limits_.max_bytes > 0 && size > limits_.max_bytes)
        throw Error(ErrorKind::TooLarge,
                    what + ": " + bytes_text(size) + ", above the limit of " + bytes_text(limits_.max_bytes));
    prepare(url(folder_, remote_name));
    curl_easy_setopt(session_->curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(session_->curl, CURLOPT_READFUNCTION, read_from_file);
    curl_easy_setopt(session_->curl, CURLOPT_READDATA, file.get());
    curl_easy_setopt(session_->curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    Watch watch{.limits = &limits_, .upload = true};
    watch_stalls(session_->curl, limits_);
    const CURLcode rc = session_->perform(watch, progress_);
    if (rc == CURLE_OK && !watch.stop.stopped) return;
    const ErrorKind kind = watch.stop.stopped                    ? watch.stop.kind
                           : server_without_room(session_->curl) ? ErrorKind::ServerFull
                                                                 : transfer_failure(rc);
    const std::string why = watch.stop.stopped ? watch.stop.why : describe(rc, session_->error);
    const std::string removal = remove_part(remote_name);
    throw Error(kind, what + ": " + why + removal);
}

// What a broken upload left under its name would stay there named by no one.
std::string Client::remove_part(const std::string& remote_name) {
    // The hook still lets the window run, but a cancelled upload cleans up.
    const Progress hook = progress_;
    if (hook)
        progress_ = [hook](std::uint64_t bytes) {
            static_cast<void>(hook(bytes));
            return true;
        };
    try {
        // On a connection of its own: the broken one may still hold the
        // upload's last answer, or the server may still be taking it.
        const std::string folder = folder_;
        connect();
        folder_ = folder;
        remove(remote_name);
        progress_ = hook;
        return "";
    } catch (const Error& e) {
        progress_ = hook;
        return "; the part on the server stays: " + std::string(e.what());
    }
}

void Client::download(const std::string& remote_name, const std::filesystem::path& local) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    check_name(remote_name);
    remove_abandoned_parts(local);
    // Into a file beside the target first, so that a broken transfer leaves
    // the target as it was.
    std::filesystem::path part;
    File file = open_partial(local, part);
    const std::string what = "FTP download of " + remote_name;
    prepare(url(folder_, remote_name));
    Watch watch{.limits = &limits_};
    Sink sink{session_->curl, file.get(), limits_.max_bytes, &watch.stop};
    curl_easy_setopt(session_->curl, CURLOPT_WRITEFUNCTION, write_to_sink);
    curl_easy_setopt(session_->curl, CURLOPT_WRITEDATA, &sink);
    watch_stalls(session_->curl, limits_);
    const CURLcode rc = session_->perform(watch, progress_);
    const bool flushed = std::fflush(file.get()) == 0;
    if (!flushed && sink.error == 0) sink.error = errno;
    std::error_code renamed;
    // Renamed while still locked, so that no other download takes it for abandoned.
    const bool whole = rc == CURLE_OK && !watch.stop.stopped && flushed;
    if (whole) std::filesystem::rename(part, local, renamed);
    if (!whole || renamed) {
        std::error_code ec;
        std::filesystem::remove(part, ec);
    }
    file.reset();
    throw_if_stopped(watch, what);
    if (files::disk_full(sink.error) || files::disk_full(renamed))
        throw no_room(local, sink.error ? sink.error : renamed.value());
    if (rc != CURLE_OK) {
        const ErrorKind kind = rc == CURLE_REMOTE_FILE_NOT_FOUND ? ErrorKind::NotFound : transfer_failure(rc);
        throw Error(kind, what + ": " + describe(rc, session_->error));
    }
    if (!flushed || renamed) throw Error(ErrorKind::Local, "cannot write " + local.string());
}

bool Client::exists(const std::string& remote_name) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    check_name(remote_name);
    prepare(url(folder_, remote_name));
    curl_easy_setopt(session_->curl, CURLOPT_NOBODY, 1L);
    Watch watch;
    const CURLcode rc = session_->perform(watch, progress_);
    throw_if_stopped(watch, "FTP look-up of " + remote_name);
    if (rc == CURLE_REMOTE_FILE_NOT_FOUND) return false;
    if (rc != CURLE_OK)
        throw Error(kind_of(rc, ErrorKind::Transfer),
                    "FTP look-up of " + remote_name + ": " + describe(rc, session_->error));
    // A server that does not answer SIZE leaves the size unknown and the
    // look-up unanswered: its listing of the folder tells.
    curl_off_t size = -1;
    curl_easy_getinfo(session_->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return size >= 0 || listed(remote_name);
}

bool Client::listed(const std::string& remote_name) {
    prepare(url(folder_, ""));
    std::string listing;
    curl_easy_setopt(session_->curl, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(session_->curl, CURLOPT_WRITEFUNCTION, append_to_text);
    curl_easy_setopt(session_->curl, CURLOPT_WRITEDATA, &listing);
    Watch watch;
    const CURLcode rc = session_->perform(watch, progress_);
    throw_if_stopped(watch, "FTP listing for " + remote_name);
    if (rc != CURLE_OK)
        throw Error(kind_of(rc, ErrorKind::Transfer),
                    "FTP listing for " + remote_name + ": " + describe(rc, session_->error));
    // One name a line; some servers give the folder's path before it.
    for (const std::string& line : lines(listing)) {
        const std::vector<std::string> parts = components(line);
        if (!parts.empty() && parts.back() == remote_name) return true;
    }
    return false;
}

void Client::remove(const std::string& remote_name) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    check_name(remote_name);
    // Sent after the move into the folder, as the command following a transfer.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> commands(
        curl_slist_append(nullptr, ("DELE " + remote_name).c_str()), curl_slist_free_all);
    if (!commands) throw Error(ErrorKind::Local, "FTP removal of " + remote_name + ": out of memory");
    prepare(url(folder_, ""));
    curl_easy_setopt(session_->curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(session_->curl, CURLOPT_POSTQUOTE, commands.get());
    Watch watch;
    const CURLcode rc = session_->perform(watch, progress_);
    throw_if_stopped(watch, "FTP removal of " + remote_name);
    if (rc == CURLE_OK) return;
    const std::string what = "FTP removal of " + remote_name + ": " + describe(rc, session_->error);
    if (const ErrorKind kind = kind_of(rc, ErrorKind::Transfer); kind != ErrorKind::Transfer)
        throw Error(kind, what);
    if (!exists(remote_name)) return;
    throw Error(ErrorKind::Transfer, what);
}

void Client::disconnect() {
    session_.reset();
    folder_.clear();
}

}  // namespace velmora::ftp
