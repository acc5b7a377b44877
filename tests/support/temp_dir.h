#pragma once
// Unique temporary folders for tests that run in parallel.

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::testing {

// A new empty folder under the system's temporary folder, removed with its content.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The path of a file named `name` inside the folder, as text.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// A whole file as bytes (empty when it cannot be read), and a file written whole.
std::string read_file(const std::filesystem::path& file);
void write_file(const std::filesystem::path& file, const std::string& content);
// The names of the files a folder holds, sorted; none when it is missing.
std::vector<std::string> file_names(const std::filesystem::path& folder);

// Points the per-user configuration folder at a fresh temporary folder for its
// lifetime, then restores the previous one.
class ScopedConfigFolder {
  public:
    ScopedConfigFolder();
    ~ScopedConfigFolder();
    ScopedConfigFolder(const ScopedConfigFolder&) = delete;
    ScopedConfigFolder& operator=(const ScopedConfigFolder&) = delete;
    const std::filesystem::path& path() const { return dir_.path(); }

  private:
    TempDir dir_;
    std::filesystem::path previous_;
};

}  // namespace velmora::testing
