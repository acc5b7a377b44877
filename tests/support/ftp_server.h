#pragma once
// A real FTP server on loopback for one test: pyftpdlib in a child process,
// on a port the system picks, serving a fresh temporary folder to one user.
// It can be told to misbehave on downloads, as a hostile or broken server does.
// Given a certificate it speaks explicit FTPS only (python3-openssl): TLS
// before the login and for every transfer, as an organisation's server that
// keeps the password and the documents off the wire.

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace velmora::testing {

// How the server answers a download or an upload from then on; everything
// else it serves as usual.
enum class Hostility {
    None,
    Endless,         // data without end
    Trickle,         // two bytes a second, without end
    Silent,          // a few bytes, then nothing while the connection stays open
    Dropping,        // half of the file, then the data connection closes ("426")
    SlowUpload,      // an upload is taken a chunk a second
    DroppingUpload,  // an upload's data connection closes after its first 64 KiB
    NoSize,          // SIZE is not a command it knows ("502"), as on some servers
    FullDisk,        // an upload is refused for want of room ("452 Insufficient storage space")
};

// The PEM files a TLS server proves itself with.
struct ServerCertificate {
    std::filesystem::path certificate, key;
};

class FtpServer {
  public:
    FtpServer();
    explicit FtpServer(const ServerCertificate& tls);
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    // "127.0.0.1:port"
    std::string host() const;
    int port() const { return port_; }
    const std::string& user() const { return user_; }
    const std::string& password() const { return password_; }
    // The folder the user logs into.
    const std::filesystem::path& root() const { return root_.path(); }
    void misbehave(Hostility how);

  private:
    TempDir root_;
    TempDir control_;  // where the server reads how to answer a download
    std::string user_ = "vartotojas";
    std::string password_;
    int pid_ = -1;
    int port_ = 0;
};

}  // namespace velmora::testing
