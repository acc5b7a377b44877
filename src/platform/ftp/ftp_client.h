#pragma once
// An FTP client: host, user and password, connect, change or create the
// remote folder, upload, download, disconnect. One connection per client; it
// stays open between transfers until disconnect (or the client ends).
//
// Remote folders are paths relative to the folder the server logs the user
// into: a leading or trailing "/" is ignored, so "att/docs", "/att/docs" and
// "att/docs/" name the same folder. File names are single path components.
//
// The password only ever goes to the server: it is never logged, never put in
// a URL and never part of an error's text.
//
// A host named "ftps://..." is spoken to over explicit TLS (AUTH TLS on the
// FTP port): the login, the commands and every file travel encrypted, and the
// server must prove itself with a certificate that the system's authorities,
// or the CA file given, vouch for under the host's name. A certificate that
// does not is refused (Certificate), as is a server that offers no TLS; the
// client never falls back to plain FTP. Any other host is plain FTP, where
// the password and the files cross the network readable.
//
// A request waits for the server in steps of a tenth of a second; between
// them the progress hook runs, so that the caller's window stays responsive
// and can stop the request.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace velmora::ftp {

enum class ErrorKind {
    Connect,      // the server could not be reached
    Login,        // the server refused the user name or password
    Folder,       // a remote folder is missing or could not be made
    NotFound,     // a remote file is missing
    Transfer,     // an upload or download broke off or was refused
    Local,        // a local file could not be read or written
    Usage,        // a call out of order (no host, not connected) or a bad name
    TooLarge,     // the file is larger than the size limit
    Stalled,      // no byte moved for the stall limit
    TimedOut,     // the transfer outlasted its time limit
    Cancelled,    // the progress hook stopped the request
    Certificate,  // a TLS server whose certificate is not vouched for
    CaFile,       // the CA file given is missing, unreadable or holds no certificate
    NoRoom,       // the local disk has no room for the file (files::disk_full)
    ServerFull,   // the server has no room for an upload ("452", "552")
};

// What one upload or download may take; zero is no limit.
struct Limits {
    std::uint64_t max_bytes = 0;
    std::chrono::milliseconds stall{0};  // longest wait for the next byte
    std::chrono::milliseconds total{0};  // longest transfer
};

// Runs while a request waits, with the bytes the running transfer has moved
// so far; answering false stops the request, which fails as Cancelled.
using Progress = std::function<bool(std::uint64_t bytes)>;

struct Error : std::runtime_error {
    Error(ErrorKind k, const std::string& what, std::error_code local = {})
        : std::runtime_error(what), kind(k), cause(local) {}
    ErrorKind kind;
    // The system's answer for the local file at fault (the CA file, the
    // download's copy); none when the file was read and is wrong in itself.
    std::error_code cause;
};

class Client {
  public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // "name", "name:port" or "ftp://name[:port]" for plain FTP;
    // "ftps://name[:port]" for FTP over TLS; port 21 unless given.
    void host(std::string host_name);
    // The certificate authorities (a PEM file) that vouch for a TLS server, in
    // place of the system's; empty for the system's. A file that is missing,
    // cannot be read or holds no certificate fails the connect (CaFile)
    // before the server is asked.
    void ca_file(std::filesystem::path file);
    bool tls() const { return tls_; }
    void user(std::string user_name);
    void password(std::string secret);
    // Seconds to wait for the server to answer a connect, and for a stalled transfer.
    void timeout(std::chrono::seconds seconds);
    void limits(const Limits& limits);
    void progress(Progress hook);

    // Logs in; the remote folder becomes the login folder.
    void connect();
    bool connected() const;
    // Moves to a remote folder, which must exist.
    void change_folder(const std::string& folder);
    // Makes a remote folder and any missing folder above it; the current
    // folder does not change.
    void create_folder(const std::string& folder);
    // The current remote folder, relative to the login folder ("" at the top).
    const std::string& folder() const { return folder_; }

    // Stores a local file under `remote_name` in the current folder,
    // replacing a file of that name. A file above the size limit is refused
    // before anything is sent. An upload that fails once bytes may have gone
    // removes what the server kept under that name; the error's text says
    // when that removal failed too.
    void upload(const std::filesystem::path& local, const std::string& remote_name);
    // Fetches `remote_name` of the current folder into `local`, replacing it;
    // on failure `local` is left as it was; a local disk without room for it
    // fails as NoRoom. The bytes go to a partial file
    // beside it ("<name>.<digits>.part", locked while written) that never
    // stays after a failure; partial files of that name that no running
    // download holds, left by a process that ended mid-transfer, are removed
    // first.
    void download(const std::string& remote_name, const std::filesystem::path& local);
    // A file of that name is in the current folder.
    bool exists(const std::string& remote_name);
    // Deletes `remote_name` from the current folder; a name the folder does
    // not hold (any more) is no error.
    void remove(const std::string& remote_name);

    void disconnect();

  private:
    struct Session;
    std::string url(const std::string& folder, const std::string& name) const;
    void prepare(const std::string& url) const;
    // The current folder's listing names `remote_name`.
    bool listed(const std::string& remote_name);
    // Removes a broken upload's part: "" when done, else the reason it stays.
    std::string remove_part(const std::string& remote_name);
    std::string host_, user_, password_;
    bool tls_ = false;
    std::filesystem::path ca_file_;
    std::chrono::seconds timeout_{30};
    Limits limits_;
    Progress progress_;
    std::string folder_;
    std::unique_ptr<Session> session_;
};

}  // namespace velmora::ftp
