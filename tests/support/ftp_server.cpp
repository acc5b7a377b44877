/*
 * Runs a pyftpdlib FTP server in a child Python process for the length of one object's life. The
 * constructor forks and runs the embedded script with the root folder, user, password, the path of
 * a control file and an optional certificate and key as its arguments, then reads the port the
 * script prints from a pipe on the child's standard output. misbehave writes a mode name into that
 * control file, and the script reads it again on every SIZE, STOR, RETR and upload read, so a test
 * can switch behaviour while the server keeps running. The destructor sends SIGTERM and reaps the
 * child.
 */
#include "support/ftp_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <stdexcept>

namespace velmora::testing {

namespace {

// Each connection has a thread of its own, so that a download that sleeps
// holds up no other connection.
constexpr const char* kServer = R"(
import logging, sys, time
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import ThreadedFTPServer
logging.disable(logging.CRITICAL)
root, user, password, how_file, certfile, keyfile = sys.argv[1:7]

Base, Data = FTPHandler, DTPHandler
if certfile:
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler as Base

    # libcurl starts a data connection's handshake before its transfer
    # command; pyftpdlib would close a data channel that reads that early.
    class DTP(TLS_DTPHandler):
        def readable(self):
            return self._ssl_accepting or super().readable()

    Base.certfile, Base.keyfile, Data = certfile, keyfile, DTP
    Base.tls_control_required = Base.tls_data_required = True

class Endless:
    def more(self):
        return b"x" * 65536

class Trickle:
    def __init__(self):
        self.started = False
    def more(self):
        if self.started:
            time.sleep(0.5)
        self.started = True
        return b"t"

class Silent:
    def __init__(self):
        self.started = False
    def more(self):
        if self.started:
            time.sleep(3600)
        self.started = True
        return b"abc"

class Dropping:
    def __init__(self, data):
        self.data = data
    def more(self):
        if self.data is None:
            raise ConnectionAbortedError("data connection dropped")
        half, self.data = self.data[: len(self.data) // 2], None
        return half

def hostility():
    try:
        with open(how_file) as f:
            return f.read().strip()
    except OSError:
        return ""

# Uploads: a slow server takes a chunk a second; a dropping one closes the
# data connection once some of the file came ("426"), keeping what came.
class Uploads(Data):
    received = 0
    def handle_read(self):
        how = hostility()
        if how == "slow_upload":
            time.sleep(1)
        elif how == "dropping_upload" and self.received > 65536:
            self._resp = ("426 Connection closed; transfer aborted.", logging.debug)
            self.close()
            return
        before = self.tot_bytes_received
        super().handle_read()
        self.received += self.tot_bytes_received - before
    handle_read_event = handle_read

# A server misbehaving on downloads names no size, so that the client cannot
# stop at the end it announced.
class Handler(Base):
    dtp_handler = Uploads
    def ftp_SIZE(self, path):
        if hostility() in ("endless", "trickle", "silent", "dropping", "no_size"):
            self.respond("502 Command not implemented.")
            return
        return super().ftp_SIZE(path)

    def ftp_STOR(self, file, mode="w"):
        if hostility() == "full_disk":
            self.respond("452 Insufficient storage space.")
            return
        return super().ftp_STOR(file, mode)

    def ftp_RETR(self, file):
        how = hostility()
        if how == "dropping":
            with open(file, "rb") as f:
                producer = Dropping(f.read())
        else:
            producer = {"endless": Endless, "trickle": Trickle, "silent": Silent}.get(how, lambda: None)()
        if producer is None:
            return super().ftp_RETR(file)
        self.push_dtp_data(producer, isproducer=True, cmd="RETR")
        return file

authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
Handler.authorizer = authorizer
server = ThreadedFTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
server.serve_forever()
)";

// Debian's interpreter holds the Debian-packaged server module.
std::string python() {
    // Takes /usr/bin/python3 when it is executable there, else leaves finding python3 to the PATH
    // search that execlp does.
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

}  // namespace

// An empty certificate passes empty paths, which reach the script as empty arguments, so its `if
// certfile:` leaves TLS off.
FtpServer::FtpServer() : FtpServer(ServerCertificate{}) {}

FtpServer::FtpServer(const ServerCertificate& tls) {
    std::random_device random;
    // Drawn from random_device, so each server gets a password of its own.
    password_ = "s" + std::to_string(random()) + "!";
    int out[2];
    // The pipe carries the child's standard output, where the script prints its port once it
    // listens.
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    // Every argument string is built before fork, so the child does no allocation before exec.
    const std::string interpreter = python();
    const std::string root = root_.path().string();
    const std::string how = (control_ / "how").string();
    const std::string certificate = tls.certificate.string(), key = tls.key.string();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
        // In the child, standard output becomes the pipe's write end and both original ends are
        // closed. Python puts the six arguments after -c into sys.argv[1:7].
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execlp(interpreter.c_str(), interpreter.c_str(), "-c", kServer, root.c_str(), user_.c_str(),
               password_.c_str(), how.c_str(), certificate.c_str(), key.c_str(), static_cast<char*>(nullptr));
        // Reached only when exec fails. _exit skips the atexit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    // The parent drops its copy of the write end, so a child that dies before printing gives end
    // of file instead of a read that never returns.
    close(out[1]);
    std::FILE* in = fdopen(out[0], "r");
    // An unreadable port and a non-positive one both count as a failed start, with port_ left at
    // 0.
    if (!in || std::fscanf(in, "%d", &port_) != 1) port_ = 0;
    if (in) std::fclose(in);
    if (port_ <= 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        // The message names the packages needed, depending on whether TLS was asked for.
        throw std::runtime_error(tls.certificate.empty()
                                     ? "the FTP server (python3-pyftpdlib) did not start"
                                     : "the FTPS server (python3-pyftpdlib, python3-openssl) did not start");
    }
}

FtpServer::~FtpServer() {
    // pid_ is positive only after a successful start.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

void FtpServer::misbehave(Hostility how) {
    // The names follow the Hostility enumerators in declaration order, from None to FullDisk, so
    // the cast gives the matching index.
    static constexpr const char* names[] = {"",         "endless",     "trickle",         "silent",
                                            "dropping", "slow_upload", "dropping_upload", "no_size",
                                            "full_disk"};
    write_file(control_ / "how", names[static_cast<int>(how)]);
}

std::string FtpServer::host() const {
    // The loopback address with the port the child reported.
    return "127.0.0.1:" + std::to_string(port_);
}

}  // namespace velmora::testing
