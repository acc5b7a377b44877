#pragma once
// The host as a user other than root can run it from a root-owned checkout.

#include <filesystem>

#include "support/temp_dir.h"

namespace velmora::testing {

// The host and its libraries linked (else copied) into a folder of root's
// that anyone may enter, laid out as installed: the user a test runs the
// host as may not enter the folder the checkout lives in (root's home, a
// `mktemp -d` folder: 700). Run `program()` with LD_LIBRARY_PATH set to
// `libraries()`.
class PlacedHost {
  public:
    explicit PlacedHost(const std::filesystem::path& host);
    std::filesystem::path program() const { return folder_ / "bin" / "velmora-host"; }
    std::filesystem::path libraries() const { return folder_ / "lib"; }

  private:
    TempDir folder_;
};

}  // namespace velmora::testing
