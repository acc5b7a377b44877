#include "platform/ftp/ftp_client.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <random>
#include <system_error>
#include <vector>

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

size_t write_to_file(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}
// Header lines that a look-up answers with are not wanted anywhere.
size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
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

}  // namespace

// One libcurl handle: its connection stays open between requests.
struct Client::Session {
    CURL* curl = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    Session() : curl(curl_easy_init()) {
        if (!curl) throw Error(ErrorKind::Connect, "the FTP library could not start");
    }
    ~Session() { curl_easy_cleanup(curl); }
};

Client::Client() {
    global_init();
}
Client::~Client() = default;

void Client::host(std::string host_name) {
    if (host_name.rfind("ftp://", 0) == 0) host_name.erase(0, 6);
    while (!host_name.empty() && host_name.back() == '/') host_name.pop_back();
    host_ = std::move(host_name);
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

// The options every request of a session starts from.
void prepare(CURL* curl, char* error, const std::string& url, const std::string& user,
             const std::string& password, std::chrono::seconds timeout) {
    curl_easy_reset(curl);
    error[0] = '\0';
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, discard);
}

std::string describe(CURLcode rc, const char* error) {
    return error[0] ? std::string(error) : std::string(curl_easy_strerror(rc));
}

}  // namespace

void Client::connect() {
    if (host_.empty()) throw Error(ErrorKind::Usage, "no FTP host given");
    disconnect();
    session_ = std::make_unique<Session>();
    folder_.clear();
    prepare(session_->curl, session_->error, url("", ""), user_, password_, timeout_);
    curl_easy_setopt(session_->curl, CURLOPT_NOBODY, 1L);
    const CURLcode rc = curl_easy_perform(session_->curl);
    if (rc == CURLE_OK) return;
    const std::string what = "FTP connect to " + host_ + ": " + describe(rc, session_->error);
    session_.reset();
    throw Error(rc == CURLE_LOGIN_DENIED ? ErrorKind::Login : ErrorKind::Connect, what);
}

void Client::change_folder(const std::string& folder) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    const std::string target = joined(components(folder));
    prepare(session_->curl, session_->error, url(target, ""), user_, password_, timeout_);
    curl_easy_setopt(session_->curl, CURLOPT_NOBODY, 1L);
    const CURLcode rc = curl_easy_perform(session_->curl);
    if (rc != CURLE_OK)
        throw Error(reached_nothing(rc) ? ErrorKind::Connect : ErrorKind::Folder,
                    "FTP folder \"" + target + "\": " + describe(rc, session_->error));
    folder_ = target;
}

void Client::create_folder(const std::string& folder) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    const std::string target = joined(components(folder));
    prepare(session_->curl, session_->error, url(target, ""), user_, password_, timeout_);
    curl_easy_setopt(session_->curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(session_->curl, CURLOPT_FTP_CREATE_MISSING_DIRS,
                     static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    const CURLcode rc = curl_easy_perform(session_->curl);
    if (rc != CURLE_OK)
        throw Error(reached_nothing(rc) ? ErrorKind::Connect : ErrorKind::Folder,
                    "FTP folder \"" + target + "\" not made: " + describe(rc, session_->error));
}

void Client::upload(const std::filesystem::path& local, const std::string& remote_name) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    check_name(remote_name);
    std::error_code ec;
    const auto size = std::filesystem::file_size(local, ec);
    File file(ec ? nullptr : std::fopen(local.c_str(), "rb"));
    if (!file) throw Error(ErrorKind::Local, "cannot read " + local.string());
    prepare(session_->curl, session_->error, url(folder_, remote_name), user_, password_, timeout_);
    curl_easy_setopt(session_->curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(session_->curl, CURLOPT_READFUNCTION, read_from_file);
    curl_easy_setopt(session_->curl, CURLOPT_READDATA, file.get());
    curl_easy_setopt(session_->curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    const CURLcode rc = curl_easy_perform(session_->curl);
    if (rc != CURLE_OK)
        throw Error(reached_nothing(rc) ? ErrorKind::Connect : ErrorKind::Transfer,
                    "FTP upload of " + remote_name + ": " + describe(rc, session_->error));
}

void Client::download(const std::string& remote_name, const std::filesystem::path& local) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    check_name(remote_name);
    // Into a file beside the target first, so that a broken transfer leaves
    // the target as it was.
    std::mt19937 random{std::random_device{}()};
    std::filesystem::path part = local;
    part += ".part" + std::to_string(random() % 1000000);
    // A downloaded copy is the user's alone.
    const int fd = files::open_private(part, O_WRONLY | O_TRUNC);
    File file(fd < 0 ? nullptr : ::fdopen(fd, "wb"));
    if (fd >= 0 && !file) ::close(fd);
    if (!file) throw Error(ErrorKind::Local, "cannot write " + part.string());
    prepare(session_->curl, session_->error, url(folder_, remote_name), user_, password_, timeout_);
    curl_easy_setopt(session_->curl, CURLOPT_WRITEFUNCTION, write_to_file);
    curl_easy_setopt(session_->curl, CURLOPT_WRITEDATA, file.get());
    const CURLcode rc = curl_easy_perform(session_->curl);
    const bool flushed = std::fflush(file.get()) == 0;
    file.reset();
    std::error_code ec;
    if (rc != CURLE_OK || !flushed) {
        std::filesystem::remove(part, ec);
        if (rc == CURLE_OK) throw Error(ErrorKind::Local, "cannot write " + local.string());
        const ErrorKind kind = rc == CURLE_REMOTE_FILE_NOT_FOUND ? ErrorKind::NotFound
                               : reached_nothing(rc)             ? ErrorKind::Connect
                                                                 : ErrorKind::Transfer;
        throw Error(kind, "FTP download of " + remote_name + ": " + describe(rc, session_->error));
    }
    std::filesystem::rename(part, local, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        throw Error(ErrorKind::Local, "cannot write " + local.string());
    }
}

bool Client::exists(const std::string& remote_name) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    check_name(remote_name);
    prepare(session_->curl, session_->error, url(folder_, remote_name), user_, password_, timeout_);
    curl_easy_setopt(session_->curl, CURLOPT_NOBODY, 1L);
    const CURLcode rc = curl_easy_perform(session_->curl);
    if (rc == CURLE_OK) return true;
    if (rc == CURLE_REMOTE_FILE_NOT_FOUND) return false;
    throw Error(reached_nothing(rc) ? ErrorKind::Connect : ErrorKind::Transfer,
                "FTP look-up of " + remote_name + ": " + describe(rc, session_->error));
}

void Client::remove(const std::string& remote_name) {
    if (!session_) throw Error(ErrorKind::Usage, "FTP not connected");
    check_name(remote_name);
    // Sent after the move into the folder, as the command following a transfer.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> commands(
        curl_slist_append(nullptr, ("DELE " + remote_name).c_str()), curl_slist_free_all);
    if (!commands) throw Error(ErrorKind::Local, "FTP removal of " + remote_name + ": out of memory");
    prepare(session_->curl, session_->error, url(folder_, ""), user_, password_, timeout_);
    curl_easy_setopt(session_->curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(session_->curl, CURLOPT_POSTQUOTE, commands.get());
    const CURLcode rc = curl_easy_perform(session_->curl);
    if (rc == CURLE_OK) return;
    const std::string what = "FTP removal of " + remote_name + ": " + describe(rc, session_->error);
    if (reached_nothing(rc)) throw Error(ErrorKind::Connect, what);
    if (!exists(remote_name)) return;
    throw Error(ErrorKind::Transfer, what);
}

void Client::disconnect() {
    session_.reset();
    folder_.clear();
}

}  // namespace velmora::ftp
