#include "support/ftp_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <stdexcept>

namespace velmora::testing {

namespace {

constexpr const char* kServer = R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.disable(logging.CRITICAL)
root, user, password = sys.argv[1:4]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
FTPHandler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";

// Debian's interpreter holds the Debian-packaged server module.
std::string python() {
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

}  // namespace

FtpServer::FtpServer() {
    std::random_device random;
    password_ = "s" + std::to_string(random()) + "!";
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    const std::string interpreter = python();
    const std::string root = root_.path().string();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execlp(interpreter.c_str(), interpreter.c_str(), "-c", kServer, root.c_str(), user_.c_str(),
               password_.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::FILE* in = fdopen(out[0], "r");
    if (!in || std::fscanf(in, "%d", &port_) != 1) port_ = 0;
    if (in) std::fclose(in);
    if (port_ <= 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        throw std::runtime_error("the FTP server (python3-pyftpdlib) did not start");
    }
}

FtpServer::~FtpServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

std::string FtpServer::host() const {
    return "127.0.0.1:" + std::to_string(port_);
}

}  // namespace velmora::testing
