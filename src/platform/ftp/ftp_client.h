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

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace velmora::ftp {

enum class ErrorKind {
    Connect,   // the server could not be reached
    Login,     // the server refused the user name or password
    Folder,    // a remote folder is missing or could not be made
    NotFound,  // a remote file is missing
    Transfer,  // an upload or download broke off or was refused
    Local,     // a local file could not be read or written
    Usage,     // a call out of order (no host, not connected) or a bad name
};

struct Error : std::runtime_error {
    Error(ErrorKind k, const std::string& what) : std::runtime_error(what), kind(k) {}
    ErrorKind kind;
};

class Client {
  public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // "name", "name:port" or "ftp://name[:port]"; port 21 unless given.
    void host(std::string host_name);
    void user(std::string user_name);
    void password(std::string secret);
    // Seconds to wait for the server to answer a connect, and for a stalled transfer.
    void timeout(std::chrono::seconds seconds);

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
    // replacing a file of that name.
    void upload(const std::filesystem::path& local, const std::string& remote_name);
    // Fetches `remote_name` of the current folder into `local`, replacing it;
    // on failure `local` is left as it was.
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
    std::string host_, user_, password_;
    std::chrono::seconds timeout_{30};
    std::string folder_;
    std::unique_ptr<Session> session_;
};

}  // namespace velmora::ftp
