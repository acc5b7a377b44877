/*
 * Makes unique temporary folders with mkdtemp and removes them with their content. Swaps the
 * per-user configuration folder for a temporary one while a ScopedConfigFolder lives, and does so
 * for the whole test program through a gtest environment.
 */
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/settings/store.h"

namespace velmora::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so pattern then holds the new folder's path.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

// set_config_folder returns the folder it replaces, kept for the destructor; dir_ is declared
// before previous_, so it exists when passed.
ScopedConfigFolder::ScopedConfigFolder() : previous_(settings::set_config_folder(dir_.path())) {}

ScopedConfigFolder::~ScopedConfigFolder() {
    settings::set_config_folder(previous_);
}

namespace {

// No test program ever reads or writes the real user's configuration.
class ConfigSandbox : public ::testing::Environment {
  public:
    void SetUp() override { folder_ = std::make_unique<ScopedConfigFolder>(); }
    void TearDown() override { folder_.reset(); }

  private:
    std::unique_ptr<ScopedConfigFolder> folder_;
};

// gtest takes ownership, and registration runs during static initialization, before any test.
[[maybe_unused]] ::testing::Environment* const sandbox =
    ::testing::AddGlobalTestEnvironment(new ConfigSandbox);

}  // namespace

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

std::vector<std::string> file_names(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    // A missing folder gives an empty list rather than a throw from directory_iterator.
    if (std::filesystem::exists(folder))
        for (const auto& f : std::filesystem::directory_iterator(folder))
            out.push_back(f.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace velmora::testing
