// What the demo makes in a user's data folder is that user's alone, whatever
// the umask: the database, its templates and every folder they lie in.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A umask for the life of the object (the host inherits it).
class ScopedUmask {
  public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

  private:
    mode_t previous_;
};

TEST_F(Host, EverythingTheDemoMakesIsTheUsersAloneWhateverTheUmask) {
    for (const mode_t mask : {mode_t{022}, mode_t{002}, mode_t{0}}) {
        SCOPED_TRACE("umask " + std::to_string(mask));
        fs::remove_all(dir / "data");
        {
            const ScopedUmask umask(mask);
            const auto r = run({"--text"});
            ASSERT_EQ(r.exit_code, 0) << r.output;
            EXPECT_NE(r.output.find("velmora-host: sukurta demonstracinė duomenų bazė " +
                                    (dir / "data" / "velmora" / "demo.db").string() + "\n"),
                      std::string::npos)
                << r.output;
        }
        const fs::path demo = dir / "data" / "velmora";
        ASSERT_TRUE(fs::is_directory(demo / "Ataskaitos" / "Dokumentai" / "Dokumentu_sablonai"));
        std::vector<std::string> open;
        for (const auto& e : fs::recursive_directory_iterator(dir / "data")) {
            const fs::perms expected =
                e.is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
            if (e.status().permissions() != expected)
                open.push_back(fs::relative(e.path(), dir.path()).string());
        }
        EXPECT_EQ(open, std::vector<std::string>{}) << "open to the group or others";
    }
}

}  // namespace
}  // namespace velmora
