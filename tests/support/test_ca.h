#pragma once
// Certificate authorities of a test's own, made with openssl: one that signs
// the certificate of a server on loopback (127.0.0.1 and localhost), and one
// that signs nothing the server shows, as a wrong CA file is.

#include <filesystem>

#include "support/ftp_server.h"
#include "support/temp_dir.h"

namespace velmora::testing {

class TestCa {
  public:
    TestCa();
    // The PEM of the authority that signed the server's certificate.
    std::filesystem::path ca() const { return dir_ / "ca.pem"; }
    // The PEM of another authority.
    std::filesystem::path other_ca() const { return dir_ / "other-ca.pem"; }
    ServerCertificate server() const { return {dir_ / "server.pem", dir_ / "server.key"}; }

  private:
    TempDir dir_;
};

}  // namespace velmora::testing
