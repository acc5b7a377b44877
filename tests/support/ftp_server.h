#pragma once
// A real FTP server on loopback for one test: pyftpdlib in a child process,
// on a port the system picks, serving a fresh temporary folder to one user.

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace velmora::testing {

class FtpServer {
  public:
    FtpServer();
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

  private:
    TempDir root_;
    std::string user_ = "vartotojas";
    std::string password_;
    int pid_ = -1;
    int port_ = 0;
};

}  // namespace velmora::testing
