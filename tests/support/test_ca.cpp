/*
 * Makes with openssl, in a temporary folder, two self-signed authorities and a server key and
 * certificate signed by the first, each valid for two days; a failed openssl run throws with its
 * output.
 */
#include "support/test_ca.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/shell/process.h"

namespace velmora::testing {

namespace {

void openssl(std::vector<std::string> args) {
    args.insert(args.begin(), "openssl");
    const shell::ProcessResult r = shell::run(args);
    // args[1] is the openssl subcommand, since "openssl" was inserted in front of it.
    if (r.exit_code != 0) throw std::runtime_error("openssl " + args[1] + " failed: " + r.output);
}

// A self-signed authority: its certificate and its key.
void make_ca(const std::filesystem::path& dir, const std::string& name) {
    openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
             "/CN=" + name + " test CA", "-keyout", (dir / (name + ".key")).string(), "-out",
             (dir / (name + ".pem")).string()});
}

}  // namespace

TestCa::TestCa() {
    const auto& d = dir_.path();
    make_ca(d, "ca");
    make_ca(d, "other-ca");
    openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
             (d / "server.key").string(), "-out", (d / "server.csr").string()});
    write_file(d / "server.ext", "subjectAltName = IP:127.0.0.1, DNS:localhost\n");
    // -CAcreateserial makes the serial file the signing needs next to ca.pem.
    openssl({"x509", "-req", "-in", (d / "server.csr").string(), "-CA", (d / "ca.pem").string(), "-CAkey",
             (d / "ca.key").string(), "-CAcreateserial", "-days", "2", "-extfile",
             (d / "server.ext").string(), "-out", (d / "server.pem").string()});
}

}  // namespace velmora::testing
