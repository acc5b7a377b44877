#pragma once
// A unique temporary folder for one test, removed with everything in it when
// the test ends; tests run in parallel and never share a path.

#include <filesystem>
#include <string>

namespace velmora::testing {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of a file named `name` inside the folder.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace velmora::testing
